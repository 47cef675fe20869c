/*
 * Keeps a list of the asides created and works out which are shown and what pixels they cover.
 * ShownAsideObjects drops destroyed entries and filters the rest; ShownAsides then walks each
 * object's tree to join its rectangles into one.
 */
#include "engine/ui/aside.h"

#include <algorithm>
#include <optional>

#include "engine/ui/rect.h"

namespace engine::ui {
namespace {

std::vector<Ref<Aside>>& Registry() {
  static std::vector<Ref<Aside>> all;
  return all;
}

void Grow(std::optional<render::PixelRect>& bounds, const render::PixelRect& r) {
  // Empty rectangles must not stretch the union. Joining x, y, w, h of 10, 10, 20, 20 with 40, 5,
  // 10, 10 gives 10, 5, 40, 25.
  if (r.w <= 0 || r.h <= 0) return;
  if (!bounds) {
    bounds = r;
    return;
  }
  const float x0 = std::min(bounds->x, r.x), y0 = std::min(bounds->y, r.y);
  const float x1 = std::max(bounds->x + bounds->w, r.x + r.w),
              y1 = std::max(bounds->y + bounds->h, r.y + r.h);
  bounds = render::PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// A panel's own rectangle is its extent (rows scrolled out of it do not count); a row of buttons has
// none, and its shown parts together make it.
void Bounds(const Object& o, std::optional<render::PixelRect>& bounds) {
  if (!o.active_self()) return;
  if (const Ref<RectTransform> rect = o.Get<RectTransform>()) return Grow(bounds, rect->pixel_rect());
  for (const Ref<Object>& child : o.children())
    if (child) Bounds(*child, bounds);
}

}  // namespace

void Aside::OnCreated() { Registry().emplace_back(this); }

std::vector<const Object*> ShownAsideObjects() {
  auto& all = Registry();
  std::erase_if(all, [](const Ref<Aside>& a) { return !a; });
  // These are plain pointers, so use them before anything can destroy the objects.
  std::vector<const Object*> shown;
  for (const Ref<Aside>& a : all)
    if (a->enabled() && a->owner().active_in_hierarchy()) shown.push_back(&a->owner());
  return shown;
}

std::vector<render::PixelRect> ShownAsides() {
  std::vector<render::PixelRect> shown;
  for (const Object* o : ShownAsideObjects()) {
    std::optional<render::PixelRect> bounds;
    Bounds(*o, bounds);
    if (bounds) shown.push_back(*bounds);
  }
  return shown;
}

}  // namespace engine::ui
