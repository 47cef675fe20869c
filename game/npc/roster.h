// The roster of live characters, the records of the culled ones and the sweeps between the two.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "game/npc/chara_pop_data.h"
#include "game/world/game_manager.h"

class NPC;
class NPCHuman;

namespace GameManager {

// The scene object "Script" that carries every character component.
engine::Ref<engine::Object> ScriptObject();
// Random students may wear a job costume (the add-character panel turns it off for a chosen one).
bool OkRandomHumanType();
void SetOkRandomHumanType(bool ok);
// Puts m and everything under it on a render layer.
void SetLayerTree(engine::Ref<engine::Object> m, int layer);
// Hard mode: every character starts hostile and stays so (the stored "isGekimuzu").
bool IsHardMode();
// The chairs a character may sit on (filled by the classroom furniture).
inline std::vector<engine::Ref<engine::Object>> _chairsList;
// Every live character by its model's id.
inline std::map<uint64_t, engine::Ref<NPC>> _allNPCMap;
// The records waiting for the player to come near, of the running game scene.
std::vector<CharaPopData>& CharaPopDataList();

// The game's start of its characters: the population set-up and its poll, and the far-character
// sweep every 2 s. For the game manager's second set-up phase to call.
void StartCharacters();
inline constexpr int kCullDistance = 30;
inline constexpr float kSweepSec = 2;

// Culls the characters farther than okDistance into records; ridden, fixed, held and thrown ones,
// bosses and shop staff stay.
void RemoveFarChara(int okDistance);
// After a warp: every character that may go becomes a record.
void RemoveAllChara();
// Above max characters, removes the farthest one that may go for good.
void RemoveMaxFarChara(int max);
bool IsAngryAnyone();
void EndAllAngry(bool isAllAngryOff);
// Adds a character to the roster and drops it again.
void AddToRoster(engine::Ref<NPC> npc);
void DropFromRoster(engine::Ref<NPC> npc);
engine::Ref<NPC> FindNPC(engine::Ref<engine::Object> model);
// The nearest calm human (not the yandere) closer than 5 m: the partner of a hug or a kiss.
engine::Ref<NPCHuman> GetNearHuman();
// The model of the nearest character at any distance; none with an empty roster.
engine::Ref<engine::Object> GetNearChara();

// A character that no sweep may remove.
bool IsSpared(const NPC& c);

}  // namespace GameManager
