#include "engine/ui/button.h"

#include "engine/core/guard.h"

namespace engine::ui {

void Button::Load(const Props& p) {
  interactable = p.Bool("interactable", interactable);
  raycast_target = p.Bool("raycast", raycast_target);
  Props c = p["colors"];
  if (c.valid()) {
    colors.normal = c.GetColor("normal", colors.normal);
    colors.highlighted = c.GetColor("highlighted", colors.highlighted);
    colors.pressed = c.GetColor("pressed", colors.pressed);
    colors.disabled = c.GetColor("disabled", colors.disabled);
  }
}

void Button::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  // A listener may destroy this button or add listeners: run the ones there were when the click came.
  const auto listeners = listeners_;
  for (const auto& l : listeners) Guard("button click", l);
}

Color Button::StateColor() const {
  if (!interactable) return colors.disabled;
  // Held and slid off, a button looks released: letting go there will not click it.
  if (hovered()) return pressed() ? colors.pressed : colors.highlighted;
  return colors.normal;
}

void Button::OnPointerUp(const PointerEvent&, bool over_self) {
  if (over_self && interactable) Click();
}

}  // namespace engine::ui
