/*
 * Turns the player's world position into a named place and reacts when that name changes.
 * DetectPlace picks one answer from ordered box tables, while PlaceLabels collects the quest
 * labels that apply at the same spot. UpdatePlaceTxt drives both: it stores the position in the
 * shared _x, _y and _z, updates floor, room and place text, and on a change shows a notice and
 * saves quest progress. IsPool, IsAkihabara and IsMyHome read those stored coordinates, so they
 * answer for the last update and not for the present moment. The game tick calls UpdatePlaceTxt
 * while the player has hit points left.
 */
#include "game/world/place.h"

#include <limits>

#include <fmt/format.h>

#include "game/characters/data.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace GameManager {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// An open box of world coordinates; infinite bounds leave an axis free.
struct Box {
  // The order is x, z, then height, and height may be left out. A fifth value alone is a lower
  // limit: colleageRoof ends in 6 and so holds at any height above 6.
  float x0, x1, z0, z1, y0 = -kInf, y1 = kInf;
  bool Holds(engine::Vec3 p) const {
    // Bounds are exclusive, so a point exactly on a border shared by two boxes is in neither.
    return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1 && p.y > y0 && p.y < y1;
  }
};

// DetectPlace tests for Secret, which sets secretRoom and so leads to the entry check in
// UpdatePlaceTxt.
enum class Kind { Named, Secret, Stairs, Corridor, Outside, Music, Classroom };

struct Row {
  const char* id;  // the predicate's name, for the label pass
  Kind kind;
  Box box;
  const char* key;
  const char* jp;
  const char* en;
  const char* label;  // own quest label, "" for none
};

// These heights split the campus rooms into storeys and are separate from FloorOf. At y 2 the
// gymWarehouse row still holds as a lower room, although FloorOf already answers 2.
constexpr float kFloor2 = 2.7f, kFloor2Top = 5;
const Box kBuilding{-7.85f, 3.7f, -7.761159f, 80.76f};
// The entrance hall is the wing's one storey. Over the building its box holds the corridors of floors
// 2 and 3, which keep their own names, so it ends above the ground floor.
constexpr float kHallTop = 1.5f;
const Box kEntrance{-19, -4, 21, 32, -kInf, kHallTop};
// The roof spans the whole building, east wing included, and the roof above the entrance.
const Box kRoof{-7.85f, 3.7f, -7.761159f, 80.76f, 6.5f};
// The wing's roof lies at 4.02, far under the building's: its part of the roof starts just below it
// (the hall's ceiling is 0.3 under it) and ends at the building's west wall.
constexpr float kWingRoofY = 3.5f;
const Box kRoofEntrance{-19, kBuilding.x0, 21, 32, kWingRoofY};
// The index into this array also selects the entry in kStairMarks and kStairSuffixes, so the three
// must keep the same order and length.
const Box kStairs[] = {{-7.8f, 4, -8, -3.5f}, {-5, 4, 22, 27}, {-7.8f, 4, 66, 70}};
const char* const kStairMarks[] = {"前", "中", "後"};
const char* const kStairSuffixes[] = {"Front", "Middle", "Back"};
// Overlaps the stair boxes, which are tested first. Its top of 6.7 also reaches above the roof's
// start at 6.5, but there the roof row has already answered.
const Box kCorridor{-7.5f, -4.5f, -8, 70, -kInf, 6.7f};
const Box kMusicRoom{-3.792047f, 3.55f, 53.96521f, 63.91046f, 4.5f, 7};
const Box kMyHomeArea{-214.3064f, -166.3591f, 15.23332f, 42.02134f};

