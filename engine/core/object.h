// Scene objects: a name, an active flag, a layer, a transform and components, in a tree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

class Object final : public Entity {
 public:
  // Use engine::CreateObject; objects are owned by the world, never by their creator.
  explicit Object(std::string name);
  ~Object() override;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void set_layer(int layer);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }

  bool active_self() const { return active_; }
  // Active itself and every ancestor too: what "shown" means for finding, drawing and input.
  bool active_in_hierarchy() const;
  void SetActive(bool active);

  // ---- Transform. Local values are relative to the parent; world values are derived.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Vec3 local_euler() const;
  void set_local_position(Vec3 p);
  void set_local_rotation(Quat q);
  void set_local_euler(Vec3 degrees);
  void set_local_scale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler() const;
  Vec3 lossy_scale() const;
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  void set_euler(Vec3 degrees);

  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 forward() const;  // world +z of this object
  Vec3 right() const;
  Vec3 up() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;
  void LookAt(Vec3 world_target, Vec3 up = {0, 1, 0});
  void Translate(Vec3 delta, bool world_space = false);
  void Rotate(Vec3 euler_degrees, bool world_space = false);

  // Bumped on every write to this object's own transform. Ancestors' writes do not bump it; use
  // world_version() to know whether the world pose may have changed.
  uint64_t transform_version() const { return transform_version_; }
  uint64_t world_version() const;

  // Internal to the engine: a watched object is listed by TakeWatchedChanges() whenever its world
  // pose or its layer may have changed, so that a system can leave its still objects alone.
  void Watch() { watched_ = true; }

  // ---- Tree
  Ref<Object> parent() const { return parent_; }
  // Re-parenting keeps the world pose and scale unless keep_world is false. A null parent makes it a root.
  void SetParent(Ref<Object> parent, bool keep_world = true);
  const std::vector<Ref<Object>>& children() const { return children_; }
  int child_count() const { return int(children_.size()); }
  Ref<Object> child(int i) const;
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // A child look-up by relative path ("a/b/c"); it sees hidden objects. Empty path names this object.
  Ref<Object> Find(std::string_view path) const;
  // Path from the root, "/GameRoot/Player".
  std::string path() const;

  // ---- Components
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return Ref<T>(raw);
  }
  template <class T>
  Ref<T> Get() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && p->alive()) return Ref<T>(p);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> out;
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && p->alive()) out.emplace_back(p);
    return out;
  }
  // Depth-first, this object first; hidden ones only when asked.
  template <class T>
  Ref<T> GetInChildren(bool include_hidden = false) const {
    Ref<T> found;
    Walk(
        [&](const Object& o) {
          if (!found) found = o.Get<T>();
          return !found;
        },
        include_hidden);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool include_hidden = false) const {
    std::vector<Ref<T>> out;
    Walk(
        [&](const Object& o) {
          for (auto& c : o.GetAll<T>()) out.push_back(c);
          return true;
        },
        include_hidden);
    return out;
  }
  template <class T>
  Ref<T> GetInParent() const {
    for (const Object* o = this; o; o = o->parent_.get_or_null())
      if (auto c = o->Get<T>()) return c;
    return {};
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants depth-first; the visitor returns false to stop.
  // Returns false when stopped.
  bool Walk(const std::function<bool(const Object&)>& visit, bool include_hidden = true) const;

  // Internal to the engine: the world frees objects through these.
  void AttachComponent(std::unique_ptr<Component> c);
  void DetachChild(Object* child);
  void MarkDestroyed();
  void PropagateActive(bool was_active);
  std::vector<std::unique_ptr<Component>>& mutable_components() { return components_; }

 private:
  void BumpTransform();
  void MarkWorldDirty();
  void ReportChange();

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};
  uint64_t transform_version_ = 1;
  // Answers remembered from the ancestors (see active_in_hierarchy and world_version).
  mutable bool active_seen_ = false;
  mutable uint64_t active_seen_at_ = 0, world_version_ = 0;
  // Set when this object or an ancestor moved since world_version_ was worked out. A dirty object's
  // descendants are all dirty too, so marking stops at the first one already marked, and scenery that
  // never moves answers without walking its ancestors.
  mutable bool world_dirty_ = true;
  bool watched_ = false;
  Ref<Object> parent_;
  std::vector<Ref<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- The world: every object lives here until it is destroyed.

// A new active root object (or a child of parent).
Ref<Object> CreateObject(std::string name, Ref<Object> parent = {});
// At the end of the frame; callbacks of the frame still see it alive. Destroying nothing is harmless.
void Destroy(Ref<Object> o);
// At once, also from the object's own handler: Refs turn false now, memory goes at the end of the frame.
void DestroyNow(Ref<Object> o);
void Destroy(Ref<Component> c);
void DestroyNow(Ref<Component> c);
// Root objects in creation order.
std::vector<Ref<Object>> Roots();
// Whether o is root itself or lies anywhere below it; false when either is null.
bool IsWithin(const Object* o, const Object* root);
inline bool IsWithin(const Ref<Object>& o, const Ref<Object>& root) {
  return IsWithin(o.get_or_null(), root.get_or_null());
}

// A bare name or relative path finds shown objects only, starting anywhere (depth-first over the roots
// in order); a path with a leading "/" starts at the root and reaches hidden ones. Paths may hold blanks
// and dots and end in "/".
Ref<Object> Find(std::string_view path);
// Every shown object whose name is exactly `name`, in deterministic depth-first order.
std::vector<Ref<Object>> FindAll(std::string_view name);
// Every live component of type T on shown objects (or all objects when include_hidden).
template <class T>
std::vector<Ref<T>> FindComponents(bool include_hidden = false) {
  std::vector<Ref<T>> out;
  for (auto& r : Roots())
    if (r && (include_hidden || r->active_self()))
      for (auto& c : r->GetAllInChildren<T>(include_hidden)) out.push_back(c);
  return out;
}

// While a batch is open (a scene or template being built), "created" handlers wait; closing the
// outermost batch runs them in creation order, so every handler sees the whole new tree.
void BeginCreationBatch();
void EndCreationBatch();

// Frees what was destroyed; the frame loop calls it once, in its destruction phase.
void FlushDestroyed();
// Destroys every object (a scene change); templates and other assets survive.
void DestroyAllObjects();
size_t LiveObjectCount();
// Changes whenever an object is shown, hidden, re-parented, reordered among its siblings or destroyed.
uint64_t HierarchyVersion();
// Changes whenever any object's local position, rotation or scale is set.
uint64_t TransformVersion();
// The watched objects (see Object::Watch) whose world pose or layer may have changed since the last
// call, repeats possible; nullopt when more piled up than are worth listing: then any may have.
std::optional<std::vector<Ref<Object>>> TakeWatchedChanges();
// Components attached and not yet freed.
size_t ComponentCount();

}  // namespace engine
