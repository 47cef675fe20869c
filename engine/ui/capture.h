// Rasterises a UI draw list on the CPU, so the UI can be looked at (and tested) without a GPU.
// Textures the UI did not make itself (loaded pictures) show as their tint colour.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

Pixels Rasterize(const DrawList& list, Vec2 size_px, Color background = {0.45f, 0.62f, 0.72f, 1});
// False (and a log line) when the file cannot be written.
bool WritePng(const Pixels& pixels, const std::string& path);

}  // namespace engine::ui
