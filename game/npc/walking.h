// Ground handling of the characters. Their behaviour tick pushes them with forces and no friction,
// which alone would speed them up without end. Here a grounded body instead steers its horizontal
// speed towards a pace that the push asks for, and slows by friction once nobody pushes. Bodies in the
// air (thrown, blasted, falling) keep their momentum. Everything runs on the fixed physics step, and a
// push is held for a while, so the pace is the same whether the tick ran 30 or 144 times a second.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Walking {

// How a character turns a push into a pace.
struct Gait {
  float pace = 1.5f;     // m/s made by a push of refForce
  float refForce = 150;  // the push of an ordinary walk
  float maxPace = 3.0f;  // no push goes faster (a follower's double push reaches it)
};

inline constexpr float kGroundAccel = 8;      // m/s^2 towards the pace asked for
inline constexpr float kGroundFriction = 6;   // m/s^2 of slowing without a push
inline constexpr float kPushHoldSec = 0.1f;   // a push lasts this long after the tick's last one
inline constexpr float kChaseCap = 4.5f;      // m/s: below the player's dash, above a standing player
inline constexpr float kGroundProbe = 0.25f;  // m below the feet that still counts as ground

// A student: walks at 1.5 m/s, follows at 3 (the follow push is twice the walk push).
Gait HumanGait();
// An animal of a kind: its walk pace at its widest wandering push, its run pace at most.
Gait AnimalGait(std::string_view kind);

// The horizontal velocity a push asks for.
engine::Vec3 TargetVelocity(engine::Vec3 force, const Gait& gait);
// One physics step of ground handling: the new velocity.
engine::Vec3 Step(engine::Vec3 velocity, engine::Vec3 target, bool pushed, bool grounded, float dt);

// On a character's model: holds the latest push and applies ground handling at every physics step.
class GroundMover : public engine::Component {
 public:
  std::string type_name() const override { return "GroundMover"; }
  // Called by the tick in place of adding the push as a continuous force.
  void Push(engine::Vec3 force);
  void OnStep() override;

  Gait gait;

 private:
  bool Grounded() const;
  engine::Vec3 force_{0};
  double pushedAt_ = -1e9;
};

}  // namespace Walking
