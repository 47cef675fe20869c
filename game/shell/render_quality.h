// Adapting the picture to the machine: the 3D view drawn at a share of the window's resolution chosen
// by the stored "quality" (the UI stays sharp), and the UI fitted to windows narrower or wider than 16:9.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"

// On the game camera.
class LowResolutionCamera : public engine::Component {
 public:
  std::string type_name() const override { return "LowResolutionCamera"; }
  void Load(const engine::Props&) {}
  void OnStart() override { UpdateResolution(); }

  // Reads "quality" (3 when absent) and has the renderer draw the 3D view at its share of the window.
  void UpdateResolution();

  // The 3D view's size in pixels, as last set.
  int width = 0, height = 0;

  // Share of the window for a stored quality: 1 half, 2 most, anything else all of it.
  static float Factor(int quality);
};

namespace Com {

inline constexpr float kAspect16x9 = 16.0f / 9.0f;

// Fits the canvases of the current scene to the window's shape: a narrower window lowers the header
// buttons, a wider one lets the canvases follow the height more.
void UpdateUiRate();
// The header buttons' y on a window narrower than 16:9 (d = 16:9 over the window's aspect).
float HeaderYForNarrow(float d);

}  // namespace Com
