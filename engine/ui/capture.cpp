/*
 * Paints a UI draw list into an image in memory with Cairo and writes images to PNG files.
 * Rasterize fills the background, then draws the quads in list order, so later ones cover earlier
 * ones; each is either a tinted texture or a solid rounded rectangle. Pixels holds straight alpha
 * while Cairo works on premultiplied alpha, so colours are converted on the way in and out.
 */
#include "engine/ui/capture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cairo.h>

#include "engine/core/log.h"
#include "engine/ui/rounded_path.h"

namespace engine::ui {
namespace {

// Straight RGBA times a colour, to premultiplied native ARGB for Cairo.
cairo_surface_t* TintedSurface(const Pixels& p, Color tint) {
  // The caller owns the returned surface and must destroy it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* in = &p.rgba[(size_t(y) * p.width + x) * 4];
      const float a = in[3] / 255.0f * std::clamp(tint.a, 0.0f, 1.0f);
      auto channel = [&](int i, float t) {
        // The tinted alpha is multiplied in here: a channel of 200 at alpha 128 with a white tint
        // is stored as 100.
        return uint32_t(std::lround(in[i] * std::clamp(t, 0.0f, 1.0f) * a));
      };
      uint32_t v = uint32_t(std::lround(a * 255)) << 24 | channel(0, tint.r) << 16 | channel(1, tint.g) << 8 |
                   channel(2, tint.b);
      std::memcpy(data + size_t(y) * stride + size_t(x) * 4, &v, 4);
    }
  // Cairo must be told that its buffer was written directly.
  cairo_surface_mark_dirty(s);
  return s;
}

void DrawQuad(cairo_t* cr, const render::UiQuad& q, const Pixels* pixels) {
  cairo_save(cr);
  // A negative width or height means no clip, while a size of 0 hides the quad. The clip is set
  // before the rotation, so it stays upright in window pixels.
  if (q.clip.w >= 0 && q.clip.h >= 0) {
    cairo_rectangle(cr, q.clip.x, q.clip.y, q.clip.w, q.clip.h);
    cairo_clip(cr);
  }
  const double cx = q.rect.x + q.rect.w / 2.0, cy = q.rect.y + q.rect.h / 2.0;
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, q.rotation * kDegToRad);
  cairo_translate(cr, -cx, -cy);
  if (pixels && pixels->width > 0 && q.rect.w > 0 && q.rect.h > 0) {
    cairo_surface_t* s = TintedSurface(*pixels, q.color);
    cairo_rectangle(cr, q.rect.x, q.rect.y, q.rect.w, q.rect.h);
    cairo_clip(cr);
    // Map the quad's uv window of the texture onto its rectangle.
    const double sx = q.rect.w / (q.uv.w * pixels->width), sy = q.rect.h / (q.uv.h * pixels->height);
    cairo_translate(cr, q.rect.x, q.rect.y);
    cairo_scale(cr, sx, sy);
    // With a 256 px wide texture, uv.x 0.5 and uv.w 0.25, a 128 px wide quad shows 64 texels at
    // scale 2, and the offset of -128 puts texel 128 on its left edge.
    cairo_set_source_surface(cr, s, -q.uv.x * pixels->width, -q.uv.y * pixels->height);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_surface_destroy(s);
  } else {
    cairo_set_source_rgba(cr, q.color.r, q.color.g, q.color.b, q.color.a);
    RoundedRectPath(cr, q.rect.x, q.rect.y, q.rect.w, q.rect.h, q.corner_radius);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

Pixels Rasterize(const DrawList& list, Vec2 size_px, Color background) {
  const int w = std::max(1, int(size_px.x)), h = std::max(1, int(size_px.y));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
  cairo_paint(cr);
  // Textures pair with quads by index; a quad with no entry or a null one is drawn as a solid
  // colour.
  for (size_t i = 0; i < list.quads.size(); ++i)
    DrawQuad(cr, list.quads[i], i < list.pixels.size() ? list.pixels[i].get() : nullptr);
  cairo_destroy(cr);
  // Pending drawing has to reach the buffer before it is read, and the read must come before the
  // surface is destroyed.
  cairo_surface_flush(s);
  Pixels out =
      FromPremultipliedArgb(cairo_image_surface_get_data(s), w, h, cairo_image_surface_get_stride(s));
  cairo_surface_destroy(s);
  return out;
}

bool WritePng(const Pixels& pixels, const std::string& path) {
  std::vector<uint32_t> argb(pixels.rgba.size() / 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* p = &pixels.rgba[i * 4];
    const uint32_t a = p[3];
    argb[i] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
  }
  // Cairo uses this buffer without copying it, so argb has to outlive the surface.
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                          pixels.width, pixels.height, pixels.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    log::Warn("cannot write {}: {}", path, cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace engine::ui
