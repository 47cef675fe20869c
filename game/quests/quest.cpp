#include "game/quests/quest.h"

#include <string>

#include "game/shell/stored_settings.h"

namespace Quest {

int SaveQuestData(std::string_view key, float /*txtDelaySec*/) {
  // TODO: what is missing: the catalogue's cleared text on a label's first count.
  return Com::AddLocal("quest_" + std::string(key) + "Count", 1);
}

int GetEndQuestCount() {
  // TODO: what is missing: counting the cleared rows of the catalogue.
  return Com::LoadLocalInt("endQuestCount", 0);
}

int GetQuestCount() {
  // TODO: what is missing: the catalogue.
  return 0;
}

void UpdateQuestData() {
  // TODO: what is missing: the catalogue.
}

}  // namespace Quest
