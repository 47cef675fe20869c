/*
 * Turns a pointer position into a stick value and draws base and knob as two round quads. Press
 * and drag go through Follow, which keeps the knob's offset for Draw and the value for the game;
 * release and cancel zero both.
 */
#include "engine/ui/joystick.h"

#include <glm/geometric.hpp>

namespace engine::ui {
namespace {
constexpr float kKnobOfRadius = 0.45f;
}

void Joystick::Load(const Props& p) {
  radius = p.Float("radius", radius);
  dead_zone = p.Float("dead_zone", dead_zone);
  base_color = p.GetColor("base_color", base_color);
  knob_color = p.GetColor("knob_color", knob_color);
}

void Joystick::Follow(const PointerEvent& e) {
  Vec2 centre{e.rect.x + e.rect.w / 2, e.rect.y + e.rect.h / 2};
  Vec2 units = (e.pixel - centre) / e.px_per_unit;
  units.y = -units.y;
  float len = glm::length(units);
  // Past the rim the offset shrinks but keeps its direction: (90, 120) with radius 60 has length
  // 150 and becomes (36, 48), a value of (0.6, 0.8).
  if (len > radius && len > 0) units *= radius / len;
  knob_units_ = units;
  // The dead zone zeroes only the value, while the knob still follows. Beyond it the value is not
  // rescaled, so it starts at dead_zone, not at 0.
  value_ = radius > 0 && len >= dead_zone * radius ? units / radius : Vec2(0);
}

void Joystick::OnPointerDown(const PointerEvent& e) {
  if (interactable) Follow(e);
}
void Joystick::OnPointerDrag(const PointerEvent& e) {
  if (interactable) Follow(e);
}
void Joystick::OnPointerUp(const PointerEvent&, bool) { OnPointerCancel(); }
void Joystick::OnPointerCancel() {
  value_ = Vec2(0);
  knob_units_ = Vec2(0);
}

void Joystick::Draw(const DrawContext& ctx) {
  const float ppu = ctx.px_per_unit;
  const Vec2 centre{ctx.rect.x + ctx.rect.w / 2, ctx.rect.y + ctx.rect.h / 2};
  auto circle = [&](Vec2 c, float r_px, Color color) {
    render::UiQuad q;
    q.rect = {c.x - r_px, c.y - r_px, 2 * r_px, 2 * r_px};
    q.color = color;
    q.corner_radius = r_px;
    ctx.Add(q);
  };
  circle(centre, radius * ppu, base_color);
  circle(centre + Vec2(knob_units_.x, -knob_units_.y) * ppu, radius * kKnobOfRadius * ppu, knob_color);
}

}  // namespace engine::ui