// Rows 1 to 31 of the precedence; the stairs, corridor, outside, music room and classrooms follow.
const std::vector<Row>& Rows() {
  // The first row that holds gives the name, so small rooms must stand before the areas around
  // them. At (-70, 3, 134) both lecture2 and colleage hold, and lecture2 wins because it comes
  // earlier. The empty boxes of myHome and roof hold nowhere; Holds tests those two by id.
  static const std::vector<Row> rows = {
      {"teacherRoom",
       Kind::Named,
       {-7.8f, -0.5f, 69, 81, 1, 4},
       "teacherRoomIn",
       "職員室",
       "TeachersRoom",
       "gotoSyokouinRoom"},
      // The head teacher's room ends under the roof, so the roof is a place of its own.
      {"koucyouRoom",
       Kind::Named,
       {-7.8f, -0.5f, 69, 81, 4, 6.5f},
       "koucyouRoomIn",
       "校長室",
       "校长室",
       "gotoKoucyouRoom"},
      {"souko", Kind::Named, {-7.8f, -0.5f, 69, 81, -kInf, 1}, "soukoRoomIn", "倉庫", "仓库", "gotoSouko"},
      {"hatena",
       Kind::Secret,
       {-78, -73, 114, 118, kFloor2, kFloor2Top},
       "hatenaRoomIn",
       "謎の小部屋",
       "MecretRoom",
       "gotoNazoRoom"},
      {"gymWarehouse",
       Kind::Named,
       {-78, -71, 114.5f, 118.5f, -kInf, kFloor2},
       "gymRoomIn",
       "体育倉庫",
       "健身房仓库",
       "gotoTaiikuSouko"},
      {"girlToilet",
       Kind::Named,
       {-78, -72, 118, 122, kFloor2, kFloor2Top},
       "girlToiletRoomIn",
       "女子トイレ",
       "女休息室",
       "gotoGirlToilet"},
      {"boyToilet",
       Kind::Named,
       {-78, -72, 122, 126.5f, kFloor2, kFloor2Top},
       "boyToiletRoomIn",
       "男子トイレ",
       "男休息室",
       "gotoBoyToilet"},
      {"lecture2",
       Kind::Named,
       {-78, -66, 130, 138, kFloor2, kFloor2Top},
       "dai2KougiRoomIn",
       "第2講義室",
       "2号教室",
       "gotoKougisitu2"},
      {"studentDivision",
       Kind::Named,
       {-90, -78, 130, 138, kFloor2, kFloor2Top},
       "gakuseikaRoomIn",
       "学生課",
       "学生部门",
       "gotoGakuseika"},
      {"seitokai",
       Kind::Named,
       {-102, -93, 130, 138, kFloor2, kFloor2Top},
       "seitokaiRoomIn",
       "生徒会室",
       "学生会",
       "gotoSeitokaiRoom"},
      {"chairMan",
       Kind::Named,
       {-93.5f, -90, 130, 138, kFloor2, kFloor2Top},
       "rizicyouRoomIn",
       "理事長室",
       "董事会议室",
       "gotoRizicyouRoom"},
      {"lecture1",
       Kind::Named,
       {-113, -102, 130, 138, kFloor2, kFloor2Top},
       "dai1KougiRoomIn",
       "第1講義室",
       "1号教室",
       "gotoKougisitu1"},
      {"theater",
       Kind::Named,
       {-146, -135, 110, 138, kFloor2, kFloor2Top},
       "engekiRoomIn",
       "演劇室",
       "剧院房间",
       "gotoEngeki"},
      {"girlsRoom",
       Kind::Named,
       {-78, -71, 118.5f, 122.5f, -kInf, kFloor2},
       "girlKouiRoomIn",
       "女子更衣室",
       "女更衣室",
       "gotoGirlKouisitu"},
      {"boysRoom",
       Kind::Named,
       {-78, -71, 122.5f, 127, -kInf, kFloor2},
       "boyKouiRoomIn",
       "男子更衣室",
       "男更衣室",
       "gotoBoyKouisitu"},
      {"syakaika",
       Kind::Named,
       {-78, -67, 132, 137, -kInf, kFloor2},
       "syakaikaRoomIn",
       "社会科室",
       "社交室",
       "gotoSyakaikaRoom"},
      {"zukou",
       Kind::Named,
       {-90, -78, 132, 137, -kInf, kFloor2},
       "zukouRoomIn",
       "図工室",
       "工艺室",
       "gotoZukouRoom"},
      {"rika",
       Kind::Named,
       {-101, -90, 132, 137, -kInf, kFloor2},
       "rikaRoomIn",
       "理科室",
       "科学室",
       "gotoRikaRoom"},
      {"pc",
       Kind::Named,
       {-113, -102, 132, 137, -kInf, kFloor2},
       "PCRoomIn",
       "パソコン室",
       "电脑室",
       "gotoPcRoom"},
      {"cyuubou",
       Kind::Named,
       {-146, -132, 109, 122, -kInf, kFloor2},
       "CyuubouRoomIn",
       "厨房",
       "厨房",
       "gotoCyuubou"},
      {"gakusyoku",
       Kind::Named,
       {-146, -132, 122, 138, -kInf, kFloor2},
       "GakusyokuRoomIn",
       "学食",
       "自助餐厅",
       "gotoGakusyoku"},
      {"ground",
       Kind::Named,
       {-160, -57, 144, 206, -kInf, kFloor2},
       "GroundRoomIn",
       "グラウンド",
       "操场",
       "gotoGround"},
      {"colleageRoof",
       Kind::Named,
       {-145, -66, 80, 138, 6},
       "ColleageRoofTopRoomIn",
       "大学屋上",
       "大学屋顶",
       "gotoColleageRoofTop"},
      {"taiikukan", Kind::Named, {-85, -67, 80, 114}, "taiikukanRoomIn", "体育館", "健身房", "gotoGym"},
      {"colleageEntrance",
       Kind::Named,
       {-129, -114, 105, 130, -kInf, kFloor2},
       "colleageEntranceRoomIn",
       "大学入口",
       "大学入口",
       ""},
      {"colleageGate",
       Kind::Named,
       {-129, -114, 55, 77, -kInf, kFloor2},
       "colleageGateIn",
       "大学正門",
       "大学大门",
       "gotoColleageGate"},
      {"myRoom",
       Kind::Named,
       {kMyHomeArea.x0, kMyHomeArea.x1, kMyHomeArea.z0, kMyHomeArea.z1, 1},
       "myRoomIn",
       "自室",
       "我的房间",
       "myRoom"},
      {"colleage",
       Kind::Named,
       {-161.9935f, -50.44738f, 67.40533f, 210.0123f},
       "colleageAreaIn",
       "大学敷地内",
       "On campus",
       "gotoColleage"},
      {"myHome", Kind::Named, {}, "myHomeIn", "自宅前", "MyHome", "myHome"},
      {"roof", Kind::Named, {}, "highSchoolRoofTopIn", "高校屋上", "高中屋顶", "gotoRoofTopHighSchool"},
      {"entrance", Kind::Named, kEntrance, "highSchoolEntranceIn", "校舎入口", "High school entrance", ""},
  };
  // The table is built once and never changed, so the row pointers given out by RowById stay
  // valid.
  return rows;
}

