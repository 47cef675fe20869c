#include "engine/ui/drag_area.h"

#include "engine/core/time.h"

namespace engine::ui {

void DragArea::Load(const Props& p) { interactable = p.Bool("interactable", interactable); }

Vec2 DragArea::delta_pixels() const { return frame_ == time::FrameCount() ? delta_pixels_ : Vec2(0); }

Vec2 DragArea::delta() const {
  Vec2 px = delta_pixels();
  return {px.x / px_per_unit_, -px.y / px_per_unit_};
}

void DragArea::OnPointerDown(const PointerEvent& e) {
  px_per_unit_ = e.px_per_unit;
  delta_pixels_ = Vec2(0);
}

void DragArea::OnPointerDrag(const PointerEvent& e) {
  if (!interactable) return;
  // Several events in one frame add up; the first of a new frame starts afresh.
  if (frame_ != time::FrameCount()) delta_pixels_ = Vec2(0);
  frame_ = time::FrameCount();
  delta_pixels_ += e.delta_pixels;
  px_per_unit_ = e.px_per_unit;
}

void DragArea::OnPointerUp(const PointerEvent&, bool) { delta_pixels_ = Vec2(0); }

}  // namespace engine::ui
