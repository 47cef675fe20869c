// The UI's draw list. The UI builds it each frame (in window pixels, origin top-left, y down) and the
// renderer draws it over the 3D view in order, at the window's full resolution whatever the quality.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine::render {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct UiQuad {
  Texture texture;               // none: a flat colour
  PixelRect rect;                // where, in window pixels
  PixelRect uv{0, 0, 1, 1};      // which part of the texture
  Color color;                   // multiplies the texture; alpha fades
  PixelRect clip{0, 0, -1, -1};  // scissor in window pixels; negative size: none
  float rotation = 0;            // degrees about the rect's centre, clockwise on screen
  float corner_radius = 0;       // pixels; rounded panels without a texture
};

// Replaces the list drawn by the next Draw phase.
void SubmitUi(std::vector<UiQuad> quads);
// Window size in pixels, as the UI lays out for it.
Vec2 WindowPixels();

}  // namespace engine::render
