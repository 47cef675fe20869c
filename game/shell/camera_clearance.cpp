#include "game/shell/camera_clearance.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace {

// A near plane beyond this is a request to draw nothing (behind the opening panel): left alone.
constexpr float kNormalNearPlaneMax = 1;
// Starting this close to a wall a full sphere would begin inside it, where a sweep sees nothing.
constexpr float kTightRadiusShare = 0.25f;
constexpr float kMinDistance = 0.05f;  // never quite into the pivot

}  // namespace

void CameraClearance::Load(const engine::Props& p) {
  ignorePath_ = p.String("ignore");
  radius = p.Float("radius", radius);
  hideWithin = p.Float("hide_within", hideWithin);
  engine::Props layers = p["layers"];
  if (layers.valid() && layers.IsArray()) {
    layerMask = 0;
    for (size_t i = 0; i < layers.size(); ++i)
      layerMask |= engine::physics::LayerBit(int(layers[i].AsNumber()));
  }
}

void CameraClearance::OnStart() {
  if (!ignore_ && !ignorePath_.empty()) ignore_ = engine::Find(ignorePath_);
  wanted_ = placed_ = owner().local_position();
}

bool CameraClearance::Ignored(const engine::Ref<engine::Object>& o) const {
  for (engine::Ref<engine::Object> p = o; p; p = p->parent())
    if (p == ignore_) return true;
  return false;
}

float CameraClearance::ClearDistance(engine::Vec3 pivot, engine::Vec3 direction, float wanted) const {
  engine::physics::QueryOptions only_scenery{.layer_mask = layerMask, .hit_triggers = false};
  float r = radius;
  for (const auto& c : engine::physics::OverlapSphere(pivot, radius, only_scenery))
    if (c && !Ignored(c->object())) r = radius * kTightRadiusShare;
  engine::physics::RaycastHit hit;
  float clear = wanted;
  if (engine::physics::SphereCast(pivot, r, direction, &hit, wanted, only_scenery) && !Ignored(hit.object))
    clear = hit.distance;
  // A thin wall the sphere slipped past still stops the line itself.
  if (engine::physics::Raycast(pivot, direction, &hit, clear, only_scenery) && !Ignored(hit.object))
    clear = std::max(0.f, hit.distance - r);
  return std::clamp(clear, std::min(kMinDistance, wanted), wanted);
}

void CameraClearance::ShowBody(bool shown) {
  if (shown) {
    for (auto& r : hidden_)
      if (r) r->set_enabled(true);
    hidden_.clear();
    return;
  }
  if (!ignore_) return;
  // Looked up every frame while close: a new avatar model or a thing picked up hides as well.
  for (auto& r : ignore_->GetAllInChildren<engine::render::MeshRenderer>(true))
    if (r->enabled()) {
      r->set_enabled(false);
      hidden_.push_back(r);
    }
}

void CameraClearance::OnDestroy() { ShowBody(true); }

void CameraClearance::OnLateFrame() {
  engine::Ref<engine::Object> pivot = owner().parent();
  if (!pivot) return;
  // Whoever moved the camera since our last placing says where it wants to be now.
  if (owner().local_position() != placed_) wanted_ = owner().local_position();
  engine::Vec3 from = pivot->position();
  engine::Vec3 to = engine::Vec3(pivot->world_matrix() * engine::Vec4(wanted_, 1));
  engine::Vec3 line = to - from;
  float wanted = glm::length(line);
  if (wanted <= 0) return;
  engine::Vec3 direction = line / wanted;
  float clear = ClearDistance(from, direction, wanted);
  // In at once (a wall must never show its inside); out again gently, so the view does not jump.
  float step = kReturnMetresPerSec * float(engine::time::UnscaledDelta());
  distance_ = distance_ < 0 ? clear : std::min(clear, distance_ + step);
  if (distance_ >= wanted)
    owner().set_local_position(wanted_);
  else
    owner().set_position(from + direction * distance_);
  placed_ = owner().local_position();
  ShowBody(distance_ >= std::min(hideWithin, wanted));

  auto camera = owner().Get<engine::Camera>();
  if (!camera) return;
  if (camera->near_plane != placedNear_) wantedNear_ = camera->near_plane;
  bool close = distance_ < wanted && wantedNear_ <= kNormalNearPlaneMax;
  camera->near_plane = close ? std::min(wantedNear_, kCloseNearPlane) : wantedNear_;
  placedNear_ = camera->near_plane;
}
