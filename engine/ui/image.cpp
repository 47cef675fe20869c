/*
 * Draws an image as a picture, a shadowed card painted with Cairo, or a flat rectangle with
 * optional rounding. SetTexture only notes a path; Draw fetches the picture when the frame's
 * allowance permits, then chooses the form. Sliced pictures and cards go through DrawNineSlice,
 * the rest are one quad. Card art sits in a static cache shared between images.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <cairo.h>

#include "engine/ui/fresh_work.h"
#include "engine/ui/rounded_path.h"

namespace engine::ui {
namespace {

// The panel card, drawn once per corner radius and shadow size in pixels and stretched by nine-slice.
struct PanelArt {
  render::Texture texture;
  std::shared_ptr<const Pixels> pixels;
  int border = 0;  // texture pixels from each edge to the stretched middle
  int shadow = 0;
};

constexpr int kShadowLayers = 10;
constexpr double kShadowAlphaPerLayer = 0.028;
constexpr double kShadowDrop = 0.35;  // of the shadow size: light comes from above

const PanelArt& Panel(int radius_px, int shadow_px) {
  // Entries are not removed, and a map does not move its elements when it grows, so the returned
  // reference stays valid.
  static std::map<std::pair<int, int>, PanelArt> cache;
  auto key = std::make_pair(radius_px, shadow_px);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  PanelArt art;
  art.shadow = shadow_px;
  // Shadow, corner and one spare pixel: radius 12 and shadow 8 give a border of 21 and a side of
  // 44, which leaves 2 pixels in the middle to stretch.
  art.border = radius_px + shadow_px + 1;
  const int side = 2 * art.border + 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(s);
  const double inner = shadow_px + 1, inner_w = side - 2 * inner;
  // The layers overlap, so their faint alphas build up near the card and thin out towards the rim.
  for (int i = kShadowLayers; i >= 1 && shadow_px > 0; --i) {
    double grow = shadow_px * double(i) / kShadowLayers;
    cairo_set_source_rgba(cr, 0.25, 0.18, 0.12, kShadowAlphaPerLayer);
    RoundedRectPath(cr, inner - grow, inner - grow + shadow_px * kShadowDrop, inner_w + 2 * grow,
                    inner_w + 2 * grow, radius_px + grow);
    cairo_fill(cr);
  }
  // White, so the image colour (cream by default) tints the card and leaves the shadow dark.
  cairo_set_source_rgb(cr, 1, 1, 1);
  RoundedRectPath(cr, inner, inner, inner_w, inner_w, radius_px);
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo has to finish pending drawing before its memory is read. The pixels are copied out, so
  // the surface can be destroyed afterwards.
  cairo_surface_flush(s);
  auto pixels = std::make_shared<Pixels>(
      FromPremultipliedArgb(cairo_image_surface_get_data(s), side, side, cairo_image_surface_get_stride(s)));
  cairo_surface_destroy(s);
  art.texture = MakeTexture(*pixels);
  art.pixels = pixels;
  return cache.emplace(key, std::move(art)).first->second;
}

// Nine quads: corners keep their size (shrunk together when the rectangle is smaller than two
// borders), edges stretch one way, the middle both.
void DrawNineSlice(const DrawContext& ctx, const render::PixelRect& r, const render::Texture& tex,
                   std::shared_ptr<const Pixels> pixels, int tex_w, int tex_h, Vec4 border_tex,
                   float border_scale, Color color) {
  float l = border_tex.x * border_scale, t = border_tex.y * border_scale;
  float rr = border_tex.z * border_scale, b = border_tex.w * border_scale;
  // Borders of 20 + 20 in a rectangle 30 wide give 0.75, so each becomes 15 and the middle column
  // is skipped as empty. One factor for all four sides keeps the corners in proportion, and 1e-3
  // avoids dividing by zero without borders.
  float fit = std::min({1.0f, r.w / std::max(1e-3f, l + rr), r.h / std::max(1e-3f, t + b)});
  l *= fit, t *= fit, rr *= fit, b *= fit;
  const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
  const float ys[4] = {r.y, r.y + t, r.y + r.h - b, r.y + r.h};
  // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole piece of the
  // texture.
  const float us[4] = {0, border_tex.x / tex_w, 1 - border_tex.z / tex_w, 1};
  const float vs[4] = {0, border_tex.y / tex_h, 1 - border_tex.w / tex_h, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      render::UiQuad q;
      q.texture = tex;
      q.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      q.uv = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      q.color = color;
      ctx.Add(q, pixels);
    }
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // At most half the shorter side, so that the arcs do not cross: a 10 by 4 box with radius 5 gets
  // 2.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Without a new sub-path, cairo_arc would draw a line from any earlier current point. The
  // straight edges come from the line it adds between one arc and the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Image::Load(const Props& p) {
  color = p.GetColor("color", color);
  if (p.Has("texture")) SetTexture(p.String("texture"));
  corner_radius = p.Float("radius", corner_radius);
  shadow = p.Float("shadow", shadow);
  slice = p.GetVec4("slice", slice);
  preserve_aspect = p.Bool("preserve_aspect", preserve_aspect);
  raycast_target = p.Bool("raycast", raycast_target);
}

void Image::SetTexture(std::string_view resource_path) {
  texture = {};
  pending_texture_.clear();
  // A path that is not available leaves no picture and nothing pending, so Draw falls back to the
  // card or flat colour.
  if (render::Texture::Available(resource_path)) pending_texture_ = resource_path;
}

void Image::Draw(const DrawContext& ctx) {
  // A texture set directly since SetTexture wins over the pending picture.
  if (!pending_texture_.empty() && !texture) {
    // A picture that Loaded returns here uses none of the frame's allowance.
    texture = render::Texture::Loaded(pending_texture_);
    // A picture still to be read shows nothing, rather than a flat colour, until its turn comes.
    if (!texture && !DoFreshWork([this] { texture = render::Texture::Load(pending_texture_); })) return;
  }
  // Also reached when Load ran and gave nothing, so a failed picture is not tried again each
  // frame.
  pending_texture_.clear();
  const Color c = Multiply(color, ctx.tint);
  render::PixelRect r = ctx.rect;
  if (r.w <= 0 || r.h <= 0) return;
  if (texture) {
    if (preserve_aspect && texture.width() > 0 && texture.height() > 0) {
      float aspect = float(texture.width()) / float(texture.height());
      // A 200 by 100 texture in a 100 by 100 rectangle has aspect 2: w = min(100, 200) = 100 and h
      // = 50, placed 25 down.
      float w = std::min(r.w, r.h * aspect), h = w / aspect;
      r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    if (slice != Vec4(0)) {
      DrawNineSlice(ctx, r, texture, nullptr, texture.width(), texture.height(), slice, ctx.px_per_unit, c);
      return;
    }
    render::UiQuad q;
    q.texture = texture;
    q.rect = r;
    q.color = c;
    q.rotation = ctx.rotation;
    ctx.Add(q);
    return;
  }
  if (shadow > 0) {
    // Whole pixels let nearly equal sizes share one cached card. A shadow that rounds to 0 still
    // gets 1 pixel.
    const PanelArt& art = Panel(int(std::lround(corner_radius * ctx.px_per_unit)),
                                std::max(1, int(std::lround(shadow * ctx.px_per_unit))));
    // The art has shadow + 1 pixels outside its white card; growing the rectangle by as much puts
    // the card's edges on r, unless the borders had to shrink.
    const float s = float(art.shadow + 1);
    render::PixelRect outer{r.x - s, r.y - s, r.w + 2 * s, r.h + 2 * s};
    const float b = float(art.border);
    DrawNineSlice(ctx, outer, art.texture, art.pixels, art.pixels->width, art.pixels->height, Vec4(b), 1, c);
    return;
  }
  render::UiQuad q;
  q.rect = r;
  q.color = c;
  q.corner_radius = corner_radius * ctx.px_per_unit;
  q.rotation = ctx.rotation;
  ctx.Add(q);
}

}  // namespace engine::ui
