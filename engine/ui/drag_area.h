// A region that reports finger drags (turning the camera). The game reads delta() each frame; it is
// zero on frames without movement and when nothing is held.
#pragma once

#include "engine/core/props.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

class DragArea : public Interactive {
 public:
  std::string type_name() const override { return "DragArea"; }
  void Load(const Props& p);

  bool dragging() const { return pressed(); }
  // Canvas units moved this frame, y up; and the same in window pixels, y down.
  Vec2 delta() const;
  Vec2 delta_pixels() const;

  bool captures_drag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool over_self) override;

 private:
  Vec2 delta_pixels_{0};
  float px_per_unit_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace engine::ui
