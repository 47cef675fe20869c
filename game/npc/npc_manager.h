// The entry through which the game adds human characters, and the language refresh of all of them.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class NPC;
class NPCHuman;

namespace NPCManager {

// A random school-uniform student (an animal in the only-animal mode); none while characters are off.
engine::Ref<NPC> AddRandomNPC(bool isStartAnime, int floor, int room, const std::string& name0,
                              engine::Vec3 pos0, bool isMove);
// A human of that model and display name; none while characters are off.
engine::Ref<NPCHuman> AddHuman(const std::string& path, bool isRandom, engine::Vec3 pos0,
                               const std::string& name0, bool isStartAnime, bool isMove,
                               const std::string& charaName);
// Rebuilds the speech lines in the current language and resets every character's bubble and name.
void ResetAllSerifu();

}  // namespace NPCManager
