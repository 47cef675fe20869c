#include "game/quests/quest.h"

namespace Quest {

void Show() {
  // TODO: what is missing: the quest screen (the list of every quest with rewards waiting at the top,
  // collecting a reward, buying a hint, postponing a quest).
}

}  // namespace Quest
