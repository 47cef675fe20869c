// The outdoor populations: the front of the high school, the two rooftops, the sports ground, the
// college's main gate and entrance.
#include "game/npc/outdoor_areas.h"

#include "engine/core/random.h"
#include "game/npc/animal_manager.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/shell/com.h"

namespace AnimalManager {

namespace {

constexpr float kOutY = -1.3f;
constexpr float kHighSchoolRoofTopY = 7.742f;
constexpr float kRoofFixedY = 7.842f;
constexpr float kGroundY = -1.299998f;

bool HighQuality() { return _q > 1; }

// The first at every quality, the rest only at high quality.
void AddFixed(const std::vector<engine::Vec3>& points) {
  // Order in the table matters, since index 0 is the one that survives at low quality:
  // kFrontPoints yields 1 of its 14 points there, kEntrancePoints 1 of 41.
  for (size_t i = 0; i < points.size(); i++) {
    if (i > 0 && !HighQuality()) break;
    _popPosList.push_back(points[i]);
  }
}

// A named figure at the school entrance; `animal` chooses where its prefab is drawn from, and the
// current language chooses between jp and en.
struct Entrance {
  const char* name;
  engine::Vec3 pos;
  bool animal;
  const char *jp, *en;
};
// The first entry is the one used at low quality, so moving another to the front changes who
// stands there.
const Entrance kEntrance[] = {
    {"HighSchoolEntranceStudent1",
     {-27.13037f, kOutY, 26.79692f},
     false,
     "Zelmorix生徒A",
     "ZelmorixStudentA"},
    {"HighSchoolEntranceStudent2",
     {-23.13037f, kOutY, 27.79692f},
     false,
     "Zelmorix生徒B",
     "ZelmorixStudentB"},
    {"HighSchoolEntranceStudent3",
     {-26.13037f, kOutY, 27.79692f},
     false,
     "Zelmorix生徒C",
     "ZelmorixStudentC"},
    {"HighSchoolEntranceAnimal1", {-21.13037f, kOutY, 23.79692f}, true, "スクールどうぶつA", "SchoolAnimalA"},
    {"HighSchoolEntranceAnimal2", {-24.13037f, kOutY, 25.79692f}, true, "スクールどうぶつB", "SchoolAnimalB"},
};

const std::vector<engine::Vec3> kFrontPoints = {
    {-24.13037f, kOutY, 26.79692f}, {-12.54341f, kOutY, 52.89089f},
    {-4.010155f, kOutY, 89.02032f}, {17.25101f, kOutY, 92.49162f},
    {8.478937f, kOutY, 24.73537f},  {9.740954f, kOutY, -2.366193f},
    {0.1138529f, kOutY, -15.9476f}, {-14.33f, kOutY, 6.640003f},
    {-28.57927f, kOutY, 12.15895f}, {-9.780142f, kOutY, 19.84365f},
    {-11.03474f, kOutY, 35.30299f}, {-28.13906f, kOutY, 50.25914f},
    {-18.68551f, kOutY, -19},       {17, kOutY, -20}};

// The points lie on several levels, with heights near -1.3, -0.78 and 2.75 and a single one at
// 0.96, so y has to be kept with its own x and z.
const std::vector<engine::Vec3> kEntrancePoints = {
    {-119.355f, -1.299998f, 86.77289f},   {-125.1576f, -1.299998f, 86.82454f},
    {-119.7322f, -1.299998f, 103.0596f},  {-126.721f, -1.299998f, 109.1966f},
    {-126.6346f, -1.299998f, 118.1823f},  {-119.7224f, -1.299998f, 121.4267f},
    {-156.6638f, -1.299997f, 74.44754f},  {-158.0594f, -1.299998f, 101.1617f},
    {-122.1846f, -1.299998f, 120.8544f},  {-90.99974f, -1.299998f, 122.0543f},
    {-95.74819f, -1.299998f, 104.5981f},  {-95.46986f, -1.299998f, 88.43818f},
    {-121.6856f, -0.7772542f, 131.2715f}, {-132.0161f, -0.7772537f, 135.3882f},
    {-110.9045f, -0.7772545f, 128.5993f}, {-98.90374f, -0.7772541f, 128.8586f},
    {-85.83903f, -0.7772538f, 128.7716f}, {-73.70585f, -0.7772536f, 129.372f},
    {-68.56723f, -0.7772543f, 124.6261f}, {-68.37076f, -0.7772555f, 118.2356f},
    {-116.4201f, 0.9639199f, 137.4659f},  {-116.0084f, 2.75397f, 129.2811f},
    {-127.9062f, 2.753971f, 134.574f},    {-124.2604f, 2.753971f, 133.4776f},
    {-109.7356f, 2.75397f, 128.5683f},    {-98.35467f, 2.753971f, 128.7016f},
    {-87.65564f, 2.753971f, 128.1188f},   {-75.49889f, 2.753971f, 128.3133f},
    {-69.15542f, 2.753971f, 129.3252f},   {-69.06237f, 2.753969f, 116.9916f},
    {-56.85457f, -1.299997f, 106.9481f},  {-57.40493f, -1.299997f, 73.7365f},
    {-43.81834f, -1.299998f, 74.55462f},  {-74.10661f, -1.299998f, 74.0799f},
    {-57.42279f, -1.299998f, 117.6129f},  {-94.41827f, -1.299998f, 147.965f},
    {-105.5338f, -1.299998f, 46.74083f},  {-84.97478f, -1.299998f, 46.30686f},
    {-50.82968f, -1.299998f, 46.20657f},  {-185.3947f, -1.299998f, 60.97411f},
    {-210.6146f, -1.299998f, 26.81906f},
};

engine::Vec3 CollegeRoofPoint() {
  // Each strip gets a third of the draws whatever its size: 0.5 picks the first, 1.5 the second,
  // 2.5 the third. The third, 9 by 23, is therefore filled as often as the second, 62 by 7.
  float r = engine::random::Float(0, 3);
  if (r < 1) return getRadPos(-68, -82, 7.165697f, 83, 110);
  if (r < 2) return getRadPos(-68, -130, 7.165694f, 128, 135);
  return getRadPos(-135, -144, 7.1757f, 112, 135);
}

engine::Vec3 GroundPoint() {
  // A draw of 9 gives one of two fixed spots, with even odds. They lie just beyond the two x
  // limits of the rectangle used below, about midway between its z limits (159.2 and 189.1, middle
  // 174.2).
  if (engine::random::Int(0, 10) == 9) {
    return engine::random::Float(0, 1) < 0.5f ? engine::Vec3(-139.3059f, kGroundY, 174.1958f)
                                              : engine::Vec3(-74.4281f, kGroundY, 174.0085f);
  }
  return getRadPos(-76.11419f, -138.7505f, kGroundY, 159.1896f, 189.1456f);
}

// Two counts, each drawn before its own points.
template <class Point>
void TwoRuns(int aLo, int aHi, int bLo, int bHi, Point point) {
  int a = AreaCount(aLo, aHi);
  for (int k = 0; k < a; k++) _popPosList.push_back(point(k));
  // The index starts again at 0 for the second run: with a = 4 and b = 2, point receives 0, 1, 2,
  // 3, 0, 1. A point function that depends on k must expect repeats.
  int b = AreaCount(bLo, bHi);
  for (int k = 0; k < b; k++) _popPosList.push_back(point(k));
}

}  // namespace

void InitHighSchoolOutNPCs() {
  auto gm = GameManager::_this;
  // When only one kind is wanted, the entrance table, which mixes students and animals, cannot be
  // used as it is. Its positions then go into _popPosList as ordinary points, without name or
  // prefab. With no game manager the named figures are used.
  bool plain = gm && (gm->_isOnlyAnimal || gm->_isOnlyHuman);
  for (size_t i = 0; i < std::size(kEntrance); i++) {
    if (i > 0 && !HighQuality()) break;
    const Entrance& e = kEntrance[i];
    if (plain) {
      _popPosList.push_back(e.pos);
      continue;
    }
    std::string prefab = e.animal ? GetRandomAnimalPrefab() : NPCHuman::GetRandomHumanPrefab();
    // Nobody is created here: the record starts with an empty character reference and holds the
    // name, prefab and position.
    GameManager::CharaPopDataList().emplace_back(engine::Ref<NPC>(), e.name, prefab, Com::_isEn ? e.en : e.jp,
                                                 e.pos, "", e.animal, "", -1, 5, engine::Color(0, 0, 0, 0),
                                                 false, -1);
  }
  AddFixed(kFrontPoints);
  // This point is added at every quality. The whole front thus gets 3 places at low quality (1
  // entrance, 1 front, 1 here) and 21 at high quality (5, 14 and 2), whether the entrance ones
  // become records or points.
  _popPosList.emplace_back(-12.26871f, kOutY, 30.1088f);
  if (HighQuality()) _popPosList.emplace_back(-12.26871f, kOutY, 24.0f);
}

void InitHighSchoolRoofTopNPCs() {
  TwoRuns(3, 7, 1, 3, [](int k) {
    // Each step of k moves 10 along z, so four points stand at 0, 10, 20 and 30. The second run
    // reuses the same z values from 0, and only the random x between -1 and 1 keeps its points
    // apart from the first.
    return engine::Vec3(engine::random::Float(-1, 1), kHighSchoolRoofTopY, 10.0f * static_cast<float>(k));
  });
  // These three do not go through AddFixed, so they are added at low quality as well.
  for (engine::Vec3 p :
       {engine::Vec3(-4.970231f, kRoofFixedY, 76.6321f), engine::Vec3(-3.046376f, kRoofFixedY, 57.13834f),
        engine::Vec3(-3.109191f, kRoofFixedY, 48.0f)})
    _popPosList.push_back(p);
}

void InitColleageRoofTopNPCs() {
  TwoRuns(7, 10, 2, 4, [](int) { return CollegeRoofPoint(); });
}

void InitGroundNPCs() {
  TwoRuns(2, 5, 2, 5, [](int) { return GroundPoint(); });
}

void InitColleageMainGateNPCs() {
  // Both counts are drawn before any point, whereas TwoRuns draws its second count after the
  // points of the first run. Exchanging one form for the other changes the order of the random
  // draws.
  int a = AreaCount(2, 5), b = AreaCount(2, 5);
  for (int i = 0; i < a + b; i++)
    _popPosList.push_back(getRadPos(-130.0355f, -115.3475f, kOutY, 65.42731f, 56.35541f));
}

void InitColleageEntranceNPCs() {
  int a = AreaCount(1, 2), b = AreaCount(1, 2);
  for (int i = 0; i < a + b; i++)
    _popPosList.push_back(getRadPos(-144.2531f, -134.8139f, -0.8f, 120, 137.2259f));
  AddFixed(kEntrancePoints);
}

}  // namespace AnimalManager
