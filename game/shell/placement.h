// Placing and measuring scene objects and UI rectangles, and images into UI elements.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Collider;
namespace render {
class MeshRenderer;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Com {

// Local positions; each keeps the axes it does not name.
void PosX(engine::Ref<engine::Object> m, float x0);
void PosY(engine::Ref<engine::Object> m, float y0);
void PosZ(engine::Ref<engine::Object> m, float z0);
void PosXY(engine::Ref<engine::Object> m, float x0, float y0);
void PosXYZ(engine::Ref<engine::Object> m, float x0, float y0, float z0);
// A UI rectangle's local position (x, y, 0).
void PosXY_UI(engine::Ref<engine::ui::Text> m, float x0, float y0);
void XY2(engine::Ref<engine::Object> g, float x, float y);
void SC(engine::Ref<engine::Object> m, float scale);

// The first renderer on m, then on each child and that child's children: two levels, no deeper.
engine::Ref<engine::render::MeshRenderer> GetRenderer(engine::Ref<engine::Object> m);
// The same search for a collider.
engine::Ref<engine::Collider> GetCollider(engine::Ref<engine::Object> m);
// The world bounds' size along x, y and z of GetRenderer's renderer; 1 without one.
float GetW(engine::Ref<engine::Object> m);
float GetH(engine::Ref<engine::Object> m);
float GetZ(engine::Ref<engine::Object> m);

// The picture at resourceName over the whole of img0 (or m's image, added when it has none).
engine::Ref<engine::ui::Image> SetTexture(engine::Ref<engine::Object> m, std::string_view resourceName,
                                          engine::Ref<engine::ui::Image> img0 = {});

}  // namespace Com
