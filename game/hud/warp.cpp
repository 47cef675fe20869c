#include "game/hud/warp.h"

namespace Warp {

void Show(bool /*isRandomForce*/, bool /*isHideWarp*/) {
  // TODO: what is missing: the warp destinations and the panel.
}

}  // namespace Warp
