/*
 * Small helpers that move, scale, measure and texture objects, most of them doing nothing when
 * given an empty handle. The single-axis setters go through SetLocal, while GetRenderer and
 * GetCollider share one two-level search. The size getters build on GetRenderer, so they measure
 * whatever renderer that search meets first.
 */
#include "game/shell/placement.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace Com {
namespace {

// Reads the whole position, replaces one component (0 is x, 1 is y, 2 is z) and writes it back,
// which is what keeps the other two axes.
void SetLocal(const engine::Ref<engine::Object>& m, int axis, float v) {
  if (!m) return;
  engine::Vec3 p = m->local_position();
  p[axis] = v;
  m->set_local_position(p);
}

// m itself, then each child and that child's own children, in child order; no deeper.
template <class T>
engine::Ref<T> FirstWithinTwoLevels(const engine::Ref<engine::Object>& m) {
  if (!m) return {};
  if (auto c = m->Get<T>()) return c;
  for (const engine::Ref<engine::Object>& child : m->children()) {
    if (!child) continue;
    // A child's own children are searched before its next sibling, so a grandchild under the first
    // child wins over the second child.
    if (auto c = child->Get<T>()) return c;
    for (const engine::Ref<engine::Object>& grandchild : child->children())
      if (grandchild)
        if (auto c = grandchild->Get<T>()) return c;
  }
  return {};
}

// The size of the world bounds along one axis.
float BoundsSize(const engine::Ref<engine::Object>& m, int axis) {
  // Only one renderer is measured: for an object built of several meshes this is the size of that
  // part, not of the whole.
  engine::Ref<engine::render::MeshRenderer> r = GetRenderer(m);
  // The fallback is 1, not 0, so the result alone cannot tell a mesh one unit wide from no mesh.
  if (!r) return 1;
  engine::Vec3 lo, hi;
  r->WorldBounds(lo, hi);
  return hi[axis] - lo[axis];
}

}  // namespace

void PosX(engine::Ref<engine::Object> m, float x0) { SetLocal(m, 0, x0); }
void PosY(engine::Ref<engine::Object> m, float y0) { SetLocal(m, 1, y0); }
void PosZ(engine::Ref<engine::Object> m, float z0) { SetLocal(m, 2, z0); }

void PosXY(engine::Ref<engine::Object> m, float x0, float y0) {
  if (m) m->set_local_position({x0, y0, m->local_position().z});
}

void PosXYZ(engine::Ref<engine::Object> m, float x0, float y0, float z0) {
  if (m) m->set_local_position({x0, y0, z0});
}

void PosXY_UI(engine::Ref<engine::ui::Text> m, float x0, float y0) {
  if (m) m->owner().set_local_position({x0, y0, 0});
}

void XY2(engine::Ref<engine::Object> g, float x, float y) {
  // Unlike PosXY, this resets z to 0.
  if (g) g->set_local_position({x, y, 0});
}

void SC(engine::Ref<engine::Object> m, float scale) {
  if (m) m->set_local_scale(engine::Vec3(scale));
}

engine::Ref<engine::render::MeshRenderer> GetRenderer(engine::Ref<engine::Object> m) {
  return FirstWithinTwoLevels<engine::render::MeshRenderer>(m);
}

engine::Ref<engine::Collider> GetCollider(engine::Ref<engine::Object> m) {
  return FirstWithinTwoLevels<engine::Collider>(m);
}

float GetW(engine::Ref<engine::Object> m) { return BoundsSize(m, 0); }
float GetH(engine::Ref<engine::Object> m) { return BoundsSize(m, 1); }
float GetZ(engine::Ref<engine::Object> m) { return BoundsSize(m, 2); }

engine::Ref<engine::ui::Image> SetTexture(engine::Ref<engine::Object> m, std::string_view resourceName,
                                          engine::Ref<engine::ui::Image> img0) {
  engine::Ref<engine::ui::Image> img = img0;
  // m is consulted only when img0 is empty, and may gain a new image component here. With neither
  // given, the result is empty.
  if (!img && m) {
    img = m->Get<engine::ui::Image>();
    if (!img) img = m->Add<engine::ui::Image>();
  }
  if (img) img->SetTexture(resourceName);
  return img;
}

}  // namespace Com
