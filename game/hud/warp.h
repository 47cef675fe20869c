// The warp panel.
#pragma once

namespace Warp {

// Warps of any kind since the process started.
inline int _nowWarpCount = 0;

// With both true the player moves at once to a random destination and the panel stays closed.
void Show(bool isRandomForce, bool isHideWarp);

}  // namespace Warp
