// Opacity for a whole subtree: every element under it draws with alpha multiplied. It can also make the
// subtree ignore the pointer (a panel fading out is not pressed again).
#pragma once

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/tween/tween.h"

namespace engine::ui {

class FadeGroup : public Component {
 public:
  std::string type_name() const override { return "FadeGroup"; }
  // "alpha", "interactable", "blocks_raycasts".
  void Load(const Props& p);

  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;

  // A tween of alpha (game time unless the options say otherwise); the later of two wins.
  Tween FadeTo(float to, float seconds, TweenOptions options = {});
};

}  // namespace engine::ui
