// A vertical list that clips to its viewport and leaves out rows wholly outside it (a list of 411 rows
// shapes only the dozen on screen). It scrolls by dragging anywhere on it, which never clicks the row
// under the finger, and by the wheel. The viewport is the child "Viewport" (or the view itself), the
// content the viewport's child "Content" (or its first child); the content's top sits at the
// viewport's top when the scroll is 0.
#pragma once

#include "engine/core/props.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

class ScrollView : public Interactive {
 public:
  std::string type_name() const override { return "ScrollView"; }
  // "wheel_step".
  void Load(const Props& p);

  float wheel_step = 40;  // canvas units a notch

  Ref<Object> viewport() const;
  Ref<Object> content() const;
  // Canvas units the content has moved up, 0 (top) to max_scroll().
  float scroll() const { return scroll_; }
  void set_scroll(float s);
  float max_scroll() const { return max_scroll_; }

  bool takes_drag() const override { return true; }
  bool takes_wheel() const override { return true; }
  void OnPointerDrag(const PointerEvent& e) override;
  void OnWheel(float notches) override;

  // Internal to the layout: the extent it found this frame.
  void SetExtent(float content_height, float viewport_height);

 private:
  float scroll_ = 0;
  float max_scroll_ = 0;
  bool extent_known_ = false;  // until the first layout, a scroll asked for is kept as it is
};

}  // namespace engine::ui
