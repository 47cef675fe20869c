// Text elements. PlainText is the everyday UI text; Label is the display text (outlined by default,
// with a preferred size). Both read our tags (<size=N>, <color=#RRGGBB(AA)>, <b>) and wrap at their
// rectangle's width. Each keeps one texture and shapes again only when what it shows changes: the text,
// its size, its colour, its outline or the canvas scale; fading its alpha costs nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/props.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_render.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text();
  // "text", "size", "color", "align" ("left", "center", "right", with "top"/"middle"/"bottom", as
  // "top-left"), "wrap", "bold", "outline", "outline_color", "lang", "fit", "shrink".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  // Characters shown, tags removed.
  size_t length() const;

  float font_size = 20;  // canvas units
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  float outline_width = 0;  // 0.16 on a 25-unit text gives an outline of 1 unit
  Color outline_color{0.2f, 0.13f, 0.1f, 1};
  std::string lang;  // empty: the UI's language
  // Shrinks the whole text (tagged sizes too, down to kMinFitScale) until each of its own lines fits
  // the rectangle's width and all of them its height: a label in a small button stays on one line
  // in either language instead of breaking inside a word or spilling over the edge.
  bool fit = false;
  // Shrinks the whole text, wrapped at the rectangle's width, until it fits the rectangle's height:
  // a dialog's message keeps inside its box when the other language's lines are taller.
  bool shrink = false;
  static constexpr float kMinFitScale = 0.5f;

  // The size the text wants with no width limit, in canvas units, at the last laid-out scale.
  Vec2 PreferredSize() const;
  // The extent of the letters as last drawn, in window pixels (none before the first draw).
  Vec2 drawn_size() const { return text_.empty() ? Vec2(0) : drawn_px_; }
  // How often the text was shaped and rasterised; a steady label stays put.
  int render_count() const { return render_count_; }

 protected:
  TextStyle StyleFor(float px_per_unit, float wrap_px) const;
  // The scale of the canvas at which the text fits a rectangle of w x h pixels (see fit).
  float FitScale(float px_per_unit, float w, float h) const;
  // Shapes and rasterises the text at the fitted scale, and keeps the picture under key.
  void Shape(std::string key, TextStyle style);

 private:
  std::string text_;
  std::string cache_key_;
  std::string fit_key_;  // what fit_scale_ was found for
  float fit_scale_ = 1;
  render::Texture texture_;
  std::shared_ptr<Pixels> pixels_;
  int pad_ = 0;
  Vec2 drawn_px_{0};
  float last_px_per_unit_ = 1;
  int render_count_ = 0;
};

class PlainText : public Text {
 public:
  std::string type_name() const override { return "PlainText"; }
};

class Label : public Text {
 public:
  Label();
  std::string type_name() const override { return "Label"; }
};

}  // namespace engine::ui
