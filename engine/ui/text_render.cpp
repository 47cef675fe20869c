/*
 * Turns tagged text into RGBA pixels, extents and caret positions, using Pango to shape and Cairo
 * to draw. Measuring, drawing and caret lookup each build a fresh layout through MakeLayout, so
 * the same text and style break into the same lines in all three. The language is shared state: a
 * style without its own takes the one last set, so text cached under an earlier language must be
 * rendered again by its holder. The Pango contexts are kept between calls, one for Chinese and one
 * for everything else.
 */
#include "engine/ui/text_render.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <pango/pangocairo.h>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps the font patterns it hands to Pango until the process ends, by design: no leak of
// ours, and the sanitizer build would fail every program that shapes text without this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace engine::ui {
namespace {

std::string g_language = "ja";

// Japanese gets the rounded face first; Chinese must not, since it lacks simplified forms.
const char* FamilyFor(std::string_view lang) {
  // The prefix decides, so "zh-tw" gets this face as well as "zh-cn".
  if (lang.starts_with("zh")) return "Noto Sans CJK SC";
  return "MotoyaLMaru, Noto Sans CJK JP";
}

struct GObjectDeleter {
  void operator()(void* p) const { g_object_unref(p); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

PangoContext* ContextFor(std::string_view lang) {
  // One context per language lives for the process: creating one re-reads the font configuration.
  static PangoContext* ja = nullptr;
  static PangoContext* zh = nullptr;
  // A reference to the static pointer, so the context created below is still there on the next
  // call.
  PangoContext*& slot = lang.starts_with("zh") ? zh : ja;
  if (!slot) {
    slot = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(slot, pango_language_from_string(lang.starts_with("zh") ? "zh-cn" : "ja"));
  }
  return slot;
}

// Pango takes 16-bit channels; the fraction is cut off, so 0.5 becomes 32767.
guint16 Channel(float v) { return guint16(std::clamp(v, 0.0f, 1.0f) * 65535.0f); }

// begin and end are byte offsets into the UTF-8 text, with end excluded, as Pango counts them.
void InsertSpanAttributes(PangoAttrList* attrs, const TextSpan& s, float px_per_unit) {
  auto insert = [&](PangoAttribute* a) {
    a->start_index = guint(s.begin);
    a->end_index = guint(s.end);
    pango_attr_list_insert(attrs, a);
  };
  // A span size of 20 at 1.5 pixels per unit is 30 pixels, or 30720 in Pango's units of 1/1024
  // pixel.
  if (s.size) insert(pango_attr_size_new_absolute(int(*s.size * px_per_unit * PANGO_SCALE)));
  if (s.color) {
    insert(pango_attr_foreground_new(Channel(s.color->r), Channel(s.color->g), Channel(s.color->b)));
    // Pango reads a foreground alpha of 0 as not set, so a fully transparent span is given 1
    // instead.
    if (s.color->a < 1) insert(pango_attr_foreground_alpha_new(std::max<guint16>(1, Channel(s.color->a))));
  }
  if (s.bold) insert(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  if (s.underline) insert(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

LayoutPtr MakeLayout(const RichText& text, const TextStyle& style) {
  const std::string& lang = style.lang.empty() ? g_language : style.lang;
  LayoutPtr layout(pango_layout_new(ContextFor(lang)));
  PangoFontDescription* font = pango_font_description_from_string(FamilyFor(lang));
  // At least one pixel, however small the canvas scale gets.
  pango_font_description_set_absolute_size(
      font, std::max(1.0, double(style.size * style.px_per_unit)) * PANGO_SCALE);
  if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);

  PangoAttrList* attrs = pango_attr_list_new();
  // Left without a range, the attribute covers the whole text. It carries the full language tag,
  // where the context knows only two.
  PangoAttribute* language = pango_attr_language_new(pango_language_from_string(lang.c_str()));
  pango_attr_list_insert(attrs, language);
  for (const auto& s : text.spans) InsertSpanAttributes(attrs, s, style.px_per_unit);
  pango_layout_set_attributes(layout.get(), attrs);
  // The layout holds its own reference to the list, so ours is dropped here.
  pango_attr_list_unref(attrs);

  pango_layout_set_text(layout.get(), text.text.data(), int(text.text.size()));
  if (style.wrap_width_px > 0) {
    pango_layout_set_width(layout.get(), int(style.wrap_width_px * PANGO_SCALE));
    // Lines break between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  // In the order of HAlign, whose value is the index.
  static constexpr PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout.get(), kAlign[int(style.align)]);
  return layout;
}

// The eight shifted masks that make the outline: a stroke of the glyph paths costs about 5 ms a label.
constexpr int kOutlineDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                          {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

void SetLanguage(std::string lang) { g_language = lang.empty() ? "ja" : std::move(lang); }
const std::string& Language() { return g_language; }

// The extent leaves out the outline, and an empty text measures zero in height too.
Vec2 MeasureText(const RichText& text, const TextStyle& style) {
  if (text.text.empty()) return Vec2(0);
  LayoutPtr layout = MakeLayout(text, style);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  return {float(logical.width), float(logical.height)};
}

TextImage RenderText(const RichText& text, const TextStyle& style) {
  TextImage image;
  if (text.text.empty()) return image;
  LayoutPtr layout = MakeLayout(text, style);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  image.logical_px = {float(logical.width), float(logical.height)};
  const int outline = int(std::ceil(style.outline_px));
  // An outline of 1.5 pixels rounds up to 2 and gives a pad of 3, so a 100 by 24 text needs a 106
  // by 30 image.
  image.pad = outline + 1;
  // Pango aligns lines within the wrap width, so the image must span all of it even when the words
  // are narrower; logical_px still reports the words alone.
  const int box_w = style.wrap_width_px > 0 ? int(std::ceil(style.wrap_width_px)) : logical.width;
  const int w = std::max(1, box_w + 2 * image.pad);
  const int h = std::max(1, logical.height + 2 * image.pad);

  cairo_surface_t* letters = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(letters);
  cairo_set_source_rgb(cr, style.color.r, style.color.g, style.color.b);
  cairo_move_to(cr, image.pad, image.pad);
  pango_cairo_show_layout(cr, layout.get());
  cairo_destroy(cr);

  cairo_surface_t* result = letters;
  if (outline > 0) {
    result = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(result);
    const Color& oc = style.outline_color;
    cairo_set_source_rgba(cr, oc.r, oc.g, oc.b, oc.a);
    // The mask uses only the letters' alpha, so the outline has one colour whatever colours the
    // spans have.
    for (const auto& d : kOutlineDirections)
      cairo_mask_surface(cr, letters, d[0] * style.outline_px, d[1] * style.outline_px);
    // The letters go on last, over the shifted copies that also fill their insides.
    cairo_set_source_surface(cr, letters, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  // Cairo must finish its pending drawing before the pixels are read directly.
  cairo_surface_flush(result);
  image.pixels = FromPremultipliedArgb(cairo_image_surface_get_data(result), w, h,
                                       cairo_image_surface_get_stride(result));
  // Without an outline both names mean one surface, which must be destroyed once.
  if (result != letters) cairo_surface_destroy(result);
  cairo_surface_destroy(letters);
  return image;
}

CaretBox CaretAt(const RichText& text, const TextStyle& style, size_t byte_index) {
  // An empty text still has a line: shape a blank so the caret gets its height.
  RichText shaped = text.text.empty() ? RichText{" ", {}} : text;
  LayoutPtr layout = MakeLayout(shaped, style);
  PangoRectangle pos;
  // Clamped to the original length, not the blank's: an empty text gives 0, the caret before the
  // blank. An index past the end gives the end of the text.
  pango_layout_index_to_pos(layout.get(), int(std::min(byte_index, text.text.size())), &pos);
  return {float(pos.x) / PANGO_SCALE, float(pos.y) / PANGO_SCALE, float(pos.height) / PANGO_SCALE};
}

void WarmUpText() {
  TextStyle style;
  // Each language has its own context and font family, so both are shaped; the sample mixes kana,
  // a kanji and a Latin letter in bold, and the image is thrown away.
  for (const char* lang : {"ja", "zh-cn"}) {
    style.lang = lang;
    RenderText(ParseTags("<b>あ漢A</b>"), style);
  }
}

}  // namespace engine::ui
