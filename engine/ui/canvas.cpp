/*
 * Keeps the list of created canvases with a change counter, loads canvas settings and computes the
 * scale from canvas units to window pixels.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> all;
  return all;
}
uint64_t registry_generation = 1;
}  // namespace

void Canvas::OnCreated() {
  Registry().emplace_back(this);
  ++registry_generation;
}

std::vector<Ref<Canvas>> Canvas::All() {
  auto& all = Registry();
  // Destroyed canvases are noticed only here, so call All() before comparing Generation() with a
  // stored value.
  if (std::erase_if(all, [](const Ref<Canvas>& c) { return !c; })) ++registry_generation;
  return all;
}

uint64_t Canvas::Generation() { return registry_generation; }

void Canvas::Load(const Props& p) {
  match = p.Float("match", match);
  fit = p.Bool("fit", fit);
  sort_order = p.Int("sort_order", sort_order);
  follow_world = p.Bool("follow_world", follow_world);
  keep_clear = p.Bool("keep_clear", keep_clear);
  beneath_covers = p.Bool("beneath_covers", beneath_covers);
}

float Canvas::ScaleFactor(Vec2 window) const {
  if (window.x <= 0 || window.y <= 0) return 1;
  // Blending the logarithms keeps a 2x-wide and a 2x-tall window symmetric around match 0.5.
  float by_width = std::log(window.x / kReferenceSize.x);
  float by_height = std::log(window.y / kReferenceSize.y);
  if (fit) return std::exp(std::min(by_width, by_height));
  // For a 1600 x 450 window the ratios are 2 and 1: match 0 gives 2, match 0.5 gives about 1.41,
  // and fit would have given 1.
  return std::exp(by_width + (by_height - by_width) * std::clamp(match, 0.0f, 1.0f));
}

}  // namespace engine::ui