// Places that stand over the table's answer: name and key change, the marks stay.
struct Override {
  Box box;
  const char* key;
  const char* jp;
  const char* en;
  const char* label;  // recorded on a change to it
};
const Override kOverrides[] = {
    {{-120, -105, 11, 26}, "conbiniIn", "コンビニ", "便利店", "FindConbini"},
    {{-74.731f, -55.668983f, 1.169f, 20.231f, -kInf, 4}, "dojoIn", "道場", "柔道馆", "gotoDojo"},
    {{-95.75122f, -82.9229f, 7.774244f, 22.04479f}, "maidCafeIn", "メイド喫茶", "女仆咖啡馆", "gotoMaidCafe"},
    {{-26, 37, 93.5f, 135}, "poolIn", "プール", "游泳池", ""},
};
// Taken by position: the pool has to remain the fourth entry of kOverrides, or IsPool and the
// swimwear change would follow another place.
const Box kPool = kOverrides[3].box;
const Box kAkihabara{-690, -32.9f, -566, -11.05726f};

bool InMyHome(engine::Vec3 p) {
  const Box& b = kMyHomeArea;
  // Height 1 itself counts as the home here, while the myRoom row over the same area needs more
  // than 1, so the two meet without a gap.
  return p.x > b.x0 && p.x < b.x1 && p.z > b.z0 && p.z < b.z1 && p.y <= 1;
}

bool InRoof(engine::Vec3 p) { return kRoof.Holds(p) || kRoofEntrance.Holds(p); }

// Whether row r holds at p; the home and the roof have shapes of their own.
bool Holds(const Row& r, engine::Vec3 p) {
  // These ids are compared as text, so renaming either row without changing this line would leave
  // it with a box that holds nowhere.
  std::string_view id = r.id;
  if (id == "myHome") return InMyHome(p);
  if (id == "roof") return InRoof(p);
  return r.box.Holds(p);
}

int StairAt(engine::Vec3 p) {
  for (int i = 0; i < 3; ++i)
    if (kStairs[i].Holds(p)) return i;
  return -1;
}

bool Outside(engine::Vec3 p) { return !kBuilding.Holds(p) && !kEntrance.Holds(p); }

// Counts from 0 along z, and a border value belongs to the lower room: 45 gives 3, 40 gives 2.
// DetectPlace adds 1 for the shown number and UpdatePlaceTxt takes it off again.
int RoomIndex(float z) { return z > 53 ? 4 : z > 40 ? 3 : z > 21 ? 2 : z > 9 ? 1 : 0; }

const Row* RowById(std::string_view id) {
  for (const auto& r : Rows())
    if (id == r.id) return &r;
  return nullptr;
}

}  // namespace

