// The once-a-day gifts of school stones: the notice board at the school entrance, the present box in
// front of the player's home, and the convenience store's thank-you.
#pragma once

#include <string>

namespace Campus {

// Stones of the home present: 10 + (cleared quests + school days) / 2, in whole numbers.
int PresentStones(int questCount, int schoolDays);
// The advert break follows the present from the second school day on: on days 2 and 3 only when the
// last interstitial is more than two minutes old.
bool IsAdvertAfterPresent(int schoolDays, float secSinceInterstitial);
std::string BoardBonusText(int stones, bool isDue, bool isEn);
std::string PresentText(int stones, int oldStones, bool isEn);

}  // namespace Campus
