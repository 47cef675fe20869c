// The game's own advert cards, shown by the desktop advert packages in place of a phone's adverts:
// game tips on a slim banner that never takes a click, a full-screen card that closes on a click,
// and a reward card of about 5 s that pays unless closed early. A full-screen card takes all input
// and holds the game still, and it always ends, even when a scene change takes it away.
#pragma once

#include <string>

#include "engine/platform/adverts.h"

namespace AdvertCards {

constexpr float kRewardCardSec = 5;

// Hooks the cards into the desktop form of both advert networks (a scripted form is left alone).
void Install();
void InstallOn(engine::platform::Adverts& adverts);
// The tip a card shows, in the current language; wraps around the table.
std::string Tip(int index, bool isEn);

}  // namespace AdvertCards
