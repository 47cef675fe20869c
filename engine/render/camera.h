// Cameras are components; the one marked main (the first enabled, highest depth, without a target)
// draws the 3D view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"
#include "engine/render/texture.h"

namespace engine {

// Where world points fall on the window under one camera pose, with the matrices worked out once:
// for placing many points in one frame. Window pixels (origin top-left) and depth in metres along the
// view; z < 0 behind the camera.
struct ScreenProjector {
  Mat4 view, projection;
  Vec2 window;
  Vec3 operator()(Vec3 world) const;
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  std::string type_name() const override { return "Camera"; }
  void Load(const Props& p);

  float fov = 60;           // vertical, degrees
  float near_plane = 0.3f;  // a near plane beyond the far one draws nothing
  float far_plane = 1000;
  int depth = 0;
  Color clear_color{0.58f, 0.82f, 0.98f, 1};
  // When set (Texture::RenderTarget), this camera draws into it each frame instead of the window,
  // and is never the main camera.
  render::Texture target;

  static Ref<Camera> Main();
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // Window pixels (origin top-left) and depth in metres along the view; z < 0 behind the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  ScreenProjector Projector() const;
  // A world-space ray through a window pixel: origin and unit direction.
  void ScreenRay(Vec2 pixel, Vec3& origin, Vec3& direction) const;
  // Projection x view for the window's aspect.
  Mat4 ViewProjection() const;
  // The near plane lies at or beyond the far one: nothing is drawn.
  bool Degenerate() const { return !(near_plane > 0 && near_plane < far_plane); }
};

}  // namespace engine
