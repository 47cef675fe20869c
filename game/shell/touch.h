// Touch and mouse input as the game reads it. The desktop runs the device branch: the mouse is the
// first finger. Positions are window pixels, origin top-left.
#pragma once

#include "engine/core/math.h"

namespace Com {

// The first touch's phase: 0 began (or no touch), 1 moved, 2 stationary, 3 ended.
int GetTouch();
// Where the first touch is, z 0; the zero vector without one.
engine::Vec3 GetTouchPosition();
// GetTouchPosition minus _prebTouchPos, where a drag began.
engine::Vec3 GetTouchPositionDiff();
// A finger is down.
bool IsTap();
// A diagnostic: a ray through the main camera's screen point (0, 0).
void CheckCameraRay();

}  // namespace Com
