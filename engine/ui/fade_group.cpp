/*
 * Loads a subtree's fade settings and animates its alpha with a tween.
 */
#include "engine/ui/fade_group.h"

namespace engine::ui {

void FadeGroup::Load(const Props& p) {
  alpha = p.Float("alpha", alpha);
  interactable = p.Bool("interactable", interactable);
  blocks_raycasts = p.Bool("blocks_raycasts", blocks_raycasts);
}

Tween FadeGroup::FadeTo(float to, float seconds, TweenOptions options) {
  Ref<FadeGroup> self(this);
  // The tween carries a Vec4, so alpha travels in x. Both callbacks test self, as the group may go
  // before the tween ends.
  return Value(
      object(), "ui.fade_group.alpha", [self] { return Vec4(self ? self->alpha : 0); },
      [self](Vec4 v) {
        if (self) self->alpha = v.x;
      },
      Vec4(to), seconds, std::move(options));
}

}  // namespace engine::ui
