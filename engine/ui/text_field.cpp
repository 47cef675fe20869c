/*
 * Runs a one-line text input with a caret counted in characters and the IME's unfinished
 * composition. At most one field is held in g_focused; taking the focus turns text input on, and
 * losing it turns it off. While focused, TakeKeyboard inserts typed text first and then handles
 * the editing keys. Draw puts the composition in at the caret and renders the text again only when
 * its key changes. Edits from the keyboard reach the change listeners, while set_text tells
 * nobody.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {
namespace {

constexpr float kPaddingUnits = 8;  // between the field's edge and its text
constexpr float kCaretWidthUnits = 1.5f;
constexpr double kBlinkSeconds = 0.5;  // on, then off

Ref<TextField> g_focused;

// A one-line field takes no line breaks or control characters, whatever a paste brings.
std::string Printable(std::string_view in) {
  std::string out;
  for (char c : in)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

Ref<TextField> TextField::Focused() { return g_focused; }

void TextField::Load(const Props& p) {
  placeholder = p.String("placeholder", placeholder);
  // Zero means no limit, and a negative value counts as zero. The text is set last so that this
  // limit already applies to it.
  max_length = size_t(std::max(0, p.Int("max_length", int(max_length))));
  font_size = p.Float("size", font_size);
  text_color = p.GetColor("color", text_color);
  set_text(p.String("text", text_));
}

void TextField::set_text(std::string t) {
  t = Printable(t);
  if (max_length) t = FirstChars(t, max_length);
  text_ = std::move(t);
  // A shorter text may end before the caret, which is then pulled back to the end.
  caret_ = std::min(caret_, CharCount(text_));
}

void TextField::Focus() {
  if (focused_) return;
  // The other field goes first: its Blur turns text input off, which would undo the
  // SetTextInput(true) below.
  if (auto other = g_focused; other && other.get() != this) other->Blur();
  focused_ = true;
  g_focused = Ref<TextField>(this);
  focus_time_ = time::Unscaled();
  caret_ = CharCount(text_);
  input::SetTextInput(true);
}

void TextField::Blur() {
  if (!focused_) return;
  focused_ = false;
  // An unfinished composition is dropped, not inserted.
  composition_.clear();
  if (g_focused.get_or_null() == this || !g_focused) g_focused = {};
  input::SetTextInput(false);
}

void TextField::OnDestroy() {
  if (focused_) {
    // The Ref is already dead here, so clear the focus by hand.
    focused_ = false;
    g_focused = {};
    input::SetTextInput(false);
  }
}

void TextField::OnDisable() { Blur(); }

void TextField::OnPointerDown(const PointerEvent&) {
  if (interactable) Focus();
}

void TextField::Insert(std::string_view utf8) {
  std::string add = Printable(utf8);
  if (max_length) {
    size_t have = CharCount(text_);
    // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. The comparison
    // keeps the unsigned subtraction from wrapping when the text is already over the limit.
    add = FirstChars(add, have >= max_length ? 0 : max_length - have);
  }
  if (add.empty()) return;
  text_.insert(ByteOffsetOfChar(text_, caret_), add);
  caret_ += CharCount(add);
  // Called last, so that listeners find text and caret in step, even if they set the text
  // themselves.
  Changed();
}

void TextField::EraseChars(size_t from, size_t count) {
  size_t a = ByteOffsetOfChar(text_, from), b = ByteOffsetOfChar(text_, from + count);
  // Both offsets are clamped to the end, so a range beyond the text is empty and listeners hear
  // nothing.
  if (a == b) return;
  text_.erase(a, b - a);
  Changed();
}

void TextField::Changed() {
  // Copies of the list and the text let a listener change either one while the loop runs.
  const auto listeners = on_change_;
  const std::string now = text_;
  for (const auto& l : listeners) Guard("text field change", [&] { l(now); });
}

void TextField::Submit() {
  const auto listeners = on_submit_;
  const std::string now = text_;
  for (const auto& l : listeners) Guard("text field submit", [&] { l(now); });
}

void TextField::TakeKeyboard() {
  using input::Key;
  if (!focused_) return;
  // The IME shows its candidates beside the field.
  if (Ref<RectTransform> rt = owner().Get<RectTransform>()) {
    const auto& r = rt->pixel_rect();
    input::SetTextInputArea({r.x, r.y}, {r.w, r.h});
  }
  composition_ = Printable(input::Composition());
  if (!input::TypedText().empty()) Insert(input::TypedText());
  // While the IME composes, the editing keys are its own.
  if (!composition_.empty()) return;
  const size_t n = CharCount(text_);
  if (input::Pressed(Key::Backspace) && caret_ > 0) {
    // The caret steps back first: the character to erase then sits at the caret, and listeners see
    // the new position.
    --caret_;
    EraseChars(caret_, 1);
  }
  // n dates from before Backspace. If both keys come in one frame it can be too high, and
  // EraseChars then finds nothing to remove.
  if (input::Pressed(Key::Delete) && caret_ < n) EraseChars(caret_, 1);
  if (input::Pressed(Key::Left) && caret_ > 0) --caret_;
  if (input::Pressed(Key::Right)) caret_ = std::min(CharCount(text_), caret_ + 1);
  if (input::Pressed(Key::Home)) caret_ = 0;
  if (input::Pressed(Key::End)) caret_ = CharCount(text_);
  if (input::Pressed(Key::Enter)) {
    // Submit listeners run while the field still has the focus.
    Submit();
    Blur();
  } else if (input::Pressed(Key::Escape)) {
    Blur();
  }
}

// Sets caret_byte to the end of the composition: "ab" with the caret at 1 and "xy" being composed
// shows "axyb", underlines bytes 1 to 3 and gives 3. For the placeholder it stays 0.
RichText TextField::Shown(size_t& caret_byte) const {
  RichText shown;
  caret_byte = ByteOffsetOfChar(text_, caret_);
  if (text_.empty() && composition_.empty()) {
    shown.text = placeholder;
    return shown;
  }
  shown.text = text_;
  shown.text.insert(caret_byte, composition_);
  if (!composition_.empty()) {
    TextSpan underline;
    underline.begin = caret_byte;
    underline.end = caret_byte + composition_.size();
    underline.underline = true;
    shown.spans.push_back(underline);
  }
  caret_byte += composition_.size();
  return shown;
}

void TextField::RenderIfChanged(const RichText& shown, const TextStyle& style, size_t caret_byte, bool empty,
                                float ppu) {
  // The empty flag tells the placeholder from the same words typed in, which are drawn in another
  // colour.
  const std::string key = fmt::format("{}\x1f{}|{}|{}|{}|{}", shown.text, composition_.size(), caret_byte,
                                      ppu, empty, Language());
  if (key == cache_key_) return;
  cache_key_ = key;
  TextImage image = RenderText(shown, style);
  pad_ = image.pad;
  pixels_ = std::make_shared<Pixels>(std::move(image.pixels));
  Upload(texture_, *pixels_);
  // Over a placeholder the caret is measured on an empty text, since the placeholder is not part
  // of what is edited.
  CaretBox caret = CaretAt(empty ? RichText{} : shown, style, empty ? 0 : caret_byte);
  caret_x_px_ = caret.x;
  caret_h_px_ = caret.height;
}

void TextField::Draw(const DrawContext& ctx) {
  const float ppu = ctx.px_per_unit;
  const bool empty = text_.empty() && composition_.empty();
  size_t caret_byte = 0;
  const RichText shown = Shown(caret_byte);
  TextStyle style;
  style.size = font_size;
  style.px_per_unit = ppu;
  style.color = empty ? placeholder_color : text_color;
  RenderIfChanged(shown, style, caret_byte, empty, ppu);
  // The field clips its own text, and scrolls it sideways so the caret stays in view.
  const float inner_left = ctx.rect.x + kPaddingUnits * ppu;
  const float inner_w = std::max(0.0f, ctx.rect.w - 2 * kPaddingUnits * ppu);
  // Zero while the caret fits. With 200 pixels of room and the caret at 250, the text moves 50 to
  // the left and the caret stands at the right inner edge.
  const float shift = std::max(0.0f, caret_x_px_ - inner_w);
  DrawContext inner = ctx;
  inner.clip = ClipTo(ctx.clip, ctx.rect);
  const float text_top = std::round(ctx.rect.y + (ctx.rect.h - caret_h_px_) / 2);
  if (pixels_ && pixels_->width > 0) {
    render::UiQuad q;
    q.texture = texture_;
    q.rect = {std::round(inner_left - shift - pad_), text_top - pad_, float(pixels_->width),
              float(pixels_->height)};
    q.color = {1, 1, 1, 1};
    inner.Add(q, pixels_);
  }
  // Counted from the moment of focus, so the caret shows at once: 0.2 seconds in it is on, at 0.7
  // it is off.
  const bool blink_on = std::fmod(time::Unscaled() - focus_time_, 2 * kBlinkSeconds) < kBlinkSeconds;
  if (focused_ && blink_on) {
    render::UiQuad caret;
    caret.rect = {std::round(inner_left - shift + caret_x_px_), text_top,
                  std::max(1.0f, kCaretWidthUnits * ppu), caret_h_px_};
    caret.color = text_color;
    inner.Add(caret);
  }
}

}  // namespace engine::ui
