// The avatar editor's colour sliders.
#pragma once

#include "engine/core/object.h"

namespace SliderManager {

// Gives every renderer under target0 the colour the player chose for it, where one is stored.
inline void LoadColor(engine::Ref<engine::Object> /*target0*/) {
  // TODO: what is missing: the stored slider colours ("<object>_<material>_r/_g/_b"), which the home
  // scene's colour sliders write.
}

}  // namespace SliderManager
