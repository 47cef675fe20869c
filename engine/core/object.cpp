#include "engine/core/object.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/component.h"
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct World {
  // Ownership of every object until it is freed at the end of a frame.
  std::unordered_map<uint32_t, std::unique_ptr<Object>> owned;
  std::vector<Ref<Object>> roots;
  std::vector<Ref<Object>> destroy_at_end;
  std::vector<Ref<Component>> destroy_components_at_end;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::vector<std::unique_ptr<Component>> component_graveyard;
  std::vector<Ref<Component>> all_components;
  std::vector<Ref<Component>> pending_start;
  // Created handlers that wait: for the creation batch to end, and for their object to be shown.
  // Apart, so that ending a batch does not walk every hidden component in the world (the quest list
  // alone hides thousands).
  std::vector<Ref<Component>> pending_created;
  std::vector<Ref<Component>> hidden_created;
  int batch_depth = 0;
  uint64_t transform_counter = 1;
  // Bumped whenever an object is shown, hidden, re-parented or destroyed: what an object remembers of
  // its ancestors holds until then.
  uint64_t hierarchy_counter = 1;
  // Whether anything died since the last sweep: the sweep visits every object, so quiet frames skip it.
  bool dead_unswept = false;
  uint64_t component_list_epoch = 1;
  // Watched objects that changed since the physics sync last asked; when nobody asks (a paused world
  // takes no steps), the list stops growing and says only that it overflowed.
  std::vector<Ref<Object>> watched_changes;
  bool watched_overflow = false;
};

// More changed objects than this in one step are not worth listing: every one may as well be looked at.
constexpr size_t kMaxWatchedChanges = 4096;

// Never destroyed: at exit, components must not run their destructors against services (the
// renderer, the audio device) whose statics are already gone.
World& W() {
  static World* w = new World;
  return *w;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

Ref<Object> ChildNamed(const Object& o, std::string_view name) {
  for (auto& c : o.children())
    if (c && c->name() == name) return c;
  return {};
}

// Follows parts from o, seeing hidden children; null when a step is missing.
Ref<Object> Follow(Ref<Object> o, const std::vector<std::string_view>& parts, size_t from) {
  for (size_t i = from; i < parts.size() && o; ++i) o = ChildNamed(*o, parts[i]);
  return o;
}

void GuardedCall(Component& c, const char* what, void (Component::*fn)()) {
  Guard(fmt::format("{} of {} on {}", what, c.type_name(), c.object() ? c.object()->name() : "?"),
        [&] { (c.*fn)(); });
}

void DestroyComponentNow(Component& c) {
  if (!c.alive()) return;
  if (c.created()) GuardedCall(c, "destroy handler", &Component::OnDestroy);
  c.MarkDestroyed();
  W().dead_unswept = true;
}

void DestroyTreeNow(Object& o) {
  if (!o.alive()) return;
  // Children first, so a parent's handler never finds half-dead children behind it.
  auto children = o.children();
  for (auto& c : children)
    if (auto* p = c.get_or_null()) DestroyTreeNow(*p);
  for (auto& c : o.components())
    if (c->alive()) DestroyComponentNow(*c);
  o.MarkDestroyed();
  W().dead_unswept = true;
}

Vec3 SafeDivide(Vec3 a, Vec3 b) {
  Vec3 r;
  for (int i = 0; i < 3; ++i) r[i] = b[i] != 0 ? a[i] / b[i] : 0;
  return r;
}

}  // namespace

namespace detail {
std::vector<Ref<Component>>& AllComponents() { return W().all_components; }
std::vector<Ref<Component>>& PendingStart() { return W().pending_start; }
uint64_t ComponentListEpoch() { return W().component_list_epoch; }

void RunCreated(Component& c) {
  if (c.created() || !c.alive()) return;
  if (W().batch_depth > 0) {
    W().pending_created.push_back(Ref<Component>(&c));
    return;
  }
  if (!c.object() || !c.object()->active_in_hierarchy()) {
    W().hidden_created.push_back(Ref<Component>(&c));
    return;
  }
  c.mark_created();
  GuardedCall(c, "created handler", &Component::OnCreated);
  if (c.alive() && c.enabled() && c.object() && c.object()->active_in_hierarchy())
    GuardedCall(c, "enable handler", &Component::OnEnable);
}

void CompactComponentLists() {
  auto dead = [](const Ref<Component>& r) { return !r; };
  auto& w = W();
  ++w.component_list_epoch;
  std::erase_if(w.all_components, dead);
  std::erase_if(w.pending_start, dead);
  std::erase_if(w.pending_created, dead);
  std::erase_if(w.hidden_created, [](const Ref<Component>& r) { return !r || r->created(); });
}
}  // namespace detail

// ---- Object

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

