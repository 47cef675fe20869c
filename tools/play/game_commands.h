// What the game's own commands share with the other command files.
#pragma once

#include "tools/play/commands.h"

namespace play {

// Taps the first uncovered button that stands between the player and the game (a dialog's OK or way
// out, the advert card, the loading view's NEXT); false when there is none.
bool TapThrough(Context& c);

}  // namespace play
