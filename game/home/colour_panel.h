// The avatar editor's colour sliders, opened over a colourable accessory.
#pragma once

#include "engine/core/object.h"

namespace SliderManager {

// Opens the colour panel for the accessory target; its close button brings back the header and
// the shop.
void Add(engine::Ref<engine::Object> target);

}  // namespace SliderManager
