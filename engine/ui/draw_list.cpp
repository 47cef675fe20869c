/*
 * Clips and hit-tests rectangles in window pixels, and turns drawn pixels into textures.
 * FromPremultipliedArgb gives the straight RGBA that MakeTexture and Upload hand to the renderer.
 * In a clip, a negative size means no limit, while a zero size is an empty area.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

render::PixelRect ClipTo(const render::PixelRect& clip, const render::PixelRect& rect) {
  if (clip.w < 0 || clip.h < 0) return rect;
  float x0 = std::max(rect.x, clip.x), y0 = std::max(rect.y, clip.y);
  float x1 = std::min(rect.x + rect.w, clip.x + clip.w), y1 = std::min(rect.y + rect.h, clip.y + clip.h);
  // Rectangles that miss each other give size 0, since a negative size would read as no clip and
  // show everything.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const render::PixelRect& r, Vec2 p) {
  if (r.w < 0 || r.h < 0) return true;
  return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

render::Texture MakeTexture(const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return {};
  return render::Texture::FromPixels(pixels.width, pixels.height, pixels.rgba.data());
}

void Upload(render::Texture& texture, const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    texture = {};
  } else if (texture) {
    texture.Update(pixels.width, pixels.height, pixels.rgba.data());
  } else {
    texture = MakeTexture(pixels);
  }
}

Pixels FromPremultipliedArgb(const uint8_t* data, int width, int height, int stride) {
  Pixels out;
  out.width = width;
  out.height = height;
  out.rgba.resize(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p;
      std::memcpy(&p, data + size_t(y) * stride + size_t(x) * 4, 4);
      const uint32_t a = p >> 24;
      uint8_t* o = &out.rgba[(size_t(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) {
        uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
        // Divides alpha out, rounding to nearest: v = 64 at a = 128 gives (16320 + 64) / 128 =
        // 128. A channel above its alpha stops at 255.
        o[c] = a ? uint8_t(std::min(255u, (v * 255 + a / 2) / a)) : 0;
      }
      o[3] = uint8_t(a);
    }
  }
  return out;
}

}  // namespace engine::ui
