/*
 * Turns the owner's pose and the lens fields into view and projection matrices, and maps between
 * world points and window pixels. Cameras register on construction; the lookups walk that registry
 * for the main camera or for those drawing into render targets.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gpu.h"
#include "engine/render/ui_draw.h"

namespace engine {

namespace {
float Aspect() {
  Vec2 px = render::WindowPixels();
  return px.y > 0 ? px.x / px.y : 1.f;
}
}  // namespace

Camera::Camera() { render::All<Camera>().Add(this); }
Camera::~Camera() = default;

void Camera::Load(const Props& p) {
  fov = p.Float("fov", fov);
  near_plane = p.Float("near", near_plane);
  far_plane = p.Float("far", far_plane);
  depth = p.Int("depth", depth);
  clear_color = p.GetColor("clear_color", clear_color);
}

Ref<Camera> Camera::Main() {
  Ref<Camera> best;
  // The comparison is strict, so among equal depths the first in registry order wins; the result
  // is null when none qualifies.
  for (auto& c : render::All<Camera>().Live())
    if (c->active() && !c->target && (!best || c->depth > best->depth)) best = c;
  return best;
}

Mat4 Camera::ViewMatrix() const {
  // Scale does not belong in a view: only the pose.
  Object& o = owner();
  Mat4 pose = glm::translate(Mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  // A zero matrix makes clip w zero for every point, which ScreenProjector answers with the
  // window's centre.
  if (Degenerate()) return Mat4(0);
  return glm::perspectiveLH_NO(fov * kDegToRad, aspect, near_plane, far_plane);
}

Mat4 Camera::ViewProjection() const { return ProjectionMatrix(Aspect()) * ViewMatrix(); }

std::vector<Ref<Camera>> render::TargetCameras() {
  std::vector<Ref<Camera>> out;
  for (auto& c : All<Camera>().Live())
    if (c->active() && c->target.render_target()) out.push_back(c);
  return out;
}

Vec3 ScreenProjector::operator()(Vec3 world) const {
  const Vec2 px = window;
  Vec4 view_point = view * Vec4(world, 1);
  Vec4 clip = projection * view_point;
  if (clip.w == 0) return {px.x / 2, px.y / 2, view_point.z};
  Vec2 ndc = Vec2(clip) / clip.w;
  // Pixel y grows downwards, so it is flipped: ndc (0.5, 0.5) in 1280x720 gives (960, 180). The z
  // is view depth, negative behind the camera.
  return {(ndc.x * 0.5f + 0.5f) * px.x, (0.5f - ndc.y * 0.5f) * px.y, view_point.z};
}

ScreenProjector Camera::Projector() const {
  return {ViewMatrix(), ProjectionMatrix(Aspect()), render::WindowPixels()};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return Projector()(world); }

void Camera::ScreenRay(Vec2 pixel, Vec3& origin, Vec3& direction) const {
  Vec2 px = render::WindowPixels();
  Vec2 ndc(pixel.x / px.x * 2 - 1, 1 - pixel.y / px.y * 2);
  // Through the view frustum: x and y scale with the distance along the view axis.
  float t = std::tan(fov * kDegToRad / 2);
  // With z at 1, scaling by near_plane below puts the origin on the near plane, not at the eye.
  Vec3 local(ndc.x * t * Aspect(), ndc.y * t, 1);
  Object& o = owner();
  Quat q = o.rotation();
  direction = SafeNormalize(q * local);
  origin = o.position() + q * (local * near_plane);
}

}  // namespace engine
