// Rigid bodies: an object with a Rigidbody is moved by the physics world, with the colliders on it
// and on its children (those without a body of their own) as its shape.
//
// A kinematic body follows its transform and pushes what it meets. A body frozen on all six axes
// becomes the same kind of follower: it tracks a moving parent or a bone and costs nothing while
// still. Writing the transform of any body teleports it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine {

// Per-axis freezing, in world axes.
enum Constraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode {
  Force,           // newtons, over one step
  Acceleration,    // metres per second squared, over one step, mass ignored
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, mass ignored
};

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  std::string type_name() const override { return "Rigidbody"; }

  // {"mass": 1, "drag": 0, "angularDrag": 0.05, "useGravity": true, "isKinematic": false,
  //  "freezePosition": [false,false,false], "freezeRotation": [false,false,false],
  //  "friction": 0.5, "rollingFriction": 0, "continuous": false, "reportAllContacts": false}
  void Load(const Props& p);

  float mass() const { return mass_; }
  void set_mass(float kg);
  // Linear drag per second: speed falls by 1 / (1 + drag * dt) each step.
  float drag() const { return drag_; }
  void set_drag(float d);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float d);
  // Sliding friction against what it rests on; the two bodies' values multiply (scenery has 0.5).
  float friction() const { return friction_; }
  void set_friction(float f);
  // Resistance to rolling, in metres of lever, multiplied by the other side's friction: a ball of
  // radius r slows by about g * that / r.
  float rolling_friction() const { return rolling_friction_; }
  void set_rolling_friction(float f);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool g);
  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool k);
  uint32_t constraints() const { return constraints_; }
  void set_constraints(uint32_t c);
  // Fully frozen and not kinematic still follows its transform like a kinematic body.
  bool follows_transform() const { return kinematic_ || (constraints_ & kFreezeAll) == kFreezeAll; }
  // Continuous collision for fast things (thrown objects): they stop at what they would pass.
  bool continuous() const { return continuous_; }
  void set_continuous(bool c);
  // Reports contacts with everything it overlaps, static and frozen bodies included (a kinematic
  // pusher that must see the scenery it stands in).
  bool reports_all_contacts() const { return report_all_; }
  void set_reports_all_contacts(bool r);

  // Metres per second; radians per second about world axes.
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 w);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position`, falling off linearly to nothing at `radius` (radius 0: no fall-off).
  // `upwards` lowers the explosion's centre by that many metres, which throws things upwards.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Bumped by every setting change, so the world re-applies them.
  uint64_t revision() const { return revision_; }

  // Internal to the world: what was asked before the body existed.
  struct Pending {
    bool has_velocity = false, has_angular = false;
    Vec3 velocity{0}, angular{0};
    Vec3 force{0}, torque{0}, impulse{0}, angular_impulse{0};
    bool sleep = false, wake = false;
  };
  Pending& pending() { return pending_; }
  // Internal to the world: where it keeps this body.
  struct WorldCache {
    size_t index = 0;
    void* rec = nullptr;
  };
  WorldCache& world_cache() { return cache_; }
  const WorldCache& world_cache() const { return cache_; }

 private:
  void Changed() { revision_++; }

  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  float friction_ = 0.5f;
  float rolling_friction_ = 0;
  bool use_gravity_ = true;
  bool kinematic_ = false;
  uint32_t constraints_ = kFreezeNone;
  bool continuous_ = false;
  bool report_all_ = false;
  uint64_t revision_ = 1;
  Pending pending_;
  WorldCache cache_;
};

}  // namespace engine