// A border height belongs to the upper floor: 1.5 is floor 2. Anything below ground is floor 1 and
// anything from 7.5 up is floor 4.
int FloorOf(float y) { return y < 1.5f ? 1 : y < 4.5f ? 2 : y < 7.5f ? 3 : 4; }

// Works from its arguments and fixed tables alone and changes no shared state. The order is table
// rows, stairs, corridor, outside, music room, then classroom as the remainder inside the
// building; the overrides come last.
Place DetectPlace(engine::Vec3 pos, bool isEn) {
  Place p;
  p.floor = FloorOf(pos.y);
  bool found = false;
  for (const auto& r : Rows()) {
    if (!Holds(r, pos)) continue;
    p.name = isEn ? r.en : r.jp;
    p.key = r.key;
    p.secretRoom = r.kind == Kind::Secret;
    found = true;
    break;
  }
  if (!found) {
    if (int s = StairAt(pos); s >= 0) {
      p.kaidanType = kStairMarks[s];
      p.name = isEn ? fmt::format("F{}Stairs({})", p.floor, kStairSuffixes[s])
                    : fmt::format("F{}階段({})", p.floor, kStairMarks[s]);
      // The key uses the English suffix in both languages, so saved visits do not depend on the
      // language. At (0, 3, 24) the key is F2_stair_Middle|n.
      p.key = fmt::format("F{}_stair_{}|n", p.floor, kStairSuffixes[s]);
    } else if (kCorridor.Holds(pos)) {
      p.name = isEn ? fmt::format("F{} Corridor", p.floor) : fmt::format("F{} 廊下", p.floor);
      p.key = fmt::format("F{}RoukaIn", p.floor);
    } else if (Outside(pos)) {
      p.outside = true;
      // Name and key stay empty here unless an override below fills them in.
      p.named = false;
    } else if (kMusicRoom.Holds(pos)) {
      p.name = isEn ? "Music room" : "音楽室";
      p.key = "classRoom3_5In";
      p.musicRoom = true;
    } else {
      // For example, (0, 3, 45) is on floor 2 with room index 3, which gives room 4 and the key
      // classRoom2_4In.
      p.classroom = true;
      p.room = RoomIndex(pos.z) + 1;
      p.name = isEn ? fmt::format("{}-{}", p.floor, p.room) : fmt::format("教室{}-{}", p.floor, p.room);
      p.key = fmt::format("classRoom{}_{}In", p.floor, p.room);
    }
  }
  for (const auto& o : kOverrides) {
    if (!o.box.Holds(pos)) continue;
    p.name = isEn ? o.en : o.jp;
    p.key = o.key;
    p.named = true;
    break;
  }
  return p;
}

// Collects labels for the spot as a whole, not just for the row that won. In lecture2 the colleage
// row holds as well, so both of their labels are returned.
std::vector<std::string> PlaceLabels(const Place& p, engine::Vec3 pos) {
  std::vector<std::string> labels;
  for (const auto& o : kOverrides)
    if (p.key == o.key && *o.label) labels.push_back(o.label);
  if (!p.outside) labels.push_back("gotoHighSchool");
  if (p.classroom) {
    labels.push_back(fmt::format("goto{}_{}", p.floor, p.room));
    labels.push_back("gotoClassRoom");
  }
  // The music room is room 3-5 of the building, and counts as that room's visit too.
  if (p.musicRoom) labels.push_back("goto3_5");
  // Tests the row's shape again, whichever row named the place. An unknown id or an empty label
  // adds nothing.
  auto own = [&](std::string_view id) {
    const Row* r = RowById(id);
    if (r && Holds(*r, pos) && *r->label) labels.push_back(r->label);
  };
  own("souko");
  own("teacherRoom");
  own("koucyouRoom");
  if (StairAt(pos) >= 0 || kCorridor.Holds(pos)) labels.push_back(fmt::format("{}F", p.floor));
  own("roof");
  if (p.outside) labels.push_back("gotoKousyagai");
  for (const char* id :
       {"myHome",    "myRoom",     "colleageGate", "colleage", "ground",   "gakusyoku", "cyuubou",
        "pc",        "rika",       "zukou",        "syakaika", "boysRoom", "girlsRoom", "gymWarehouse",
        "taiikukan", "theater",    "lecture1",     "lecture2", "chairMan", "seitokai",  "studentDivision",
        "boyToilet", "girlToilet", "colleageRoof", "hatena"})
    own(id);
  return labels;
}

bool IsPool() { return kPool.Holds({_x, _y, _z}); }
bool IsAkihabara() { return kAkihabara.Holds({_x, _y, _z}); }
bool IsMyHome() { return InMyHome({_x, _y, _z}); }

