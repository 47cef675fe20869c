// A horizontal bar with a value between min_value and max_value (a gauge, a volume). A disabled slider
// still draws, greyed: gauges are sliders nobody drags.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/props.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

class Slider : public Interactive {
 public:
  std::string type_name() const override { return "Slider"; }
  // "value", "min", "max", "whole_numbers", "interactable", "handle", "background", "fill",
  // "handle_color".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;

  float min_value = 0, max_value = 1;
  bool whole_numbers = false;
  bool show_handle = true;
  Color background{0.35f, 0.3f, 0.28f, 0.85f};
  Color fill{0.99f, 0.54f, 0.3f, 1};
  Color handle_color{1, 1, 1, 1};  // the knob's face, inside its white rim

  float value() const { return value_; }
  void set_value(float v);  // clamped; listeners hear a change
  float normalized() const;
  void OnChange(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

  bool captures_drag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

 private:
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine::ui