// Physics and culling ask this of thousands of objects a step: each object remembers its answer, and
// its ancestors theirs, until the tree changes.
bool Object::active_in_hierarchy() const {
  uint64_t now = W().hierarchy_counter;
  if (active_seen_at_ != now) {
    const Object* p = parent_.get_or_null();
    active_seen_ = active_ && (!p || p->active_in_hierarchy());
    active_seen_at_ = now;
  }
  return active_seen_ && alive();
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  bool was = active_in_hierarchy();
  active_ = active;
  W().hierarchy_counter++;
  PropagateActive(was);
}

void Object::PropagateActive(bool was_active) {
  bool now = active_in_hierarchy();
  if (was_active == now) return;
  // Components below change state with this object; children that are hidden themselves do not.
  // A disabled component shown here still gets its created handler, from the waiting list below.
  bool woke_disabled = false;
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o != this && !o->active_) continue;
    for (auto& c : o->components_) {
      if (!c->alive()) continue;
      if (!c->enabled()) {
        woke_disabled |= now && !c->created();
        continue;
      }
      if (now && !c->created()) {
        detail::RunCreated(*c);
        continue;
      }
      if (c->created())
        GuardedCall(*c, now ? "enable handler" : "disable handler",
                    now ? &Component::OnEnable : &Component::OnDisable);
    }
    for (auto& ch : o->children_)
      if (auto* p = ch.get_or_null()) stack.push_back(p);
  }
  if (now && woke_disabled) {
    // Created handlers that waited for their object to be shown, in the order they were asked for;
    // the enabled ones below this object ran in the walk.
    auto& w = W();
    auto waiting = std::move(w.hidden_created);
    w.hidden_created.clear();
    waiting.insert(waiting.end(), w.pending_created.begin(), w.pending_created.end());
    w.pending_created.clear();
    for (auto& c : waiting)
      if (auto* p = c.get_or_null()) detail::RunCreated(*p);
  }
}

Vec3 Object::local_euler() const { return QuatToEuler(local_rotation_); }
void Object::BumpTransform() {
  transform_version_ = ++W().transform_counter;
  MarkWorldDirty();
}

void Object::ReportChange() {
  auto& w = W();
  if (w.watched_changes.size() < kMaxWatchedChanges)
    w.watched_changes.emplace_back(this);
  else
    w.watched_overflow = true;
}

void Object::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  if (watched_) ReportChange();
}

// A watched object is reported as it turns dirty; one dirty already was reported then (and its
// descendants are dirty too).
void Object::MarkWorldDirty() {
  if (world_dirty_) return;
  world_dirty_ = true;
  if (watched_) ReportChange();
  for (const Ref<Object>& ch : children_)
    if (Object* c = ch.get_or_null()) c->MarkWorldDirty();
}

void Object::set_local_position(Vec3 p) {
  local_position_ = p;
  BumpTransform();
}
void Object::set_local_rotation(Quat q) {
  local_rotation_ = SafeNormalize(q);
  BumpTransform();
}
void Object::set_local_euler(Vec3 degrees) { set_local_rotation(EulerToQuat(degrees)); }
void Object::set_local_scale(Vec3 s) {
  local_scale_ = s;
  BumpTransform();
}

Mat4 Object::local_matrix() const {
  Mat4 m = glm::mat4_cast(local_rotation_);
  m[0] *= local_scale_.x;
  m[1] *= local_scale_.y;
  m[2] *= local_scale_.z;
  m[3] = Vec4(local_position_, 1);
  return m;
}

Mat4 Object::world_matrix() const {
  Mat4 m = local_matrix();
  for (const Object* p = parent_.get_or_null(); p; p = p->parent_.get_or_null()) m = p->local_matrix() * m;
  return m;
}

// Remembered until this object or an ancestor moves, so siblings share their ancestors' walk.
uint64_t Object::world_version() const {
  if (world_dirty_) {
    const Object* p = parent_.get_or_null();
    world_version_ = std::max(transform_version_, p ? p->world_version() : 0);
    world_dirty_ = false;
  }
  return world_version_;
}

Vec3 Object::position() const {
  const Object* p = parent_.get_or_null();
  return p ? Vec3(p->world_matrix() * Vec4(local_position_, 1)) : local_position_;
}

Quat Object::rotation() const {
  Quat q = local_rotation_;
  for (const Object* p = parent_.get_or_null(); p; p = p->parent_.get_or_null()) q = p->local_rotation_ * q;
  return SafeNormalize(q);
}

Vec3 Object::euler() const { return QuatToEuler(rotation()); }

Vec3 Object::lossy_scale() const {
  Vec3 s = local_scale_;
  for (const Object* p = parent_.get_or_null(); p; p = p->parent_.get_or_null()) s *= p->local_scale_;
  return s;
}

