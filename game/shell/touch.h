// Touch and mouse input as the game reads it.
#pragma once

#include "engine/core/math.h"

namespace Com {

// The state of the first touch: with the mouse 1 pressed this frame, 2 held, 3 released, else 0;
// with a finger 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled (0 without a touch too).
int GetTouch();
engine::Vec3 GetTouchPosition();
engine::Vec3 GetTouchPositionDiff();

}  // namespace Com
