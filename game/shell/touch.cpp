/*
 * Presents the engine's pointer as a single finger, polled afresh at each call; the one value
 * carried between calls is _prebTouchPos, which is only read here.
 */
#include "game/shell/touch.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/com.h"

namespace Com {
namespace {

constexpr int kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3;

// The release counts as a touch, so the position is still real when GetTouch reports 3.
bool TouchExists() { return engine::input::PointerHeld() || engine::input::PointerReleased(); }

}  // namespace

int GetTouch() {
  namespace input = engine::input;
  // Tested first: a pointer no longer held would otherwise be reported as 0 by the next line.
  if (input::PointerReleased()) return kEnded;
  if (!input::PointerHeld() || input::PointerPressed()) return kBegan;
  engine::Vec2 d = input::PointerDelta();
  return d.x != 0 || d.y != 0 ? kMoved : kStationary;
}

engine::Vec3 GetTouchPosition() {
  if (!TouchExists()) return engine::Vec3(0);
  engine::Vec2 p = engine::input::PointerPosition();
  return {p.x, p.y, 0};
}

// Without a touch this is the negated start, not zero: (100, 50, 0) gives (-100, -50, 0).
engine::Vec3 GetTouchPositionDiff() { return GetTouchPosition() - _prebTouchPos; }

bool IsTap() { return engine::input::PointerHeld(); }

void CheckCameraRay() {
  engine::log::Trace("L1681 _camera = {}", _camera ? _camera->owner().name() : "none");
  if (!_camera) return;
  engine::Vec3 origin, direction;
  _camera->ScreenRay({0, 0}, origin, direction);
}

}  // namespace Com
