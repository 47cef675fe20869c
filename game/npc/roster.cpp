/*
 * Keeps the living characters in a list, for walking through them, and in a map from model id to
 * character, for FindNPC. AddToRoster, DropFromRoster and Sweep change both, and the two must stay
 * in step. A sweep turns each character it removes into a record in CharaPopDataList before
 * destroying it, while RemoveMaxFarChara destroys without leaving a record. StartCharacters fills
 * the scene and sets the distance sweep going at intervals.
 */
#include "game/npc/roster.h"

#include <algorithm>

#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/shell/timers.h"
#include "game/npc/player_view.h"

namespace GameManager {

namespace {

constexpr float kPartnerReach = 5;

engine::Vec3 PlayerWorld() { return _player ? _player->position() : PlayerView::Position(); }

bool okRandomHumanType = true;

// A character that may not go: ridden, fixed (shop staff, placed ones), a boss, held or thrown.
bool MayGo(const NPC& c, bool spareHeld) {
  if (c._isKoteiChara || c._isBoss) return false;
  if (PlayerView::Rides(c._m)) return false;
  if (spareHeld && PlayerView::Holds(c._m)) return false;
  return true;
}

float DistanceToPlayer(const NPC& c) {
  // A character without a model counts as distance 0, so it is never too far away.
  return c._m ? glm::distance(PlayerView::Position(), c._m->local_position()) : 0;
}

// Rebuilds the roster in order, turning every character that `goes` into a record.
template <class Goes>
void Sweep(Goes goes) {
  std::vector<engine::Ref<NPC>> keep;
  std::map<uint64_t, engine::Ref<NPC>> map;
  for (auto& c : _allNPCList) {
    // Entries whose character or model is gone are dropped here without a record.
    if (!c || !c->_m) continue;
    if (goes(*c)) {
      CharaPopDataList().emplace_back(c);
      c->Destroy();
    } else {
      keep.push_back(c);
      map[c->_m.id()] = c;
    }
  }
  // The new containers replace the old ones only after the loop, which is still walking the old
  // list.
  _allNPCList = std::move(keep);
  _allNPCMap = std::move(map);
}

}  // namespace

engine::Ref<engine::Object> ScriptObject() {
  static engine::Ref<engine::Object> cached;
  // An empty result is not final: the search is repeated at the next call until one of the two
  // paths is found.
  if (!cached) cached = engine::Find("/GameRoot/Script");
  if (!cached) cached = engine::Find("Script");
  return cached;
}

void SetLayerTree(engine::Ref<engine::Object> m, int layer) {
  m->set_layer(layer);
  for (auto& c : m->children()) SetLayerTree(c, layer);
}

bool IsHardMode() { return _this && _this->_isGekimuzu; }

bool OkRandomHumanType() { return okRandomHumanType; }
void SetOkRandomHumanType(bool ok) { okRandomHumanType = ok; }

std::vector<CharaPopData>& CharaPopDataList() {
  // The records belong to one game scene: a new game manager starts from none.
  static std::vector<CharaPopData> list;
  static uint64_t owner = 0;
  // The owner is compared at every call, so old records vanish at the first use under another
  // manager; id 0 stands for having none.
  uint64_t now = _this ? _this.id() : 0;
  if (now != owner) {
    list.clear();
    owner = now;
  }
  return list;
}

void StartCharacters() {
  AnimalManager::AddAnimals();
  Com::SetInterval([] { RemoveFarChara(kCullDistance); }, kSweepSec, false);
}

bool IsSpared(const NPC& c) { return !MayGo(c, true); }

void RemoveFarChara(int okDistance) {
  Sweep([okDistance](const NPC& c) {
    return DistanceToPlayer(c) > static_cast<float>(okDistance) && MayGo(c, true);
  });
}

void RemoveAllChara() {
  // Held and thrown characters go too, unlike in the distance sweep; ridden, fixed and boss
  // characters still stay.
  Sweep([](const NPC& c) { return MayGo(c, false); });
}

void RemoveMaxFarChara(int max) {
  // At most one character goes per call: with 30 in the list and a max of 25, 29 remain.
  if (static_cast<int>(_allNPCList.size()) <= max) return;
  engine::Ref<NPC> far;
  // Starting below zero lets a character at distance 0 be chosen as well.
  float farthest = -1;
  for (auto& c : _allNPCList) {
    if (!c || !MayGo(*c, true)) continue;
    float d = DistanceToPlayer(*c);
    if (d > farthest) {
      farthest = d;
      far = c;
    }
  }
  if (!far) return;
  // The roster entry must go before Destroy, because the map can be cleared only while the model
  // still gives its id.
  DropFromRoster(far);
  far->Destroy();
}

bool IsAngryAnyone() {
  return std::any_of(_allNPCList.begin(), _allNPCList.end(),
                     [](const engine::Ref<NPC>& c) { return c && c->_isAttackMode; });
}

void EndAllAngry(bool isAllAngryOff) {
  for (auto& c : _allNPCList) {
    if (!c) continue;
    // Without isAllAngryOff, these three kinds keep their attack mode.
    if (isAllAngryOff || !(c->_isYandere || c->_isBeastMaster || c->_isEternalAngry))
      c->_isAttackMode = false;
  }
}

void AddToRoster(engine::Ref<NPC> npc) {
  if (!npc || !npc->_m) return;
  _allNPCList.push_back(npc);
  _allNPCMap[npc->_m.id()] = npc;
}

void DropFromRoster(engine::Ref<NPC> npc) {
  if (!npc) return;
  if (npc->_m) _allNPCMap.erase(npc->_m.id());
  std::erase(_allNPCList, npc);
}

engine::Ref<NPC> FindNPC(engine::Ref<engine::Object> model) {
  if (!model) return {};
  auto it = _allNPCMap.find(model.id());
  return it == _allNPCMap.end() ? engine::Ref<NPC>() : it->second;
}

engine::Ref<NPCHuman> GetNearHuman() {
  engine::Vec3 p = PlayerWorld();
  engine::Ref<NPC> best;
  float bestD = NPC::kFloatMax;
  for (auto& c : _allNPCList) {
    if (!c || !c->_t || !c->_isHuman || c->_isYandere || c->_isAttackMode) continue;
    float d = glm::distance(p, c->_t->local_position());
    if (d < bestD) {
      bestD = d;
      best = c;
    }
  }
  // The reach is tested only on the nearest match; with no match bestD is still kFloatMax, and the
  // result is empty.
  return bestD < kPartnerReach ? best.As<NPCHuman>() : engine::Ref<NPCHuman>();
}

engine::Ref<engine::Object> GetNearChara() {
  engine::Vec3 p = PlayerWorld();
  engine::Ref<engine::Object> best;
  float bestD = NPC::kFloatMax;
  for (auto& c : _allNPCList) {
    if (!c || !c->_m) continue;
    float d = glm::distance(p, c->_m->position());
    // Unlike GetNearHuman, this has no reach limit and skips no angry characters, so the result is
    // empty only when no listed character has a model.
    if (!best || d < bestD) {
      bestD = d;
      best = c->_m;
    }
  }
  return best;
}

}  // namespace GameManager
