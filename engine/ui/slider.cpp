/*
 * Draws a value as a horizontal bar and sets it from presses and drags. Both pointer handlers map
 * the pixel to the range and go through set_value, which clamps, rounds if asked and tells the
 * listeners of a change. Drawing places the end of the bar and the knob from the same normalized
 * value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"

namespace engine::ui {
namespace {
constexpr float kHandleOfHeight = 1.5f;
constexpr float kHandleFaceOfRim = 0.7f;  // a rim wide enough to tell the knob from a fill of its colour
constexpr Color kHandleRim{1, 1, 1, 1};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 1};
}  // namespace

void Slider::Load(const Props& p) {
  min_value = p.Float("min", min_value);
  max_value = p.Float("max", max_value);
  whole_numbers = p.Bool("whole_numbers", whole_numbers);
  interactable = p.Bool("interactable", interactable);
  show_handle = p.Bool("handle", show_handle);
  background = p.GetColor("background", background);
  fill = p.GetColor("fill", fill);
  handle_color = p.GetColor("handle_color", handle_color);
  // Comes after min and max, which bound it. They may be given in reverse, while std::clamp needs
  // the lower one first. Listeners are not told.
  value_ =
      std::clamp(p.Float("value", value_), std::min(min_value, max_value), std::max(min_value, max_value));
}

float Slider::normalized() const {
  // Equal ends would divide by zero. A reversed range works: from 10 to 0, a value of 8 gives -2 /
  // -10 = 0.2.
  return max_value == min_value ? 0 : std::clamp((value_ - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::set_value(float v) {
  v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
  if (whole_numbers) v = std::nearbyint(v);
  if (v == value_) return;
  value_ = v;
  // The loop runs over a copy, so a listener may add another one meanwhile.
  const auto listeners = listeners_;
  for (const auto& l : listeners) Guard("slider change", [&] { l(v); });
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!interactable || e.rect.w <= 0) return;
  set_value(min_value + (max_value - min_value) * std::clamp((e.pixel.x - e.rect.x) / e.rect.w, 0.0f, 1.0f));
}

void Slider::OnPointerDrag(const PointerEvent& e) { OnPointerDown(e); }

void Slider::Draw(const DrawContext& ctx) {
  const auto& r = ctx.rect;
  if (r.w <= 0 || r.h <= 0) return;
  // Disabled sliders draw too (every gauge is one), only greyed.
  auto tinted = [&](Color c) {
    return interactable ? c : Color{c.r * kDisabledTint.r, c.g * kDisabledTint.g, c.b * kDisabledTint.b, c.a};
  };
  render::UiQuad track;
  track.rect = r;
  track.color = tinted(background);
  track.corner_radius = r.h / 2;
  ctx.Add(track);
  const float t = normalized();
  if (t > 0) {
    render::UiQuad bar = track;
    // Never narrower than it is high, which keeps the ends round: on a 200 x 20 track at 0.05 the
    // bar is 20 wide, not 10.
    bar.rect.w = std::max(r.h, r.w * t);
    bar.color = tinted(fill);
    ctx.Add(bar);
  }
  if (show_handle) {
    const float d = r.h * kHandleOfHeight;
    render::UiQuad handle;
    handle.rect = {r.x + r.w * t - d / 2, r.y + r.h / 2 - d / 2, d, d};
    handle.color = tinted(kHandleRim);
    handle.corner_radius = d / 2;
    ctx.Add(handle);
    const float f = d * kHandleFaceOfRim;
    render::UiQuad face = handle;
    face.rect = {handle.rect.x + (d - f) / 2, handle.rect.y + (d - f) / 2, f, f};
    face.color = tinted(handle_color);
    face.corner_radius = f / 2;
    ctx.Add(face);
  }
}

}  // namespace engine::ui
