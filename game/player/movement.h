// The rules of walking, apart from the scene: how the stick, the dash and the keys turn into a
// velocity. The player's step and frame handlers feed them; the tests drive them as a table.
#pragma once

#include "engine/core/math.h"

namespace movement {

constexpr float kWalkFactor = 1.2f;     // on foot every rate is raised by this
constexpr float kSpeedScale = 5;        // stick deflection 1 x rate 1 = 5 m/s, before kWalkFactor
constexpr float kDashFactor = 3;        // the dash triples the speed
constexpr float kDashOfferSec = 0.6f;   // a press this long offers the dash button...
constexpr float kDashOfferEndSec = 3;   // ...until it has lasted this long
constexpr float kDragJumpReset = 20;    // a drag that jumps this far breaks a continuous press
constexpr float kGravity = 20;          // metres a second squared
constexpr float kKeyDeflection = 0.8f;  // what a held key gives the stick
constexpr float kArrowTurnX = 28;       // drag delta of an arrow key, per frame at kArrowFrameRate
constexpr float kArrowTurnY = 20;
constexpr float kArrowFrameRate = 30;  // the arrow keys turn as a 30 fps drag would, at any rate
constexpr float kDragTurnFactor = 8;   // degrees per drag unit per second of step

// The stick as the player reads it: the on-screen joystick or the keys standing in for it.
struct Stick {
  bool pressed = false;
  engine::Vec2 value{0};
};

// What the keys do to the stick this frame. A press sets its own axis (the last key pressed wins);
// after any release both axes come from the keys still held, so releasing W while D is held walks
// right at once, and releasing every key lets go of the stick.
struct Keys {
  bool w = false, a = false, s = false, d = false;
};
struct KeyEdges {
  Keys held, pressed, released;
};
// Returns the stick after the keys' edges; `stick` is the one before.
Stick ApplyKeys(Stick stick, const KeyEdges& keys, float deflection = kKeyDeflection);

// Drag delta that a held arrow key gives this frame: scaled by the frame time so that the camera
// turns at the same speed at any frame rate.
float ArrowDelta(bool negative, bool positive, float perFrameAt30, float frameSec);

// Whether the joystick reversed on an axis, which restarts the dash wait.
bool Reversed(engine::Vec2 now, engine::Vec2 before);

// The horizontal speed factor of one step.
struct Rate {
  float speedRate = 1;  // species
  float kasoku = 1;     // ride
  bool dash = false;
};
float StepRate(const Rate& r);
// Horizontal velocity in world metres a second for a root of yaw `yawDeg`.
engine::Vec3 HorizontalVelocity(engine::Vec2 stick, float rate, float yawDeg);
// The dash button is offered once a continuous press has lasted this long and not longer.
bool OffersDash(float pressSec);

}  // namespace movement
