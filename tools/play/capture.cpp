#include "tools/play/capture.h"

#include "engine/app/app.h"
#include "engine/render/renderer.h"

namespace play {

// The scripted player has no window; the first picture makes an offscreen context of the run's size.
std::optional<std::string> DrawOffscreen() {
  const auto& options = engine::app::Current();
  if (!engine::render::HasContext() && !engine::render::Init(options.width, options.height, true))
    return "there is no offscreen context to draw with";
  engine::render::DrawFrame();
  return std::nullopt;
}

std::optional<std::string> CaptureFrame(const std::string& png_path) {
  if (auto error = DrawOffscreen()) return error;
  if (!engine::render::Capture(png_path)) return "it could not be written";
  return std::nullopt;
}

}  // namespace play
