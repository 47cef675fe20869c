// A UI element that answers the pointer. The UI finds the topmost raycast target under the pointer and
// hands the press to the nearest interactive element at or above it. A drag that goes past a few
// pixels moves to an element that takes drags (a scroll view), and the press is cancelled: a row of a
// scroll list is not clicked by scrolling it.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

struct PointerEvent {
  Vec2 pixel{0};           // window pixels, origin top-left
  Vec2 delta_pixels{0};    // moved since the last event
  float px_per_unit = 1;   // of the element that gets it
  render::PixelRect rect;  // the element's rectangle, window pixels
};

class Interactive : public Graphic {
 public:
  bool interactable = true;

  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }

  // A drag past the threshold inside this element moves here, cancelling the press below it.
  virtual bool takes_drag() const { return false; }
  // Keeps the press while the pointer drags (a slider, a stick) instead of handing it to a scroll view.
  virtual bool captures_drag() const { return false; }
  virtual bool takes_wheel() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  // over_self: the pointer was released over this element (a click).
  virtual void OnPointerUp(const PointerEvent&, bool /*over_self*/) {}
  virtual void OnPointerCancel() {}
  virtual void OnWheel(float /*notches*/) {}

  // Internal to the UI's pointer handling.
  void set_hovered(bool h) { hovered_ = h; }
  void set_pressed(bool p) { pressed_ = p; }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine::ui