void Object::set_position(Vec3 p) {
  const Object* parent = parent_.get_or_null();
  set_local_position(parent ? parent->InverseTransformPoint(p) : p);
}

void Object::set_rotation(Quat q) {
  const Object* parent = parent_.get_or_null();
  set_local_rotation(parent ? glm::inverse(parent->rotation()) * q : q);
}

void Object::set_euler(Vec3 degrees) { set_rotation(EulerToQuat(degrees)); }

Vec3 Object::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Object::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Object::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Object::TransformPoint(Vec3 local) const { return Vec3(world_matrix() * Vec4(local, 1)); }
Vec3 Object::TransformDirection(Vec3 local) const { return rotation() * local; }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undo translation, rotation and scale separately, so a zero scale gives zeros rather than NaN.
  Vec3 local = glm::inverse(rotation()) * (world - position());
  return SafeDivide(local, lossy_scale());
}

void Object::LookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  set_rotation(LookRotation(dir, up));
}

void Object::Translate(Vec3 delta, bool world_space) {
  set_position(position() + (world_space ? delta : rotation() * delta));
}

void Object::Rotate(Vec3 euler_degrees, bool world_space) {
  Quat r = EulerToQuat(euler_degrees);
  if (world_space)
    set_rotation(r * rotation());
  else
    set_local_rotation(local_rotation_ * r);
}

Ref<Object> Object::child(int i) const {
  if (i < 0 || i >= int(children_.size())) return {};
  return children_[size_t(i)];
}

int Object::sibling_index() const {
  const auto& list = parent_ ? parent_->children_ : W().roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get_or_null() == this) return int(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : W().roots;
  auto self =
      std::find_if(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.get_or_null() == this; });
  if (self == list.end()) return;
  Ref<Object> me = *self;
  list.erase(self);
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, me);
  W().hierarchy_counter++;
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Object::SetParent(Ref<Object> parent, bool keep_world) {
  Object* np = parent.get_or_null();
  if (np == parent_.get_or_null()) return;
  for (Object* a = np; a; a = a->parent_.get_or_null())
    if (a == this) return;  // a cycle would lose the subtree
  bool was_active = active_in_hierarchy();
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossy_scale();
  if (Object* old = parent_.get_or_null())
    old->DetachChild(this);
  else
    std::erase_if(W().roots, [&](const Ref<Object>& r) { return r.get_or_null() == this; });
  parent_ = parent;
  W().hierarchy_counter++;
  if (np)
    np->children_.emplace_back(this);
  else
    W().roots.emplace_back(this);
  if (keep_world) {
    local_position_ = np ? np->InverseTransformPoint(wp) : wp;
    local_rotation_ = SafeNormalize(np ? glm::inverse(np->rotation()) * wr : wr);
    local_scale_ = np ? SafeDivide(ws, np->lossy_scale()) : ws;
  }
  BumpTransform();
  PropagateActive(was_active);
}

void Object::DetachChild(Object* child) {
  std::erase_if(children_, [&](const Ref<Object>& r) { return r.get_or_null() == child || !r; });
}

Ref<Object> Object::Find(std::string_view path) const {
  auto parts = SplitPath(path);
  return Follow(Ref<Object>(const_cast<Object*>(this)), parts, 0);
}

std::string Object::path() const {
  std::string p;
  for (const Object* o = this; o; o = o->parent_.get_or_null()) p = "/" + o->name_ + p;
  return p;
}

bool Object::Walk(const std::function<bool(const Object&)>& visit, bool include_hidden) const {
  if (!alive() || (!include_hidden && !active_)) return true;
  if (!visit(*this)) return false;
  auto children = children_;  // a visitor may re-parent
  for (auto& c : children)
    if (auto* p = c.get_or_null())
      if (!p->Walk(visit, include_hidden)) return false;
  return true;
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->Bind(Ref<Object>(this));
  components_.push_back(std::move(c));
  W().all_components.emplace_back(raw);
  W().pending_start.emplace_back(raw);
  detail::RunCreated(*raw);
}

void Object::MarkDestroyed() {
  MarkDead();
  W().hierarchy_counter++;
  if (Object* p = parent_.get_or_null())
    p->DetachChild(this);
  else
    std::erase_if(W().roots, [&](const Ref<Object>& r) { return r.get_or_null() == this || !r; });
}

// ---- Component

bool Component::active() const {
  const Object* o = object_.get_or_null();
  return alive() && enabled_ && o && o->active_in_hierarchy();
}

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  const Object* o = object_.get_or_null();
  if (!created() || !o || !o->active_in_hierarchy()) return;
  GuardedCall(*this, e ? "enable handler" : "disable handler",
              e ? &Component::OnEnable : &Component::OnDisable);
}

// ---- World

