#include "game/home/colour_panel.h"

namespace SliderManager {

void Add(engine::Ref<engine::Object> /*target*/) {
  // TODO: what is missing: the colour panel with its sliders, which colour the accessory's materials
  // live and store the colours for the game scene.
}

}  // namespace SliderManager
