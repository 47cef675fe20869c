// The warp panel.
#pragma once

namespace Warp {

// With both true the player moves at once to a random destination and the panel stays closed.
void Show(bool isRandomForce, bool isHideWarp);

}  // namespace Warp
