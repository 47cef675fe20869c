#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/fresh_work.h"

namespace engine::ui {
namespace {

// How the outline width of a text turns into canvas units: 0.16 on a 25-unit text is 1 unit.
constexpr float kOutlineUnitsPerWidthAndSize = 0.25f;
// Fitting a text to its rectangle: the little room left at the edges, and how many smaller sizes are
// tried when the first guess still spills.
constexpr float kFitMargin = 0.97f;
constexpr int kFitTries = 3;
// Fitted sizes fall on a grid of window pixels, so that texts which shrink alike share a loaded font
// size: the first text at a new size costs a few milliseconds of font matching and glyph metrics.
constexpr float kFitGridPx = 0.5f;

void ParseAlign(std::string_view spec, HAlign& h, VAlign& v) {
  auto has = [&](std::string_view word) { return spec.find(word) != std::string_view::npos; };
  if (has("left"))
    h = HAlign::Left;
  else if (has("right"))
    h = HAlign::Right;
  else if (has("center") || has("centre"))
    h = HAlign::Center;
  if (has("top"))
    v = VAlign::Top;
  else if (has("bottom"))
    v = VAlign::Bottom;
  else if (has("middle") || has("center") || has("centre"))
    v = VAlign::Middle;
}

float Place(float start, float extent, float content, int pad, int align) {
  switch (align) {
    case 0:
      return start - pad;
    case 1:
      return start + (extent - content) / 2;
    default:
      return start + extent - content + pad;
  }
}

}  // namespace

Text::Text() { raycast_target = false; }

Label::Label() { outline_width = 0.16f; }

void Text::Load(const Props& p) {
  text_ = p.String("text", text_);
  font_size = p.Float("size", font_size);
  color = p.GetColor("color", color);
  if (p.Has("align")) ParseAlign(p.String("align"), align, valign);
  wrap = p.Bool("wrap", wrap);
  bold = p.Bool("bold", bold);
  outline_width = p.Float("outline", outline_width);
  outline_color = p.GetColor("outline_color", outline_color);
  lang = p.String("lang", lang);
  fit = p.Bool("fit", fit);
  shrink = p.Bool("shrink", shrink);
  raycast_target = p.Bool("raycast", raycast_target);
}

size_t Text::length() const { return CharCount(ParseTags(text_, font_size).text); }

TextStyle Text::StyleFor(float px_per_unit, float wrap_px) const {
  TextStyle s;
  s.size = font_size;
  s.px_per_unit = px_per_unit;
  s.color = color;
  s.bold = bold;
  s.align = align;
  s.wrap_width_px = wrap_px;
  s.outline_px = outline_width * font_size * kOutlineUnitsPerWidthAndSize * px_per_unit;
  s.outline_color = outline_color;
  s.lang = lang;
  return s;
}

float Text::FitScale(float px_per_unit, float w, float h) const {
  const RichText rich = ParseTags(text_, font_size);
  // A fitted label stays on one line, so its width and height both count; a shrinking one wraps as it
  // is drawn, so only its height can be too much.
  auto room_at = [&](float scale) {
    const Vec2 need = MeasureText(rich, StyleFor(px_per_unit * scale, fit ? -1 : w));
    const float width_room = fit && need.x > w ? w / need.x : 1.f;
    return std::min(width_room, h > 1 && need.y > h ? h / need.y : 1.f);
  };
  // The text's own size is usually loaded already: one look there gives the shrink, and each look
  // after it costs a new font size, which the picture then reuses.
  const float room = room_at(1);
  if (room >= 1) return 1;
  const float own_px = font_size * px_per_unit;
  if (own_px <= 0) return 1;
  const float min_px = own_px * kMinFitScale;
  auto on_grid = [&](float px) { return std::max(min_px, std::floor(px / kFitGridPx) * kFitGridPx); };
  float px = on_grid(own_px * room * kFitMargin);
  // Letters do not shrink quite in proportion (hinting, whole pixels, lines wrapping anew), so a spill
  // steps down the grid, by at least one step and by as much as it still spills.
  for (int tries = 0; tries < kFitTries && px > min_px; ++tries) {
    const float r = room_at(px / own_px);
    if (r >= 1) break;
    px = std::min(on_grid(px - kFitGridPx), on_grid(px * r * kFitMargin));
  }
  return px / own_px;
}

Vec2 Text::PreferredSize() const {
  TextStyle s = StyleFor(last_px_per_unit_, -1);
  return MeasureText(ParseTags(text_, font_size), s) / last_px_per_unit_;
}

void Text::Shape(std::string key, TextStyle style) {
  cache_key_ = std::move(key);
  if (fit_scale_ != 1) style = StyleFor(style.px_per_unit * fit_scale_, style.wrap_width_px);
  TextImage image = RenderText(ParseTags(text_, font_size), style);
  pad_ = image.pad;
  drawn_px_ = image.logical_px;
  pixels_ = std::make_shared<Pixels>(std::move(image.pixels));
  Upload(texture_, *pixels_);
  ++render_count_;
}

void Text::Draw(const DrawContext& ctx) {
  if (text_.empty()) return;
  last_px_per_unit_ = ctx.px_per_unit;
  const float wrap_px = wrap && ctx.rect.w > 1 ? ctx.rect.w : -1;
  TextStyle style = StyleFor(ctx.px_per_unit, wrap_px);
  // Alpha is left out on purpose: fades reuse the texture.
  std::string key =
      fmt::format("{}\x1f{}|{}|{:.3f},{:.3f},{:.3f}|{}|{}|{:.2f}|{:.3f},{:.3f},{:.3f},{:.3f}|{}|{}", text_,
                  style.size * style.px_per_unit, wrap_px, color.r, color.g, color.b, int(align), bold,
                  style.outline_px, outline_color.r, outline_color.g, outline_color.b, outline_color.a, lang,
                  lang.empty() ? Language() : "");
  if (fit || shrink) key += fmt::format("\x1f{:.0f}x{:.0f}", ctx.rect.w, ctx.rect.h);
  // Until its turn to be shaped comes, a changed text goes on showing what it showed.
  // A fit measures at sizes of its own: that may take one frame's allowance, and the picture the next.
  if (key != cache_key_) {
    const bool fits = (fit || shrink) && ctx.rect.w > 1;
    if (!fits) fit_scale_ = 1;
    if (fits && fit_key_ != key)
      DoFreshWork([&] {
        fit_key_ = key;
        fit_scale_ = FitScale(ctx.px_per_unit, ctx.rect.w, ctx.rect.h);
      });
    if (!fits || fit_key_ == key) DoFreshWork([&] { Shape(std::move(key), style); });
  }
  if (!pixels_ || pixels_->width == 0) return;
  const float w = float(pixels_->width), h = float(pixels_->height);
  render::UiQuad q;
  q.texture = texture_;
  // Whole pixels keep the letters as sharp as they were rasterised.
  q.rect = {std::round(wrap_px > 0 ? ctx.rect.x - pad_ : Place(ctx.rect.x, ctx.rect.w, w, pad_, int(align))),
            std::round(Place(ctx.rect.y, ctx.rect.h, h, pad_, int(valign))), w, h};
  q.color = {1, 1, 1, color.a};
  q.rotation = ctx.rotation;
  ctx.Add(q, pixels_);
}

}  // namespace engine::ui
