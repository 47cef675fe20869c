/*
 * Adds characters as components on the shared script object, turns and places their models, and
 * renews lines and names after a language change. Both ways of adding a human run MakeHuman and
 * then TurnAndPlace, which lets an empty result through, so a refused or failed creation reaches
 * the caller as an empty reference.
 */
#include "game/npc/npc_manager.h"

#include "engine/core/random.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/npc/serifu.h"
#include "game/shell/com.h"

namespace NPCManager {

namespace {

void TurnAndPlace(engine::Ref<NPC> npc, const std::string& name0, engine::Vec3 pos0) {
  if (!npc || !npc->_m) return;
  npc->_m->set_euler(engine::Vec3(0, static_cast<float>(engine::random::Int(0, 360)), 0));
  // The name also decides about the position: with an empty name0, pos0 is ignored and the model
  // stays where it is.
  if (!name0.empty()) {
    npc->_m->set_name(name0);
    npc->_m->set_local_position(pos0);
  }
}

// A component whose model could not be made is taken off again, so no empty character is left.
engine::Ref<NPCHuman> MakeHuman(const std::string& path, int floor, int room, bool isRandom,
                                const std::string& charaName) {
  auto script = GameManager::ScriptObject();
  if (!script || (GameManager::_this && GameManager::_this->_isNoChara)) return {};
  auto npc = script->Add<NPCHuman>();
  npc->_charaName = charaName;
  if (!npc->Add(path, false, floor, room, false, isRandom)) {
    engine::Destroy(engine::Ref<engine::Component>(npc));
    return {};
  }
  return npc;
}

}  // namespace

engine::Ref<NPC> AddRandomNPC(bool, int floor, int room, const std::string& name0, engine::Vec3 pos0, bool) {
  if (GameManager::_this && GameManager::_this->_isOnlyAnimal)
    return AnimalManager::AddRadAnimal("Area_Animal_", pos0);
  engine::Ref<NPC> npc = MakeHuman(NPCHuman::GetRandomHumanPrefab(), floor, room, true, "");
  TurnAndPlace(npc, name0, pos0);
  return npc;
}

engine::Ref<NPCHuman> AddHuman(const std::string& path, bool isRandom, engine::Vec3 pos0,
                               const std::string& name0, bool, bool, const std::string& charaName) {
  // This call takes no floor or room from its caller, so both are passed as 1.
  auto npc = MakeHuman(path, 1, 1, isRandom, charaName);
  TurnAndPlace(npc, name0, pos0);
  return npc;
}

void ResetAllSerifu() {
  Serifu::Init();
  for (auto& npc : GameManager::_allNPCList) {
    if (!npc) continue;
    npc->ResetSerifu();
    // Both names must be there; a character with only one of them keeps its current name instead
    // of going blank.
    if (!npc->_charaName_jp.empty() && !npc->_charaName_en.empty()) {
      npc->_charaName = Com::_isEn ? npc->_charaName_en : npc->_charaName_jp;
      npc->_bareCharaName = npc->_charaName;
    }
  }
}

}  // namespace NPCManager
