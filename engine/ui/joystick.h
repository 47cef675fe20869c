// The on-screen stick: a press inside its rectangle grabs the knob, which follows the finger up to
// the base's rim; the game reads value() (-1..1 each axis, y up) every frame. Releasing centres it.
#pragma once

#include "engine/core/props.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

class Joystick : public Interactive {
 public:
  std::string type_name() const override { return "Joystick"; }
  // "radius", "dead_zone", "base_color", "knob_color".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;

  float radius = 60;        // canvas units the knob travels
  float dead_zone = 0.08f;  // of the radius
  Color base_color{1, 1, 1, 0.35f};
  Color knob_color{1, 1, 1, 0.8f};

  Vec2 value() const { return value_; }
  bool held() const { return pressed(); }

  bool captures_drag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool over_self) override;
  void OnPointerCancel() override;

 private:
  void Follow(const PointerEvent& e);
  Vec2 value_{0};
  Vec2 knob_units_{0};
};

}  // namespace engine::ui
