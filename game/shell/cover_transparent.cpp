/*
 * Each frame a ray from the owner to the subject collects the renderers in the way, switches them
 * off and switches back on those that no longer block. Two lists carry the state: what is hidden
 * now and what was hidden the frame before. Comparing them separates renderers this component
 * switched off from those disabled elsewhere. The layer mask is built once at start from the
 * loaded names.
 */
#include "game/shell/cover_transparent.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr int kLayerBits = 32;

// The layers the game names (the player's own, small and middle objects, characters).
struct NamedLayer {
  std::string_view name;
  int layer;
};
constexpr std::array<NamedLayer, 5> kNamedLayers = {
    {{"Default", 0}, {"PlayerOwn", 28}, {"SmallObject", 29}, {"MiddleObject", 30}, {"Character", 31}}};

// A model keeps its collider on its root and its meshes below it. Those already off are left to
// whoever switched them off.
std::vector<engine::Ref<engine::render::MeshRenderer>> CoverRenderers(
    const engine::Ref<engine::Object>& hit) {
  std::vector<engine::Ref<engine::render::MeshRenderer>> out;
  for (const auto& r : hit->GetAllInChildren<engine::render::MeshRenderer>()) {
    // Size is judged per renderer by the longest side of its world bounds, so one model can lose
    // its small meshes and keep a large one.
    if (r->is_static) continue;
    engine::Vec3 lo, hi;
    r->WorldBounds(lo, hi);
    engine::Vec3 size = hi - lo;
    if (std::max({size.x, size.y, size.z}) > SCCameraCoverTransparent::kMaxCoverSize) continue;
    out.push_back(r);
  }
  return out;
}

bool Holds(const std::vector<engine::Ref<engine::render::MeshRenderer>>& list,
           const engine::Ref<engine::render::MeshRenderer>& r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}

}  // namespace

// The whole text must parse as a number from 0 to 31. "12" gives 12, while "12a" stops early and
// "32" is out of range; both then fail the name lookup and give -1.
int SCCameraCoverTransparent::LayerOf(const std::string& name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec == std::errc() && end == name.data() + name.size() && n >= 0 && n < kLayerBits) return n;
  for (const NamedLayer& l : kNamedLayers)
    if (l.name == name) return l.layer;
  return -1;
}

// Names add up by OR, so duplicates are harmless and an empty list gives 0. For -1 the remainder
// is -1, and adding 32 makes it 31.
uint32_t SCCameraCoverTransparent::MaskOf(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  // An unknown layer, -1, wraps to the last bit, as a shift by a negative count does.
  for (const std::string& name : names)
    mask |= 1u << ((LayerOf(name) % kLayerBits + kLayerBits) % kLayerBits);
  return mask;
}

void SCCameraCoverTransparent::Load(const engine::Props& p) {
  subjectPath_ = p.String("subject");
  engine::Props layers = p["coverLayers"];
  if (layers.valid() && layers.IsArray())
    for (size_t i = 0; i < layers.size(); ++i) coverLayerNameList_.push_back(layers[i].AsString());
}

// A subject assigned beforehand wins over the path. Names added to the list after this do not
// reach the mask.
void SCCameraCoverTransparent::OnStart() {
  if (!subject_ && !subjectPath_.empty()) subject_ = engine::Find(subjectPath_);
  layerMask_ = MaskOf(coverLayerNameList_);
}

void SCCameraCoverTransparent::OnFrame() {
  if (!subject_) return;
  engine::Vec3 from = owner().position(), to = subject_->position();
  engine::Vec3 line = to - from;
  float distance = glm::length(line);
  // Last frame's list moves aside and the current one starts empty, to be refilled by this frame's
  // hits.
  rendererHitsPrevs_ = std::exchange(rendererHitsList_, {});
  // At zero distance the direction would divide by zero; with no hits gathered, everything hidden
  // earlier is shown again below.
  if (distance > 0) {
    auto hits = engine::physics::RaycastAll(from, line / distance, distance, {.layer_mask = layerMask_});
    for (const engine::physics::RaycastHit& hit : hits) {
      if (!hit.object || engine::IsWithin(hit.object, subject_)) continue;
      for (const auto& renderer : CoverRenderers(hit.object)) {
        // A renderer hidden last frame is also disabled now, so the enabled flag alone cannot tell
        // it from one switched off elsewhere. The second test keeps a renderer reached through two
        // hits from being listed twice.
        bool ours = Holds(rendererHitsPrevs_, renderer);
        if ((!renderer->enabled() && !ours) || Holds(rendererHitsList_, renderer)) continue;
        rendererHitsList_.push_back(renderer);
        renderer->set_enabled(false);
      }
    }
  }
  // Runs after all hits are gathered, so a renderer that still blocks the line stays off without
  // being switched on in between.
  for (const auto& prev : rendererHitsPrevs_)
    if (prev && !Holds(rendererHitsList_, prev)) prev->set_enabled(true);
}
