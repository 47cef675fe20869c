// Shapes and rasterises text with the system's fonts into straight RGBA pixels. The UI's text
// elements cache what this returns: shaping a label costs far more than drawing it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 20;          // canvas units
  float px_per_unit = 1;    // the canvas scale: text is shaped at window resolution
  Color color{1, 1, 1, 1};  // untagged letters (alpha is applied when drawing, not here)
  bool bold = false;
  HAlign align = HAlign::Left;
  float wrap_width_px = -1;  // negative: one line per line break
  float outline_px = 0;
  Color outline_color{0, 0, 0, 1};
  std::string lang;  // "ja", "zh-cn"; empty: the UI's language
};

struct TextImage {
  Pixels pixels;
  int pad = 0;         // pixels added on every side for the outline
  Vec2 logical_px{0};  // the text's own extent, without pad
};

TextImage RenderText(const RichText& text, const TextStyle& style);
// The logical extent in pixels, without rasterising.
Vec2 MeasureText(const RichText& text, const TextStyle& style);

struct CaretBox {
  float x = 0, y = 0, height = 0;  // pixels from the text's top-left corner (without pad)
};
CaretBox CaretAt(const RichText& text, const TextStyle& style, size_t byte_index);

// The first text shaped in a process loads the fonts (about 68 ms); do it at start-up, not mid-game.
void WarmUpText();

// The language that texts without their own use ("ja" unless set).
void SetLanguage(std::string lang);
const std::string& Language();

}  // namespace engine::ui
