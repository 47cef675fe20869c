/*
 * Stores collider settings and tells the physics world when they change. Setters pass the value to
 * Assign and call Touch if it returns true, which bumps the revision and marks the world for
 * another look. Load goes through the same setters with the current value as default, so a missing
 * key changes nothing, except that a mesh is replaced whole. The enable, disable and destroy
 * handlers keep cache_.live in step.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world_internal.h"

namespace engine {

using physics::detail::Assign;

namespace {
float NonNegative(float v) { return v < 0 ? 0 : v; }
}  // namespace

// The derived part does not exist while these two run, so Register and Unregister must not call
// shape(), which is still pure virtual here.
Collider::Collider() { physics::detail::Register(this); }
Collider::~Collider() { physics::detail::Unregister(this); }

// A new shape for a collider of a still object: the world has to look at every collider again.
void Collider::Touch() {
  revision_++;
  physics::detail::MarkReshaped();
}

void Collider::set_center(Vec3 c) {
  if (Assign(center_, c)) Touch();
}

void Collider::set_trigger(bool t) {
  if (Assign(trigger_, t)) Touch();
}

Ref<Rigidbody> Collider::attached_rigidbody() const {
  const Object* o = object().get_or_null();
  return o ? o->GetInParent<Rigidbody>() : Ref<Rigidbody>();
}

void Collider::LoadCommon(const Props& p) {
  set_center(p.GetVec3("center", center_));
  set_trigger(p.Bool("isTrigger", trigger_));
  set_enabled(p.Bool("enabled", enabled()));
}

void Collider::OnEnable() {
  cache_.live = true;
  physics::detail::MarkDirty();
}
void Collider::OnDestroy() {
  cache_.live = false;
  physics::detail::Forget(this);
}
void Collider::OnDisable() {
  cache_.live = false;
  physics::detail::Forget(this);
}

void BoxCollider::set_size(Vec3 s) {
  // Clamped per axis: (-1, 2, 3) is stored as (0, 2, 3).
  if (Assign(size_, glm::max(s, Vec3(0)))) Touch();
}

void BoxCollider::Load(const Props& p) {
  LoadCommon(p);
  set_size(p.GetVec3("size", size_));
}

void SphereCollider::set_radius(float r) {
  if (Assign(radius_, NonNegative(r))) Touch();
}

void SphereCollider::Load(const Props& p) {
  LoadCommon(p);
  set_radius(p.Float("radius", radius_));
}

void CapsuleCollider::set_radius(float r) {
  if (Assign(radius_, NonNegative(r))) Touch();
}

void CapsuleCollider::set_height(float h) {
  if (Assign(height_, NonNegative(h))) Touch();
}

void CapsuleCollider::set_direction(int axis) {
  if (Assign(direction_, std::clamp(axis, int(kX), int(kZ)))) Touch();
}

void CapsuleCollider::Load(const Props& p) {
  LoadCommon(p);
  set_radius(p.Float("radius", radius_));
  set_height(p.Float("height", height_));
  set_direction(p.Int("direction", direction_));
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  Touch();
}

void MeshCollider::Load(const Props& p) {
  LoadCommon(p);
  std::vector<Vec3> verts;
  std::vector<uint32_t> idx;
  // Only whole triples count: seven numbers give two vertices and the last is ignored.
  if (Props v = p["vertices"]; v.valid())
    for (size_t i = 0; i + 2 < v.size(); i += 3)
      verts.emplace_back(float(v[i].AsNumber()), float(v[i + 1].AsNumber()), float(v[i + 2].AsNumber()));
  // Negative numbers become 0 first, since converting a negative double to an unsigned type is
  // undefined.
  if (Props n = p["indices"]; n.valid())
    for (size_t i = 0; i < n.size(); ++i) idx.push_back(uint32_t(std::max(0.0, n[i].AsNumber())));
  SetMesh(std::move(verts), std::move(idx));
}

}  // namespace engine
