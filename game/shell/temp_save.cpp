/*
 * Takes a snapshot of the running game into the store under fixed keys and puts it back into a
 * later scene's live objects. WriteTemp and ResumeTemp mirror each other and share the kBosses
 * table, so a key, its type and its coordinate space must be changed in both. Each value stands
 * alone: one that is absent or unusable, or whose object is not in the scene, is passed over and
 * the rest still goes through. The parked reward is written separately but is deleted along with
 * the snapshot.
 */
#include "game/shell/temp_save.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace Com {
namespace {

// Every key of the temporary save, in the order a deletion removes them.
constexpr std::array<std::string_view, 14> kTempKeys = {"savePos",
                                                        "saveRot",
                                                        "saveHp",
                                                        "saveMaxHp",
                                                        "saveTapioka",
                                                        "saveYandereHp",
                                                        "saveYanderePos",
                                                        "saveOchimusyaHp",
                                                        "saveOchimusyaPos",
                                                        "saveBeastMasterHp",
                                                        "saveBeastMasterPos",
                                                        "saveFusionName",
                                                        "saveRewardCoin",
                                                        "saveRewardGem"};

// A pointer to member says which field of the manager holds the boss, so the table can be constant
// while the object itself is looked up anew at each use.
struct BossKeys {
  engine::Ref<NPCHuman> GameManager::Component::*npc;
  std::string_view hp;
  std::string_view pos;
};

// A further boss needs a row here and its two keys in kTempKeys; without the latter, a deletion
// would leave them behind.
constexpr std::array<BossKeys, 3> kBosses = {{
    {&GameManager::Component::_yandereNPC, "saveYandereHp", "saveYanderePos"},
    {&GameManager::Component::_ochimusyaNPC, "saveOchimusyaHp", "saveOchimusyaPos"},
    {&GameManager::Component::_beastMasterNPC, "saveBeastMasterHp", "saveBeastMasterPos"},
}};

// Empty when no manager exists or its field holds none; callers must test the result before use.
engine::Ref<NPCHuman> Boss(const BossKeys& keys) {
  if (!GameManager::_this) return {};
  return (*GameManager::_this).*keys.npc;
}

// The stored value when the key is present and above 0.
std::optional<int> PositiveInt(std::string_view key) {
  auto& s = Storage();
  if (!s.Has(key)) return std::nullopt;
  int v = s.GetInt(key);
  // Zero counts as nothing stored, so the value the scene has set up stays in place.
  if (v <= 0) return std::nullopt;
  return v;
}

// The stored vector, when the key holds one. A store edited by hand or written by another build may
// hold a number or a text there, which would read as the origin and drop the player under the campus.
std::optional<engine::Vec3> StoredVector(std::string_view key) {
  auto& s = Storage();
  if (s.TypeOf(key) != engine::StoreType::Vector) return std::nullopt;
  return s.GetVector(key);
}

void DeleteTemp() {
  auto& s = Storage();
  for (auto key : kTempKeys) s.Delete(key);
}

void WriteTemp() {
  auto& s = Storage();
  if (Player::_t) {
    // SetVector does not pass through the saving wrappers; the SaveLocalInt calls below take the
    // place and angles along in their save, unless a SaveTogether scope is holding it back.
    s.SetVector("savePos", Player::_t->local_position());
    s.SetVector("saveRot", Player::_t->euler());
  }
  // A stored 0 would be ignored on resuming, so a player without HP goes in with 1. This changes
  // the live _hp too, not just the saved number.
  if (Player::_hp <= 0) Player::_hp = 1;
  SaveLocalInt("saveHp", Player::_hp);
  SaveLocalInt("saveMaxHp", Player::_maxHp);
  // Without a player this stores 0, which ResumeTemp reads as no drink to hand out.
  SaveLocalInt("saveTapioka", Player::_this ? Player::_this->_tapiocaShell : 0);
  for (const auto& keys : kBosses) {
    auto boss = Boss(keys);
    if (!boss) continue;
    SaveLocalInt(keys.hp, boss->_hp);
    // World position, matching the set_position in ResumeTemp. The HP above is kept even when the
    // boss has no transform.
    if (boss->_t) s.SetVector(keys.pos, boss->_t->position());
  }
  // Empty hands delete the key: an old name would have the next game pick that thing up again.
  if (Player::_getItem)
    SaveLocal("saveFusionName", Player::_getItem->name());
  else
    s.Delete("saveFusionName");
}

}  // namespace

void SaveTemp(bool isRem) {
  engine::log::Trace("SaveTemp isRem = {}", isRem);
  if (isRem) return DeleteTemp();
  if (Main::_isGame) WriteTemp();
}

void RemoveTemp() { SaveTemp(true); }

void ResumeTemp() {
  auto& s = Storage();
  if (auto pos = StoredVector("savePos"); pos && Player::_this) Player::_this->Warp(*pos);
  if (auto rot = StoredVector("saveRot"); rot && Player::_t) Player::_t->set_euler(*rot);
  if (auto hp = PositiveInt("saveHp")) Player::_hp = *hp;
  if (auto maxHp = PositiveInt("saveMaxHp")) Player::_maxHp = *maxHp;
  if (auto shots = PositiveInt("saveTapioka")) {
    if (GameManager::_this) GameManager::_this->AddTapiokaDrink();
    // Set after AddTapiokaDrink, so the stored count stands whatever that call did to it.
    if (Player::_this) Player::_this->_tapiocaShell = *shots;
  }
  if (s.Has("saveFusionName")) {
    if (auto item = engine::Find(s.GetString("saveFusionName"))) {
      // GetAndThrow is not given the item as an argument, so the found object must be in
      // _preGetItem before the call. A name that no object in the scene bears leaves the hands as
      // they are.
      Player::_preGetItem = item;
      Player::GetAndThrow(false);
    }
  }
  for (const auto& keys : kBosses) {
    auto boss = Boss(keys);
    if (!boss) continue;
    if (auto hp = PositiveInt(keys.hp)) boss->_hp = *hp;
    if (auto pos = StoredVector(keys.pos); pos && boss->_t) boss->_t->set_position(*pos);
  }
}

// Replaces a reward parked earlier and does not add to it: 50 coins and then 20 leave 20.
void SaveTempReward(int coin, int gem) {
  SaveLocalInt("saveRewardCoin", coin);
  SaveLocalInt("saveRewardGem", gem);
}

// Clears the reward alone; the rest of the snapshot stays for ResumeTemp.
void RemoveTempReward() {
  auto& s = Storage();
  s.Delete("saveRewardCoin");
  s.Delete("saveRewardGem");
}

}  // namespace Com
