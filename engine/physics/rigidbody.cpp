/*
 * Holds the settings and motion requests of a rigid body and passes them to Bullet by two routes.
 * Setting changes bump the revision, and the world re-applies mass, damping, friction and
 * constraints when it next syncs the body. Velocities, forces and sleep go straight to the
 * btRigidBody while BodyOf finds one in the world; otherwise they collect in pending_, which
 * ApplyPending uses up during a sync. Forces and torques on a body that follows its transform are
 * dropped.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/world_internal.h"

namespace engine {

using physics::detail::Assign;

using physics::detail::BodyOf;
using physics::detail::FromBt;
using physics::detail::ToBt;

namespace {
// One entry of "freezePosition" or "freezeRotation": true or false (1 or 0 are read too).
bool AxisFrozen(const Props& entry) {
  std::string text = entry.AsString();
  if (text == "true" || text == "false") return text == "true";
  try {
    // Any nonzero number freezes the axis, so 2 counts as true as well.
    return entry.AsNumber() != 0;
  } catch (const ContentError&) {
    throw ContentError(entry.Where() + ": expected true or false");
  }
}
}  // namespace

Rigidbody::Rigidbody() { physics::detail::Register(this); }
// The world's record keeps a raw pointer to this component, so Unregister must drop the Bullet
// body before the memory goes.
Rigidbody::~Rigidbody() { physics::detail::Unregister(this); }

// Each current value serves as the default, so a key that is left out keeps its setting. Going
// through the setters applies the same clamping as at run time.
void Rigidbody::Load(const Props& p) {
  set_mass(p.Float("mass", mass_));
  set_drag(p.Float("drag", drag_));
  set_angular_drag(p.Float("angularDrag", angular_drag_));
  set_friction(p.Float("friction", friction_));
  set_rolling_friction(p.Float("rollingFriction", rolling_friction_));
  set_use_gravity(p.Bool("useGravity", use_gravity_));
  set_kinematic(p.Bool("isKinematic", kinematic_));
  set_continuous(p.Bool("continuous", continuous_));
  set_reports_all_contacts(p.Bool("reportAllContacts", report_all_));
  // Starts from the present bits, so an absent key or a short array leaves the remaining axes
  // alone. From 0, "freezePosition": [false, true] gives 4, which is kFreezePositionY, and never
  // looks at Z.
  uint32_t c = constraints_;
  const uint32_t position_bits[] = {kFreezePositionX, kFreezePositionY, kFreezePositionZ};
  const uint32_t rotation_bits[] = {kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ};
  for (auto [key, bits] :
       {std::pair{"freezePosition", position_bits}, std::pair{"freezeRotation", rotation_bits}}) {
    Props axes = p[key];
    if (!axes.valid()) continue;
    for (size_t i = 0; i < 3 && i < axes.size(); ++i) {
      if (AxisFrozen(axes[i]))
        c |= bits[i];
      else
        c &= ~bits[i];
    }
  }
  set_constraints(c);
}

void Rigidbody::set_mass(float kg) {
  if (Assign(mass_, std::max(kg, 0.0f))) Changed();
}

void Rigidbody::set_drag(float d) {
  if (Assign(drag_, std::max(d, 0.0f))) Changed();
}

void Rigidbody::set_angular_drag(float d) {
  if (Assign(angular_drag_, std::max(d, 0.0f))) Changed();
}

void Rigidbody::set_friction(float f) {
  if (Assign(friction_, std::max(f, 0.0f))) Changed();
}

void Rigidbody::set_rolling_friction(float f) {
  if (Assign(rolling_friction_, std::max(f, 0.0f))) Changed();
}

void Rigidbody::set_use_gravity(bool g) {
  if (g == use_gravity_) return;
  if (Assign(use_gravity_, g)) Changed();
  // A sleeping body would not react to the change. ApplyPending runs after ApplySettings in a
  // sync, so the body wakes with the new gravity already set.
  pending_.wake = true;
}

void Rigidbody::set_kinematic(bool k) {
  if (Assign(kinematic_, k)) Changed();
}

void Rigidbody::set_constraints(uint32_t c) {
  if (Assign(constraints_, c)) Changed();
}

void Rigidbody::set_continuous(bool c) {
  if (Assign(continuous_, c)) Changed();
}

// No revision bump is needed: the world reads this flag from the component each time it collects
// contacts.
void Rigidbody::set_reports_all_contacts(bool r) { report_all_ = r; }

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = BodyOf(*this)) return FromBt(b->getLinearVelocity());
  return pending_.velocity;
}

namespace {
// Sets a velocity now, or keeps it for when the body is built.
void SetVelocity(btRigidBody* b, void (btRigidBody::*set)(const btVector3&), Vec3 v, bool& has, Vec3& kept) {
  if (!b) {
    // The flag tells a requested velocity of zero from no request at all. A later call replaces
    // the kept value, unlike forces, which add up.
    has = true;
    kept = v;
    return;
  }
  (b->*set)(ToBt(v));
  // A sleeping body is not moved by Bullet, so a nonzero velocity must wake it; zero gives no
  // reason to.
  if (v != Vec3(0)) b->activate(true);
}
}  // namespace

void Rigidbody::set_velocity(Vec3 v) {
  SetVelocity(BodyOf(*this), &btRigidBody::setLinearVelocity, v, pending_.has_velocity, pending_.velocity);
}

Vec3 Rigidbody::angular_velocity() const {
  if (btRigidBody* b = BodyOf(*this)) return FromBt(b->getAngularVelocity());
  return pending_.angular;
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  SetVelocity(BodyOf(*this), &btRigidBody::setAngularVelocity, w, pending_.has_angular, pending_.angular);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (follows_transform()) return;  // nothing moves a follower but its transform
  // The same floor as the world's kMinMass, so a mass of 0 still converts to the force that yields
  // the requested acceleration.
  float m = std::max(mass_, 1e-3f);
  btRigidBody* b = BodyOf(*this);
  switch (mode) {
    case ForceMode::Acceleration:
      // Bullet divides by mass again: at 2 kg, an acceleration of 5 becomes a force of 10. The sum
      // kept in pending_ therefore uses the mass at the time of the call.
      force *= m;
      [[fallthrough]];
    case ForceMode::Force:
      if (b)
        b->applyCentralForce(ToBt(force));
      else
        pending_.force += force;
      break;
    case ForceMode::VelocityChange:
      force *= m;
      [[fallthrough]];
    case ForceMode::Impulse:
      if (b)
        b->applyCentralImpulse(ToBt(force));
      else
        pending_.impulse += force;
      break;
  }
  if (b && force != Vec3(0)) b->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (follows_transform()) return;
  btRigidBody* b = BodyOf(*this);
  // Acceleration and velocity change ignore mass: scale by the inertia about each axis.
  if ((mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) && b) {
    btVector3 inv = b->getInvInertiaDiagLocal();
    // An inverse inertia of 0 means the axis cannot turn, and the test also avoids dividing by it.
    for (int i = 0; i < 3; ++i) torque[i] = inv[i] > 0 ? torque[i] / inv[i] : 0;
  }
  // Impulses change the spin immediately, while torques act over the step, so pending_ keeps a
  // separate total for each.
  bool at_once = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  if (b) {
    if (at_once)
      b->applyTorqueImpulse(ToBt(torque));
    else
      b->applyTorque(ToBt(torque));
    if (torque != Vec3(0)) b->activate(true);
  } else if (at_once) {
    pending_.angular_impulse += torque;
  } else {
    pending_.torque += torque;
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwards, ForceMode mode) {
  const Object* o = object().get_or_null();
  if (!o) return;
  Vec3 centre = o->position();
  // Only the direction uses the lowered point. With the blast at the origin, the body at (3, 0, 0)
  // and upwards 4, the push points along (0.6, 0.8, 0).
  Vec3 from = position - Vec3(0, upwards, 0);
  Vec3 away = centre - from;
  float distance = glm::length(centre - position);
  if (radius > 0 && distance > radius) return;
  // Measured from the real position: at 4 m with radius 10 the factor is 0.6, so a force of 100
  // pushes with 60. A radius of zero or less reaches any distance at full strength.
  float falloff = radius > 0 ? 1 - distance / radius : 1;
  // At the very centre there is no direction: throw it straight up.
  Vec3 dir = glm::length(away) > 1e-6f ? away / glm::length(away) : Vec3(0, 1, 0);
  AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = BodyOf(*this);
  return b ? b->getActivationState() == ISLAND_SLEEPING : pending_.sleep;
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = BodyOf(*this)) {
    // Clearing both velocities keeps the body from resuming its old motion when something wakes
    // it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->forceActivationState(ISLAND_SLEEPING);
    return;
  }
  pending_.sleep = true;
  // Sleep and wake cancel each other so that the last call wins; ApplyPending looks at sleep
  // first, so WakeUp has to clear it.
  pending_.wake = false;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BodyOf(*this)) {
    b->activate(true);
    return;
  }
  pending_.sleep = false;
  pending_.wake = true;
}

}  // namespace engine
