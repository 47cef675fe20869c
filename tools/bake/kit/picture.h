// Flat detail drawn with Cairo: faces, signs, icons, used as textures or written as .png. Pictures start
// transparent; a texture's transparent texels let the vertex colours show through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace bake {

using Bytes = std::vector<uint8_t>;

class Picture {
 public:
  Picture(int width, int height);
  // Decodes a PNG (a model's decal, for previews); throws on bytes that are not one.
  static Picture FromPng(const Bytes& png);
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cairo() const { return cairo_; }
  cairo_surface_t* Surface() const { return surface_; }
  // Premultiplied BGRA as Cairo keeps it (flushed first).
  const uint32_t* Pixels() const;
  uint32_t* MutablePixels();
  void MarkDirty();
  Bytes Png() const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cairo_;
};

// Small drawing steps on a Cairo context, colours as hex.
void SetColour(cairo_t* cr, uint32_t rgb, double alpha = 1);
void Fill(cairo_t* cr, uint32_t rgb, double alpha = 1);
void Stroke(cairo_t* cr, uint32_t rgb, double width, double alpha = 1);
// Adds an ellipse sub-path, turned by `angle` radians.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);
// Fills the current path with a vertical gradient.
void FillVerticalGradient(cairo_t* cr, double y0, uint32_t rgb0, double y1, uint32_t rgb1);
// A soft round glow (blush, light), fading to nothing at the rim.
void Glow(cairo_t* cr, double x, double y, double rx, double ry, uint32_t rgb, double alpha);
void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace bake
