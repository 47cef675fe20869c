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
// A standing box no wider than this each way (a pillar, a lamp post, a sign's leg) does not pull the
// camera in: it passes behind it, since a post hides little of the body, while a camera pulled in
// to the head would show nothing but the post. Walls and anything wider still stop it.
constexpr float kPostWidth = 0.45f;
// Sweeps restarted past posts, at most; more in a row than this and the last one counts as a wall.
constexpr int kMaxPostsPassed = 4;
// A sweep goes on from where the sphere is wholly past the post it met (its diagonal, at most);
// the ray below still finds a wall within the stretch skipped.
constexpr float kPostDiagonal = kPostWidth * 1.42f;

bool IsPost(const engine::physics::RaycastHit& hit) {
  auto box = hit.object ? hit.object->Get<engine::BoxCollider>() : engine::Ref<engine::BoxCollider>{};
  if (!box) return false;
  engine::Vec3 size = box->size() * hit.object->lossy_scale();
  return size.x <= kPostWidth && size.z <= kPostWidth && size.y > std::max(size.x, size.z);
}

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
  float from = 0;
  for (int posts = 0; from < wanted; ++posts) {
    if (!engine::physics::SphereCast(pivot + direction * from, r, direction, &hit, wanted - from,
                                     only_scenery) ||
        Ignored(hit.object))
      break;
    const float at = from + hit.distance, past = at + 2 * r + kPostDiagonal;
    // A post where the camera would stand stops it too: from inside one the view is a blur of it.
    if (!IsPost(hit) || posts == kMaxPostsPassed || past >= wanted) {
      clear = at;
      break;
    }
    from = past;
  }
  // A thin wall the sphere slipped past still stops the line itself.
  for (const engine::physics::RaycastHit& h :
       engine::physics::RaycastAll(pivot, direction, clear, only_scenery))
    if (!Ignored(h.object) && !IsPost(h)) {
      clear = std::max(0.f, h.distance - r);
      break;
    }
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
