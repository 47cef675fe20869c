// The home screen's buttons and the locks that open it step by step as the player starts more games
// (the shop opens after the first school day).
#pragma once

#include <string_view>

namespace Btn {

// Wires the home screen's buttons (all but the start button and the play-mode panel) and sets the locks.
void InitEditBtn();

}  // namespace Btn

namespace HomeLocks {

// Shows or hides each lock overlay found in the scene for plays games started.
void Apply(int plays);
// Whether the overlay named overlay is open (hidden) after plays games; unknown names stay locked.
bool IsOpen(std::string_view overlay, int plays);
// The rising text of a button that is still locked.
void ShowLockMessage();

}  // namespace HomeLocks
