// How every quest row begins, so that a row that failed half-way leaves nothing to the next one.
#pragma once

#include "tools/play/commands.h"

namespace play {

// Lets go of the stick and the keys, answers the game's dialogs (waiting out an advert's loading
// panel, at most 10 s), gets up from a fall through the
// game-over screen's own buttons, closes the panels left open by their close buttons and brings the
// player back to full HP. What is carried stays: a row may drive on what the row above boarded.
Outcome Settle(Context& c);

}  // namespace play
