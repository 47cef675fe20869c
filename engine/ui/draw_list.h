// What the UI draws in one frame: quads in window pixels (origin top-left, y down), in order, with the
// pixels behind each texture we made, so a capture can rasterise the list without a GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/ui_draw.h"

namespace engine::ui {

// Straight (not premultiplied) RGBA8, rows top to bottom.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct DrawList {
  std::vector<render::UiQuad> quads;
  // Parallel to quads: the pixels of a texture the UI made itself, or null (flat colour, or a loaded image).
  std::vector<std::shared_ptr<const Pixels>> pixels;

  void Add(render::UiQuad quad, std::shared_ptr<const Pixels> source = nullptr) {
    quads.push_back(std::move(quad));
    pixels.push_back(std::move(source));
  }
};

// Where and how one UI object draws this frame.
struct DrawContext {
  render::PixelRect rect;  // the object's rectangle
  float px_per_unit = 1;   // window pixels per canvas unit, with every scale above
  float alpha = 1;         // fade groups above, multiplied
  Color tint{1, 1, 1, 1};  // a button's state colour for its image
  render::PixelRect clip{0, 0, -1, -1};
  float rotation = 0;  // degrees, clockwise on screen
  DrawList* out = nullptr;

  // A quad clipped like the object, its colour's alpha faded.
  void Add(render::UiQuad quad, std::shared_ptr<const Pixels> source = nullptr) const {
    quad.clip = clip;
    quad.color.a *= alpha;
    if (quad.color.a <= 0) return;
    out->Add(std::move(quad), std::move(source));
  }
};

// The part of rect inside clip; a clip of negative size is none, so the result is rect itself.
render::PixelRect ClipTo(const render::PixelRect& clip, const render::PixelRect& rect);
// A rectangle of negative size (no clip) holds every pixel.
bool Contains(const render::PixelRect& r, Vec2 pixel);

// Pixels to a texture; an empty image gives no texture.
render::Texture MakeTexture(const Pixels& pixels);
// Puts new pixels into a texture, reusing it when there is one (no new GPU object per re-render).
void Upload(render::Texture& texture, const Pixels& pixels);
// From premultiplied native-endian 32-bit ARGB rows (what Cairo draws into).
Pixels FromPremultipliedArgb(const uint8_t* data, int width, int height, int stride);

}  // namespace engine::ui
