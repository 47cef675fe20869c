#include "game/shell/touch.h"

namespace Com {

int GetTouch() {
  // TODO: what is missing: the touch and mouse states from engine input.
  return 0;
}

engine::Vec3 GetTouchPosition() {
  // TODO: what is missing: the touch and mouse position.
  return engine::Vec3(0);
}

engine::Vec3 GetTouchPositionDiff() {
  // TODO: what is missing: GetTouchPosition minus _prebTouchPos.
  return engine::Vec3(0);
}

}  // namespace Com
