// Draws the frame as the player would see it, into a PNG.
#pragma once

#include <optional>
#include <string>

namespace play {

// Empty on success; otherwise why there is no picture.
std::optional<std::string> CaptureFrame(const std::string& png_path);
// Draws the frame offscreen without keeping it, so that texts are laid out as a picture shows them.
std::optional<std::string> DrawOffscreen();

}  // namespace play
