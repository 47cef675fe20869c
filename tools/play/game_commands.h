// What the game's own commands share with the other command files.
#pragma once

#include "engine/core/object.h"
#include "tools/play/commands.h"

namespace play {

// The first button of a dialog, advert or panel that stands between the player and the game (a
// dialog's OK or way out, the advert card, the loading view's NEXT); none when the way is free.
engine::Ref<engine::Object> BlockingButton();
// Taps one such button through the real hit test; false when there is none that nothing covers.
bool TapThrough(Context& c);
// The game opens dialogs of its own accord (the snack break, a present, the advert after it): a player
// answers them and goes on. Taps through them until the way is free, waiting for a button that is
// covered a moment (an advert's countdown), at most 20 s; how many it tapped.
int AnswerDialogs(Context& c);

}  // namespace play
