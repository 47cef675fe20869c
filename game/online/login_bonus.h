// The daily login bonus.
#pragma once

#include <functional>

namespace Com {

// Does nothing outside the home scene, without "lastLogoutSec", while a scene load has begun, while
// the opening panel exists, or twice at one game time.
void CheckDailyLoginBonus(std::function<void()> callBack0 = {}, std::function<void()> callBack2 = {});

}  // namespace Com
