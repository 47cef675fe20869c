/*
 * Collects waiting points when a game scene starts, then turns them and stored character records
 * into characters as the player comes near. AddAnimals reads the population level first, because
 * the counts depend on it, then fills the list and starts Poll. Each round of Poll runs
 * CheckShowPopChara, which takes what is in range off the lists and creates it through timers.
 */
#include "game/npc/animal_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/characters/data.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/player_view.h"
#include "game/npc/roster.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"

namespace AnimalManager {

// The population draws from the same models that tell animals from humans.
const std::vector<std::string>& _animalPrefabNameList = Data::_animalPrefabNames;

// The first entry is no kind: AnimalKinds::Find gives null for it, while the other 29 names have
// rows.
const std::vector<std::string> _beastMasterPrefabList = {
    "random",     "chicken",         "bear",          "rabbit",       "penguin",
    "pig",        "tucano_bird",     "box_turtle",    "deer_male",    "goat",
    "racoon",     "sheep",           "comodo_dragon", "cape_buffalo", "swan_goose",
    "cattle",     "horse",           "wolf",          "crocodile",    "leopard",
    "tiger",      "wild_boar",       "zebra",         "hipo",         "camel",
    "rhinoceros", "indian_elephant", "chick",         "giraffe",      "panda"};

namespace {

constexpr float kOutdoorY = -1.289998f;
struct XZ {
  float x, z;
};
// The first always, the rest only at a high population level.
constexpr XZ kOutdoorPoints[] = {{-53.55286f, 27.42286f}, {-73.41267f, 42.6786f},  {-86.01565f, 34.63356f},
                                 {-105.7272f, 35.2971f},  {-136.2264f, 27.58455f}, {-137.1341f, 15.90801f},
                                 {-167.4372f, 33.55669f}};

bool IsNoChara() { return GameManager::_this && GameManager::_this->_isNoChara; }

// Both the scene's game manager and the model of the check's moment must still be there, or the pop
// would create a character in a scene that is going.
bool SceneStillRuns() { return Main::_isGame && GameManager::_this; }

void PopPoint(int index, engine::Vec3 point) {
  if (!SceneStillRuns()) return;
  if (engine::random::Int(0, 2) == 1) {
    // Index 2 gives the prefix "Area_Animal_3_", to which AddRadAnimal appends the drawn kind.
    AddRadAnimal("Area_Animal_" + std::to_string(index + 1) + "_", point);
  } else {
    NPCManager::AddRandomNPC(true, 10, 10, "Area_Human_" + std::to_string(index + 1), point, true);
  }
}

void Poll() {
  // The next round is armed before the check runs; the chain ends at the first timer that finds
  // _isGame false.
  Com::SetTimeout(
      [] {
        if (Main::_isGame) Poll();
      },
      kPollSec);
  CheckShowPopChara(false);
}

}  // namespace

void InitData(bool) {
  _animationClipMap.clear();
  _animationClipList.clear();
}

int AreaCount(int lo, int hi) { return _q <= 1 ? 1 : engine::random::Int(lo, hi); }

std::string GetRandomAnimalPrefab() {
  // Relies on Int leaving out its upper bound and on a list that is not empty.
  return _animalPrefabNameList[static_cast<size_t>(
      engine::random::Int(0, static_cast<int>(_animalPrefabNameList.size())))];
}

engine::Vec3 getRadPos(float x1, float x2, float y, float z1, float z2) {
  float x = engine::random::Float(x1, x2);
  float z = engine::random::Float(z1, z2);
  return engine::Vec3(x, y, z);
}

std::vector<std::string> GetFloorRoomNames(const FloorRoomNames& a0, int floor, int room) {
  if (floor < 1 || size_t(floor) > a0.size() || room < 1 || size_t(room) > a0[size_t(floor - 1)].size())
    return {};
  const std::vector<std::string>& names = a0[size_t(floor - 1)][size_t(room - 1)];
  constexpr std::string_view kRandom = "random";
  if (names.empty() || names[0].find(kRandom) == std::string::npos) return names;
  std::string count = names[0];
  // "random3" leaves "3" and draws three kinds, repeats possible; later names in the list are
  // ignored. A bare "random" leaves empty text, on which stoi throws, so the result is empty.
  count.erase(count.find(kRandom), kRandom.size());
  int n = 0;
  try {
    n = std::stoi(count);
  } catch (const std::exception&) {
    engine::log::Warn("room list \"{}\" gives no count of random kinds", names[0]);
    return {};
  }
  std::vector<std::string> drawn;
  for (int i = 0; i < n; ++i) drawn.push_back(GetRandomAnimalPrefab());
  return drawn;
}

void InitRoukaAnimal(int floor) {
  int n = _q <= 1 ? 1 : engine::random::Int(5, 7);
  // Floors lie 3 apart; a number other than 2 or 3 gets the first floor's height.
  float y = floor == 2 ? 1.752f : floor == 3 ? 4.752f : -1.248f;
  for (int i = 0; i < n; i++) {
    float x = engine::random::Float(-1, 1) - 6;
    float z = engine::random::Float(-5, 50) + 2.5f;
    _popPosList.emplace_back(x, y, z);
  }
}

void InitOdoribaChara(int floor, bool isBack) {
  // Floor 1 gives a height of 1.121, floor 2 gives 4.121.
  _popPosList.emplace_back(1.3659999f, (3.0f * floor - 3) + 2.021f - 0.9f, isBack ? 68.0f : -5.5f);
}

void AddAnimals() {
  if (IsNoChara()) return;
  _q = static_cast<float>(Com::LoadLocalInt("quality", 0));
  _popPosList.clear();
  InitAddedNewChara();
  for (size_t i = 0; i < std::size(kOutdoorPoints); i++) {
    if (i > 0 && _q <= 1) break;
    _popPosList.emplace_back(kOutdoorPoints[i].x, kOutdoorY, kOutdoorPoints[i].z);
  }
  InitAreas();
  // Comes last because Poll checks at once and needs the filled list.
  Poll();
}

void CheckShowPopChara(bool isWarp) {
  if (!GameManager::_this || !PlayerView::Exists()) return;
  engine::Vec3 p = PlayerView::Position();
  bool car = PlayerView::InCar();
  float recordRange = car ? kCarRange : kRecordRange;
  float pointRange = car ? kCarRange : kPointRange;
  float step = isWarp ? 0 : kPopStepSec;
  int k = 0;
  auto& records = GameManager::CharaPopDataList();
  std::vector<CharaPopData> stay;
  std::vector<CharaPopData> popped;
  for (CharaPopData& r : records) {
    float dy = p.y - r._pos.y;
    if (dy > -kRecordHeight && dy < kRecordHeight && glm::distance(p, r._pos) < recordRange) {
      popped.push_back(std::move(r));
    } else {
      stay.push_back(std::move(r));
    }
  }
  // Taken records leave the shared list before their timers are set, so the next check cannot
  // schedule them again.
  records = std::move(stay);
  for (CharaPopData& r : popped) {
    // The timer fires after r is gone, so the callback keeps the record alive through shared
    // ownership.
    auto d = std::make_shared<CharaPopData>(std::move(r));
    Com::SetTimeout(
        [d] {
          if (SceneStillRuns()) CharaPopData::Repop(*d);
        },
        static_cast<float>(k++) * step);
  }
  std::vector<engine::Vec3> left;
  for (size_t i = 0; i < _popPosList.size(); i++) {
    engine::Vec3 pt = _popPosList[i];
    float dy = p.y - pt.y;
    // The height band keeps other floors out: from -1.248, a point at 1.752 gives dy = -3, outside
    // the limit of 2, so it waits even directly overhead.
    if (dy > -kPointHeight && dy < kPointHeight && glm::distance(p, pt) < pointRange) {
      int index = static_cast<int>(i);
      // k runs on from the records: after three of them the first point waits 3 * 0.16 = 0.48 s. A
      // warp makes every delay 0.
      Com::SetTimeout([index, pt] { PopPoint(index, pt); }, static_cast<float>(k++) * step);
    } else {
      left.push_back(pt);
    }
  }
  _popPosList = std::move(left);
}

engine::Ref<NPC> AddRadAnimal(const std::string& name_preb, engine::Vec3 pos) {
  auto gm = GameManager::_this;
  // In a humans-only game a human takes the animal's place and name_preb is dropped; _isOnlyAnimal
  // wins if both flags are set.
  if (gm && gm->_isOnlyHuman && !gm->_isOnlyAnimal) {
    return NPCManager::AddRandomNPC(true, 10, 10, "Area_Human_", pos, true);
  }
  if (!GameManager::ScriptObject() || IsNoChara()) return {};
  std::string kind = GetRandomAnimalPrefab();
  auto npc = GameManager::ScriptObject()->Add<NPCAnimal>();
  auto m = npc->Add(kind, false, 0, 0, name_preb + kind);
  if (!m) {
    // Without a model the new component would stay on the script object, so it is destroyed and
    // the caller gets an empty reference.
    engine::Destroy(engine::Ref<engine::Component>(npc));
    return {};
  }
  m->set_position(pos);
  return npc;
}

}  // namespace AnimalManager
