// The population of human characters around the player.
#pragma once

namespace NPCManager {

// Rebuilds the speech lines in the current language and resets every character's bubble and name.
void ResetAllSerifu();

}  // namespace NPCManager
