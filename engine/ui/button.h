// A button: listeners add up (binding twice calls both), a click needs press and release over it
// through the real hit test, and its image shows the normal, hover, pressed and disabled colours.
// A listener may destroy the button's own dialog: the list is copied before it is called.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/props.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

struct ButtonColors {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Interactive {
 public:
  std::string type_name() const override { return "Button"; }
  // "interactable", "colors": {"normal", "highlighted", "pressed", "disabled"}.
  void Load(const Props& p);

  ButtonColors colors;

  void AddListener(std::function<void()> listener);
  void RemoveAllListeners();
  size_t listener_count() const { return listeners_.size(); }
  // Calls every listener as a click would, each one guarded.
  void Click();

  // The colour for the image on this object.
  Color StateColor() const;

  void OnPointerUp(const PointerEvent&, bool over_self) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine::ui
