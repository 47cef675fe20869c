/*
 * Stateless arithmetic for walking and turning: the caller keeps the stick between frames and
 * passes it back in. StepRate yields a rate without units, and HorizontalVelocity turns such a
 * rate into metres a second.
 */
#include "game/player/movement.h"

namespace movement {

Stick ApplyKeys(Stick stick, const KeyEdges& k, float deflection) {
  if (k.pressed.a) stick.value.x = -deflection;
  if (k.pressed.d) stick.value.x = deflection;
  if (k.pressed.w) stick.value.y = deflection;
  if (k.pressed.s) stick.value.y = -deflection;
  if (k.pressed.w || k.pressed.a || k.pressed.s || k.pressed.d) stick.pressed = true;
  bool released = k.released.w || k.released.a || k.released.s || k.released.d;
  if (released) {
    // Opposite keys held together cancel to 0, yet the stick still counts as pressed.
    stick.value.x = (k.held.d ? deflection : 0) - (k.held.a ? deflection : 0);
    stick.value.y = (k.held.w ? deflection : 0) - (k.held.s ? deflection : 0);
    stick.pressed = k.held.w || k.held.a || k.held.s || k.held.d;
  }
  return stick;
}

float ArrowDelta(bool negative, bool positive, float perFrameAt30, float frameSec) {
  float sign = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
  // With 28 per frame, a 1/60 s frame gives 28 * 30 / 60 = 14.
  return sign * perFrameAt30 * frameSec * kArrowFrameRate;
}

bool Reversed(engine::Vec2 now, engine::Vec2 before) {
  // Strict comparisons: moving to or from 0 is no reversal.
  auto flipped = [](float a, float b) { return (a < 0 && b > 0) || (a > 0 && b < 0); };
  return flipped(now.x, before.x) || flipped(now.y, before.y);
}

float StepRate(const Rate& r) {
  float rate = r.speedRate * kWalkFactor;
  if (r.dash) rate *= kDashFactor;
  return rate * r.kasoku;
}

engine::Vec3 HorizontalVelocity(engine::Vec2 stick, float rate, float yawDeg) {
  engine::Vec3 local{stick.x * rate, 0, stick.y * rate};
  // Yaw turns about the vertical axis, so y stays 0.
  return engine::EulerToQuat({0, yawDeg, 0}) * local * kSpeedScale;
}

bool OffersDash(float pressSec) { return pressSec > kDashOfferSec && pressSec <= kDashOfferEndSec; }

}  // namespace movement
