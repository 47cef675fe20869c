// A one-line text entry. Focus (a press on it) turns the platform's text input on and shows the
// keyboard or IME; a press elsewhere, Enter or Escape turns it off. The IME's composition is shown
// underlined at the caret until it is committed. A paste arrives as typed text (the platform reads the
// clipboard); line breaks are dropped. The length limit counts characters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/props.h"
#include "engine/render/texture.h"
#include "engine/ui/interactive.h"
#include "engine/ui/text_render.h"

namespace engine::ui {

class TextField : public Interactive {
 public:
  std::string type_name() const override { return "TextField"; }
  // "text", "placeholder", "max_length", "size", "color".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;
  void OnDestroy() override;
  void OnDisable() override;

  std::string placeholder;
  size_t max_length = 0;  // characters; 0: no limit
  float font_size = 20;
  Color text_color{0.329f, 0.243f, 0.188f, 1};
  Color placeholder_color{0.55f, 0.5f, 0.47f, 1};

  const std::string& text() const { return text_; }
  void set_text(std::string t);
  size_t caret() const { return caret_; }  // in characters
  const std::string& composition() const { return composition_; }
  bool focused() const { return focused_; }
  void Focus();
  void Blur();
  // The field that has the keyboard, or null.
  static Ref<TextField> Focused();

  void OnChange(std::function<void(const std::string&)> l) { on_change_.push_back(std::move(l)); }
  void OnSubmit(std::function<void(const std::string&)> l) { on_submit_.push_back(std::move(l)); }

  void OnPointerDown(const PointerEvent& e) override;
  // This frame's typed text, composition and editing keys, while focused.
  void TakeKeyboard();

 private:
  void Insert(std::string_view utf8);
  void EraseChars(size_t from, size_t count);
  void Changed();
  void Submit();
  // The text as drawn: the placeholder when empty, else the text with the composition underlined at
  // the caret; caret_byte is where the caret stands in it.
  RichText Shown(size_t& caret_byte) const;
  // Draws the text and measures the caret again, only when what is shown has changed.
  void RenderIfChanged(const RichText& shown, const TextStyle& style, size_t caret_byte, bool empty,
                       float ppu);

  std::string text_;
  std::string composition_;
  size_t caret_ = 0;
  bool focused_ = false;
  double focus_time_ = 0;
  std::vector<std::function<void(const std::string&)>> on_change_, on_submit_;
  std::string cache_key_;
  render::Texture texture_;
  std::shared_ptr<Pixels> pixels_;
  int pad_ = 0;
  float caret_x_px_ = 0, caret_h_px_ = 0;
};

}  // namespace engine::ui
