// The quest catalogue and progress by quest label.
#pragma once

#include <string_view>

namespace Quest {

// Records one occurrence of a quest label and returns its new count.
int SaveQuestData(std::string_view key, float txtDelaySec = 0);
int GetEndQuestCount();
int GetQuestCount();
// Rebuilds the catalogue in the current language.
void UpdateQuestData();

}  // namespace Quest
