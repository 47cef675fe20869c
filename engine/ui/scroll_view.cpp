/*
 * Keeps a scroll offset in canvas units and turns drags and wheel notches into changes of it, all
 * through set_scroll and its clamp.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine::ui {

void ScrollView::Load(const Props& p) {
  wheel_step = p.Float("wheel_step", wheel_step);
  raycast_target = p.Bool("raycast", raycast_target);
}

Ref<Object> ScrollView::viewport() const {
  if (auto v = owner().Find("Viewport")) return v;
  return object();
}

Ref<Object> ScrollView::content() const {
  Ref<Object> vp = viewport();
  if (!vp) return {};
  if (auto c = vp->Find("Content")) return c;
  return vp->child_count() ? vp->child(0) : Ref<Object>();
}

void ScrollView::set_scroll(float s) {
  // Before the first layout only the top bounds the scroll. SetExtent cuts it down later: 500
  // asked for becomes 200 once the content is 600 high and the viewport 400.
  scroll_ = extent_known_ ? std::clamp(s, 0.0f, max_scroll_) : std::max(0.0f, s);
}

void ScrollView::SetExtent(float content_height, float viewport_height) {
  max_scroll_ = std::max(0.0f, content_height - viewport_height);
  extent_known_ = true;
  scroll_ = std::clamp(scroll_, 0.0f, max_scroll_);
}

// The content follows the finger: moving it up (negative pixel y) shows rows further down.
void ScrollView::OnPointerDrag(const PointerEvent& e) {
  set_scroll(scroll_ - e.delta_pixels.y / e.px_per_unit);
}

void ScrollView::OnWheel(float notches) { set_scroll(scroll_ - notches * wheel_step); }

}  // namespace engine::ui
