/*
 * Turns the pushes of a character's behaviour into a bounded walking speed. Push only stores a
 * force with its time; OnStep later reads both, asks TargetVelocity for a pace and lets Step move
 * the body's velocity towards it. The gait sets how strong a push gives which pace.
 */
#include "game/npc/walking.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/animal_kinds.h"

namespace Walking {

namespace {

float Flat(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

Gait HumanGait() { return Gait{}; }

Gait AnimalGait(std::string_view kind) {
  const AnimalKinds::Kind* k = AnimalKinds::Find(kind);
  if (!k) {
    return Gait{AnimalKinds::kDefaultWalkPace, 150 * AnimalKinds::kForceMaxScale,
                AnimalKinds::kDefaultRunPace};
  }
  return Gait{k->walkPace, k->forceMax * AnimalKinds::kForceMaxScale, k->runPace};
}

engine::Vec3 TargetVelocity(engine::Vec3 force, const Gait& gait) {
  float push = Flat(force);
  if (push < 1e-4f || gait.refForce <= 0) return engine::Vec3(0);
  float pace = std::min({gait.pace * push / gait.refForce, gait.maxPace, kChaseCap});
  return engine::Vec3(force.x / push * pace, 0, force.z / push * pace);
}

// Limits the change of velocity as a vector, so turning takes time as well. With dt 0.02 a pushed
// body changes by at most 0.16 m/s and an unpushed one by 0.12. Vertical speed passes through
// untouched.
engine::Vec3 Step(engine::Vec3 velocity, engine::Vec3 target, bool pushed, bool grounded, float dt) {
  if (!grounded) return velocity;
  engine::Vec3 flat(velocity.x, 0, velocity.z);
  engine::Vec3 goal = pushed ? target : engine::Vec3(0);
  float rate = pushed ? kGroundAccel : kGroundFriction;
  engine::Vec3 diff = goal - flat;
  float gap = Flat(diff);
  float most = rate * dt;
  if (gap > most) diff *= most / gap;
  flat += diff;
  return engine::Vec3(flat.x, velocity.y, flat.z);
}

void GroundMover::Push(engine::Vec3 force) {
  // Pushes of one step add up, as continuous forces do; a push of an older step replaces them.
  double now = engine::time::Game();
  if (now != pushedAt_) force_ = engine::Vec3(0);
  force_ += engine::Vec3(force.x, 0, force.z);
  pushedAt_ = now;
}

bool GroundMover::Grounded() const {
  // Starting 0.1 above the feet lets the ray meet a floor lying exactly at foot height.
  engine::Vec3 feet = object()->position() + engine::Vec3(0, 0.1f, 0);
  for (const auto& hit : engine::physics::RaycastAll(feet, engine::Vec3(0, -1, 0), 0.1f + kGroundProbe)) {
    if (hit.collider && hit.collider->is_trigger()) continue;
    if (engine::IsWithin(hit.object, object())) continue;  // its own body or a child is no ground
    return true;
  }
  return false;
}

void GroundMover::OnStep() {
  auto body = object()->Get<engine::Rigidbody>();
  if (!body || body->follows_transform()) return;
  bool pushed = engine::time::Game() - pushedAt_ <= kPushHoldSec;
  engine::Vec3 target = pushed ? TargetVelocity(force_, gait) : engine::Vec3(0);
  body->set_velocity(
      Step(body->velocity(), target, pushed, Grounded(), static_cast<float>(engine::time::FixedDelta())));
}

}  // namespace Walking