// The room part is that of the last classroom entered, since _nowRoomIndex changes only there.
// Floor 2 with index 3 gives _F2R4.
std::string GetFloorRoomTage() { return fmt::format("_F{}R{}", _nowFloor, _nowRoomIndex + 1); }

// Reads the live height and refreshes _nowFloor. Without a player it answers 1 and leaves the
// stored floor alone.
int GetFloor() {
  if (!_player_transform) return 1;
  _nowFloor = FloorOf(_player_transform->position().y);
  return _nowFloor;
}

void SetFloorRoomTag(const engine::Ref<engine::Object>& m) {
  // Appends to the present name, so a second call on the same object would add a second tag.
  if (m) m->set_name(m->name() + GetFloorRoomTage());
}

namespace {

std::string SwimwearPath(const std::string& humanID) {
  if (humanID == "m01") return Data::_ZadazaPrefabP + "m01_swimwear_00_l";
  if (humanID == "f01") return Data::_RoraruPrefabP + "f01_swimwear_10_l";
  if (humanID == "f05") return Data::_ZezivePrefabP + "f05_swimwear_10_l";
  // Any other id falls back to this model.
  return Data::_VazPrefabP + "f02_swimwear_10_l";
}

// Acts on crossing the pool's border, not on being there: _isSwimWear remembers which outfit is
// on, so repeated ticks do not load the model again. It needs the coordinates UpdatePlaceTxt has
// just stored.
void ChangeSwimwear() {
  auto gm = _this;
  auto player = Player::_this;
  if (!gm || !player || !player->_isHuman || player->_isHumalLowPoly) return;
  bool inPool = IsPool();
  if (inPool && !gm->_isSwimWear) {
    gm->_isSwimWear = true;
    gm->ChangeFbx(SwimwearPath(player->_humanID));
    Sound::SndSE("SE_kira");
    Sound::SndSE("SE_hakusyu");
  } else if (!inPool && gm->_isSwimWear) {
    gm->_isSwimWear = false;
    // Back into what the player chose at home.
    gm->ChangeFbx(player->GetAvatarFbxPath());
    Sound::SndSE("SE_pon");
  }
}

}  // namespace

void UpdatePlaceTxt() {
  if (!_player_transform) return;
  engine::Vec3 pos = _player_transform->position();
  // Stored before anything else, because ChangeSwimwear further down asks IsPool, which reads
  // these values.
  _x = pos.x;
  _y = pos.y;
  _z = pos.z;
  _nowFloor = FloorOf(_y);
  _isSoto = false;
  Place p = DetectPlace(pos, Com::_isEn);
  if (!p.kaidanType.empty()) _kaidanType = p.kaidanType;
  if (p.classroom) _nowRoomIndex = p.room - 1;
  if (p.outside) _isSoto = true;
  // An unnamed spot keeps the previous text, so stepping outside and back into the same room does
  // not count as a change.
  if (p.named) _TxtPlace_text = p.name;
  // The flag makes the first call count as a change whatever the text is.
  bool changed = !_hasPrebPlace || _TxtPlace_text != _prebPlace;
  _hasPrebPlace = true;
  _prebPlace = _TxtPlace_text;
  if (p.secretRoom) {
    // Until this quest has been cleared, the player is warped out each time an update finds them
    // in the room. Afterwards, arriving is saved as a visit.
    if (Quest::LoadQuestClearCount("SchoolBag_M_purple") == 0) {
      if (Player::_this) Player::_this->Warp(kSecretRoomExit);
    } else if (changed) {
      Quest::SaveQuestData("mysteryRoom");
    }
  }
  ChangeSwimwear();
  if (changed) {
    CheckDailyMission(p.key);
    Com::AddAnimeTxt("<size=20><color=#FFFFFF>" + _TxtPlace_text + "</color></size>", 0.16f, 4, 0, false,
                     false, 0, 0.9f, false);
    for (const auto& label : PlaceLabels(p, pos)) Quest::SaveQuestData(label);
    // Outside every named place there is no room to count as visited.
    if (!p.key.empty()) {
      // The clear count is read before this visit is saved, so the visit cannot influence its own
      // test for being the first.
      if (Quest::LoadQuestClearCount(p.key) == 0) Com::AddLocal("visitRoomCount", 1);
      Quest::SaveQuestData(p.key);
    }
    if (p.classroom) Quest::SaveQuestData(fmt::format("{}_{}", p.floor, p.room));
  }
  UpdateCoinTxt();
}

}  // namespace GameManager
