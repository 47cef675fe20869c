// The five help pages, shown one after the other as dialogs; the second is the picture of the controls.
#pragma once

#include <string>

namespace Com {

inline constexpr int kHelpPageCount = 5;

void ShowHelp();
// The dialog message of page k (1 to 5) in the chosen language; empty for the picture page.
std::string HelpMessage(int k, bool isEn);

}  // namespace Com