Ref<Object> CreateObject(std::string name, Ref<Object> parent) {
  auto owned = std::make_unique<Object>(std::move(name));
  Object* raw = owned.get();
  W().owned.emplace(raw->slot(), std::move(owned));
  W().roots.emplace_back(raw);
  if (parent) raw->SetParent(parent, false);
  return Ref<Object>(raw);
}

void Destroy(Ref<Object> o) {
  if (o) W().destroy_at_end.push_back(o);
}

void DestroyNow(Ref<Object> o) {
  if (auto* p = o.get_or_null()) DestroyTreeNow(*p);
}

void Destroy(Ref<Component> c) {
  if (c) W().destroy_components_at_end.push_back(c);
}

void DestroyNow(Ref<Component> c) {
  if (auto* p = c.get_or_null()) DestroyComponentNow(*p);
}

bool IsWithin(const Object* o, const Object* root) {
  if (!root) return false;
  for (; o; o = o->parent().get_or_null())
    if (o == root) return true;
  return false;
}

std::vector<Ref<Object>> Roots() {
  std::vector<Ref<Object>> out;
  for (auto& r : W().roots)
    if (r) out.push_back(r);
  return out;
}

Ref<Object> Find(std::string_view path) {
  if (path.empty()) return {};
  auto parts = SplitPath(path);
  if (parts.empty()) return {};
  if (path.front() == '/') {
    for (auto& r : Roots())
      if (r->name() == parts[0])
        if (auto found = Follow(r, parts, 1)) return found;
    return {};
  }
  // Anywhere: the first shown object, depth-first over the roots in order, whose name is the first
  // part and from which the rest of the path leads to a shown object.
  Ref<Object> found;
  for (auto& r : Roots()) {
    r->Walk(
        [&](const Object& o) {
          if (o.name() != parts[0]) return true;
          Ref<Object> hit = Follow(Ref<Object>(const_cast<Object*>(&o)), parts, 1);
          if (hit && hit->active_in_hierarchy()) found = hit;
          return !found;
        },
        false);
    if (found) break;
  }
  return found;
}

std::vector<Ref<Object>> FindAll(std::string_view name) {
  std::vector<Ref<Object>> out;
  for (auto& r : Roots())
    r->Walk(
        [&](const Object& o) {
          if (o.name() == name) out.emplace_back(const_cast<Object*>(&o));
          return true;
        },
        false);
  return out;
}

void BeginCreationBatch() { W().batch_depth++; }

void EndCreationBatch() {
  auto& w = W();
  if (w.batch_depth == 0 || --w.batch_depth > 0) return;
  auto waiting = std::move(w.pending_created);
  w.pending_created.clear();
  for (auto& c : waiting)
    if (auto* p = c.get_or_null()) detail::RunCreated(*p);
}

void FlushDestroyed() {
  auto& w = W();
  // Handlers run here may destroy more; loop until nothing is queued.
  while (!w.destroy_at_end.empty() || !w.destroy_components_at_end.empty()) {
    auto objects = std::move(w.destroy_at_end);
    w.destroy_at_end.clear();
    for (auto& o : objects) DestroyNow(o);
    auto comps = std::move(w.destroy_components_at_end);
    w.destroy_components_at_end.clear();
    for (auto& c : comps) DestroyNow(c);
  }
  if (!w.dead_unswept) return;
  w.dead_unswept = false;
  // Free the memory of everything dead: components first, then objects.
  for (auto it = w.owned.begin(); it != w.owned.end();) {
    Object* o = it->second.get();
    if (!o->alive()) {
      w.graveyard.push_back(std::move(it->second));
      it = w.owned.erase(it);
      continue;
    }
    auto& comps = o->mutable_components();
    for (auto& c : comps)
      if (!c->alive()) w.component_graveyard.push_back(std::move(c));
    std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return !c; });
    ++it;
  }
  detail::CompactComponentLists();
  std::erase_if(w.roots, [](const Ref<Object>& r) { return !r; });
  w.component_graveyard.clear();
  w.graveyard.clear();
}

void DestroyAllObjects() {
  for (auto& r : Roots()) DestroyNow(r);
  FlushDestroyed();
}

size_t ComponentCount() { return W().all_components.size(); }

uint64_t HierarchyVersion() { return W().hierarchy_counter; }
uint64_t TransformVersion() { return W().transform_counter; }

std::optional<std::vector<Ref<Object>>> TakeWatchedChanges() {
  auto& w = W();
  std::vector<Ref<Object>> changed = std::move(w.watched_changes);
  w.watched_changes.clear();
  if (!std::exchange(w.watched_overflow, false)) return changed;
  return std::nullopt;
}

size_t LiveObjectCount() {
  size_t n = 0;
  for (auto& [slot, o] : W().owned)
    if (o->alive()) n++;
  return n;
}

}  // namespace engine
