// The character controller: an upright capsule moved by collide-and-slide on swept shapes, never by
// forces. It climbs steps up to step_offset, slides along walls, sweeps the whole move so that no
// speed tunnels (54 m/s is a fall from a roof), and first pushes itself out of anything it starts in.
// Its object follows it; writing the object's transform teleports it.
//
// Other bodies bump into it as into a moving wall. It reports its own hits through Move's flags and
// hits(), not as contact begins: a character's contacts come from its kinematic pusher box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

enum CollisionFlags : uint32_t {
  kCollidedNone = 0,
  kCollidedSides = 1 << 0,
  kCollidedAbove = 1 << 1,
  kCollidedBelow = 1 << 2,  // standing on walkable ground
};

struct ControllerHit {
  Ref<Collider> collider;
  Ref<Object> object;
  Vec3 point{0};
  Vec3 normal{0};  // away from the surface, towards the controller
};

class CharacterController final : public Collider {
 public:
  Shape shape() const override { return Shape::Controller; }
  std::string type_name() const override { return "CharacterController"; }

  // {"radius": 0.1, "height": 1, "center": [0,0.5,0], "stepOffset": 0.3, "slopeLimit": 45,
  //  "skinWidth": 0.005}
  void Load(const Props& p);

  float radius() const { return radius_; }
  void set_radius(float r);
  float height() const { return height_; }  // end to end, caps included
  void set_height(float h);
  float step_offset() const { return step_offset_; }
  void set_step_offset(float metres) { step_offset_ = metres < 0 ? 0 : metres; }
  // The steepest ground, in degrees, that counts as walkable.
  float slope_limit() const { return slope_limit_; }
  void set_slope_limit(float degrees) { slope_limit_ = degrees; }
  // The gap kept to every surface, so that the next sweep does not start touching.
  float skin_width() const { return skin_; }
  void set_skin_width(float metres) { skin_ = metres < 0.0005f ? 0.0005f : metres; }

  // Moves by `delta` (world metres) as far as the world allows; returns what it met.
  uint32_t Move(Vec3 delta);
  uint32_t collision_flags() const { return flags_; }
  bool is_grounded() const { return (flags_ & kCollidedBelow) != 0; }
  // The surfaces met by the last Move, in the order they were met.
  const std::vector<ControllerHit>& hits() const { return hits_; }

 private:
  float radius_ = 0.1f;
  float height_ = 1;
  float step_offset_ = 0.3f;
  float slope_limit_ = 45;
  float skin_ = 0.005f;
  uint32_t flags_ = kCollidedNone;
  std::vector<ControllerHit> hits_;
};

}  // namespace engine
