#include "game/npc/npc_manager.h"

namespace NPCManager {

void ResetAllSerifu() {
  // TODO: what is missing: the speech-line tables and the characters they are shown on.
}

}  // namespace NPCManager
