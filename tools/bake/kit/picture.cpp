/*
 * Owns a Cairo ARGB32 image surface with its drawing context, and adds small drawing steps that
 * take a bare context. A picture starts blank or from PNG bytes, is drawn on through its context
 * or written to directly, and is read back as pixels or PNG after a flush, so that pending drawing
 * has reached memory. Code that writes pixels itself calls MutablePixels, writes, then calls
 * MarkDirty before Cairo draws again. Fills and strokes use up the current path, while Ellipse and
 * RoundedRectangle only add to it.
 */
#include "tools/bake/kit/picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace bake {

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cairo_(cairo_create(surface_)) {
  // A failed surface yields a context in an error state too, so this one status covers both
  // creations.
  if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a picture");
}

Picture Picture::FromPng(const Bytes& png) {
  struct Reader {
    const Bytes& bytes;
    size_t at = 0;
  } reader{png};
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Running past the end means the PNG is cut short, and the error makes the whole decoding
        // fail.
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader);
  if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(decoded);
    throw std::runtime_error("cannot decode a PNG");
  }
  // Whatever pixel format the PNG decoded to, painting it into a new picture leaves ARGB32, the
  // layout that readers of Pixels expect.
  Picture out(cairo_image_surface_get_width(decoded), cairo_image_surface_get_height(decoded));
  cairo_set_source_surface(out.cairo_, decoded, 0, 0);
  // SOURCE copies alpha as it stands instead of blending; OVER, the default, is put back because
  // the context lives on in the result.
  cairo_set_operator(out.cairo_, CAIRO_OPERATOR_SOURCE);
  cairo_paint(out.cairo_);
  cairo_set_operator(out.cairo_, CAIRO_OPERATOR_OVER);
  cairo_surface_destroy(decoded);
  return out;
}

Picture::~Picture() {
  if (cairo_) cairo_destroy(cairo_);
  if (surface_) cairo_surface_destroy(surface_);
}

Picture::Picture(Picture&& o) noexcept
    : width_(o.width_),
      height_(o.height_),
      surface_(std::exchange(o.surface_, nullptr)),
      cairo_(std::exchange(o.cairo_, nullptr)) {}

// Swapping hands the old surface and context to the other picture, whose destructor releases them.
Picture& Picture::operator=(Picture&& o) noexcept {
  std::swap(width_, o.width_);
  std::swap(height_, o.height_);
  std::swap(surface_, o.surface_);
  std::swap(cairo_, o.cairo_);
  return *this;
}

const uint32_t* Picture::Pixels() const {
  cairo_surface_flush(surface_);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

uint32_t* Picture::MutablePixels() {
  cairo_surface_flush(surface_);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_));
}

void Picture::MarkDirty() { cairo_surface_mark_dirty(surface_); }

Bytes Picture::Png() const {
  Bytes out;
  cairo_surface_flush(surface_);
  const auto status = cairo_surface_write_to_png_stream(
      surface_,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<Bytes*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode a picture as PNG");
  return out;
}

void SetColour(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0,
                        alpha);
}

void Fill(cairo_t* cr, uint32_t rgb, double alpha) {
  SetColour(cr, rgb, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, uint32_t rgb, double width, double alpha) {
  SetColour(cr, rgb, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
  // Cairo transforms points as they are added, so restoring before the caller strokes keeps the
  // line width unscaled. Neither radius may be zero, since such a scale has no inverse.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

namespace {
void AddStop(cairo_pattern_t* p, double at, uint32_t rgb, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, at, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                                    (rgb & 255) / 255.0, alpha);
}
}  // namespace

void FillVerticalGradient(cairo_t* cr, double y0, uint32_t rgb0, double y1, uint32_t rgb1) {
  // Outside y0 to y1 the nearer end colour carries on.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, rgb0, 1);
  AddStop(p, 1, rgb1, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double x, double y, double rx, double ry, uint32_t rgb, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Full alpha holds out to a quarter of the radius, then falls evenly to zero at the rim: at
  // 0.625, halfway, half of it is left.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.25, 0, 0, 1);
  AddStop(p, 0, rgb, alpha);
  AddStop(p, 1, rgb, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the one before with a straight side. The radius should be at most half
  // the shorter side, or the corners overlap.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace bake
