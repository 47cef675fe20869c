// Keeps a following camera out of walls. Whatever places the camera (its rest pose, the tweens of a
// ride) says where it wants to be; after them, each frame, a sphere swept from the camera's pivot
// towards that place stops at the first piece of scenery, and the camera waits there, a little in
// front of it; a post (a pillar, a lamp) does not stop it, since it hides little. When the way clears
// it glides back out. The followed body itself is never in the way;
// when a wall brings the camera into the body's head, the body stops drawing until there is room.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"
#include "engine/render/mesh_renderer.h"

class CameraClearance : public engine::Component {
 public:
  std::string type_name() const override { return "CameraClearance"; }
  // "ignore": the followed body's path; "radius", "layers" (scenery layer numbers), "hide_within".
  void Load(const engine::Props& p);
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  engine::Ref<engine::Object> ignore_;
  float radius = 0.2f;  // metres kept between the camera and a wall
  // The campus stands on the default layer, its chunks of scenery on the far one (drawn to 200 m).
  uint32_t layerMask = (1u << 0) | (1u << 15);
  // Pulled closer than this to the pivot, the camera would look into the body's hair: it hides.
  float hideWithin = 0.9f;
  static constexpr float kReturnMetresPerSec = 4;
  // Near plane while pulled in: with 0.3 m the view's corners would reach into the wall.
  static constexpr float kCloseNearPlane = 0.05f;

  // Metres from the pivot the camera may go towards where it wants to be (at most `wanted`).
  float ClearDistance(engine::Vec3 pivot, engine::Vec3 direction, float wanted) const;

 private:
  bool Ignored(const engine::Ref<engine::Object>& o) const;
  void ShowBody(bool shown);
  std::vector<engine::Ref<engine::render::MeshRenderer>> hidden_;  // the body's renderers this switched off
  std::string ignorePath_;
  engine::Vec3 wanted_{0}, placed_{0};
  float distance_ = -1;  // metres from the pivot last frame; below 0 before the first
  float wantedNear_ = -1, placedNear_ = -1;
};
