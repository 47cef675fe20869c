#include "engine/render/culling.h"

#include <array>
#include <limits>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace engine::render {

namespace {

std::array<float, kLayerCount> layer_distances{};
uint64_t rooms_generation = 1;  // bumped whenever a room is made or freed

// Nearest room holding the renderer's object, if any.
const Room* RoomOf(MeshRenderer& r) {
  MeshRenderer::RoomCache& c = r.room_cache;
  const uint64_t version = r.owner().world_version();
  // A room destroyed at once is dead before it is freed: look again, an outer one may hold the object.
  if (c.world_version != version || c.rooms_generation != rooms_generation || (c.found && !c.room)) {
    Ref<Room> room = r.owner().GetInParent<Room>();
    c = {version, rooms_generation, bool(room), Ref<Component>(room)};
  }
  return c.found ? static_cast<const Room*>(c.room.get_or_null()) : nullptr;
}

struct Seen {
  Ref<MeshRenderer> renderer;
  std::vector<Ref<VisibilityRelay>> relays;  // those it counted into while visible
  uint64_t frame = 0;
};
std::unordered_map<uint64_t, Seen> seen;  // by renderer id, while visible
uint64_t pass = 0;

void Tell(Object& o, bool visible, const Component* skip = nullptr) {
  // Handlers may add or remove components: call through Refs taken first.
  std::vector<Ref<Component>> targets;
  for (auto& c : o.components())
    if (c.get() != skip && c->alive()) targets.emplace_back(c.get());
  for (auto& c : targets)
    Guard(visible ? "OnVisible" : "OnInvisible", [&] {
      if (!c) return;
      visible ? c->OnVisible() : c->OnInvisible();
    });
}

void CountRelay(Ref<VisibilityRelay> relay, int delta) {
  if (!relay) return;
  int before = relay->seen_;
  relay->seen_ = std::max(0, before + delta);
  if ((before == 0) != (relay->seen_ == 0)) Tell(relay->owner(), relay->seen_ > 0, relay.get());
}

void BecameVisible(MeshRenderer& r, Seen& s) {
  s.renderer = Ref<MeshRenderer>(&r);
  for (auto o = r.owner().parent(); o; o = o->parent())
    for (auto& relay : o->GetAll<VisibilityRelay>()) s.relays.push_back(relay);
  Tell(r.owner(), true);
  for (auto& relay : s.relays) CountRelay(relay, +1);
}

void BecameInvisible(Seen& s) {
  if (s.renderer) Tell(s.renderer->owner(), false);
  for (auto& relay : s.relays) CountRelay(relay, -1);
}

bool InBox(Vec3 local, Vec3 center, Vec3 size) {
  return glm::all(glm::lessThanEqual(glm::abs(local - center), size * 0.5f));
}

// The world bounds of a box local to an object.
void WorldBounds(const Object& o, const Room::Box& b, Vec3& lo, Vec3& hi) {
  lo = Vec3(std::numeric_limits<float>::max());
  hi = -lo;
  for (int k = 0; k < 8; k++) {
    const Vec3 corner(k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f);
    const Vec3 p = o.TransformPoint(b.center + corner * b.size);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
}

// Without a frustum every opening counts as in view.
bool RoomSeen(const Room& room, Vec3 eye, const Frustum* frustum) {
  const Vec3 local = room.owner().InverseTransformPoint(eye);
  bool seen = InBox(local, room.center, room.size);
  for (const Room::Box& b : room.seen_from) seen = seen || InBox(local, b.center, b.size);
  if (!seen) return false;
  // In a blind box the room shows only through an opening of one holding the eye.
  bool blind = false, through_opening = false;
  for (const Room::Blind& b : room.hidden_from) {
    if (!InBox(local, b.box.center, b.box.size)) continue;
    if (!b.opening) return false;
    blind = true;
    Vec3 lo, hi;
    WorldBounds(room.owner(), *b.opening, lo, hi);
    through_opening = through_opening || !frustum || frustum->Touches(lo, hi);
  }
  return !blind || through_opening;
}

bool InView(MeshRenderer& r, const Camera& cam, const Frustum& frustum, Vec3 eye) {
  if (!r.active() || !r.mesh) return false;
  Vec3 lo, hi;
  r.CullBounds(lo, hi);
  Vec3 center = (lo + hi) * 0.5f;
  r.camera_distance = glm::distance(center, eye);
  // Limits count to the nearest point of the box: a chunk of scenery stays while any of it is near.
  float nearest = glm::distance(glm::clamp(eye, lo, hi), eye);
  int layer = r.owner().layer();
  float limit = layer >= 0 && layer < kLayerCount ? layer_distances[layer] : 0.f;
  if (limit > 0 && nearest > limit) return false;
  if (nearest > cam.far_plane) return false;
  if (!frustum.Touches(lo, hi)) return false;
  if (const Room* room = RoomOf(r); room && !RoomSeen(*room, eye, &frustum)) return false;
  return true;
}

}  // namespace

Frustum::Frustum(const Mat4& vp) {
  Mat4 t = glm::transpose(vp);
  for (int i = 0; i < 3; i++) {
    planes[i * 2] = t[3] + t[i];
    planes[i * 2 + 1] = t[3] - t[i];
  }
}

bool Frustum::Touches(Vec3 lo, Vec3 hi) const {
  for (auto& p : planes) {
    // The box corner furthest along the plane's normal.
    Vec3 far_corner(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
    if (glm::dot(Vec3(p), far_corner) + p.w < 0) return false;
  }
  return true;
}

void SetLayerCullDistance(int layer, float metres) {
  if (layer >= 0 && layer < kLayerCount) layer_distances[layer] = std::max(0.f, metres);
}
float LayerCullDistance(int layer) {
  return layer >= 0 && layer < kLayerCount ? layer_distances[layer] : 0.f;
}

Room::Room() { ++rooms_generation; }
Room::~Room() { ++rooms_generation; }

void Room::Load(const Props& p) {
  center = p.GetVec3("center", center);
  size = p.GetVec3("size", size);
  auto box = [](const Props& b) { return Box{b.GetVec3("center"), b.GetVec3("size", Vec3(1))}; };
  seen_from.clear();
  const Props boxes = p["seen_from"];
  for (size_t i = 0; boxes.IsArray() && i < boxes.size(); i++) seen_from.push_back(box(boxes[i]));
  hidden_from.clear();
  const Props blind = p["hidden_from"];
  for (size_t i = 0; blind.IsArray() && i < blind.size(); i++) {
    Blind b{box(blind[i]), std::nullopt};
    if (blind[i].Has("opening")) b.opening = box(blind[i]["opening"]);
    hidden_from.push_back(b);
  }
}

bool Room::Contains(Vec3 world_point) const {
  return InBox(owner().InverseTransformPoint(world_point), center, size);
}

bool Room::SeenFrom(Vec3 world_point) const { return RoomSeen(*this, world_point, nullptr); }

void RunVisibility() {
  pass++;
  Ref<Camera> cam = Camera::Main();
  bool can_see = cam && !cam->Degenerate();
  Mat4 vp = can_see ? cam->ViewProjection() : Mat4(0);
  Frustum frustum(vp);
  Vec3 eye = can_see ? cam->owner().position() : Vec3(0);
  // Decide first, then tell: handlers may create or destroy renderers.
  std::vector<Ref<MeshRenderer>> newly_visible;
  FrameStats& stats = MutableStats();
  stats.visible_renderers = stats.culled_renderers = 0;
  for (auto& ref : All<MeshRenderer>().Live()) {
    MeshRenderer& r = *ref;
    bool v = can_see && InView(r, *cam, frustum, eye);
    (v ? stats.visible_renderers : stats.culled_renderers)++;
    bool was = r.visible();
    r.set_visible(v);
    if (v) {
      if (!was)
        newly_visible.push_back(ref);
      else
        seen[ref.id()].frame = pass;
    }
  }
  // What was visible and is not now (or is gone) hears it before the newcomers do.
  std::vector<Seen> lost;
  for (auto it = seen.begin(); it != seen.end();)
    if (it->second.frame != pass) {
      lost.push_back(std::move(it->second));
      it = seen.erase(it);
    } else {
      ++it;
    }
  for (auto& s : lost) BecameInvisible(s);
  for (auto& ref : newly_visible) {
    if (!ref) continue;
    Seen& s = seen[ref.id()];
    s.frame = pass;
    BecameVisible(*ref, s);
  }
}

}  // namespace engine::render
