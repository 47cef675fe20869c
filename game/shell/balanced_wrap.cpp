#include "game/shell/balanced_wrap.h"

#include <algorithm>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_render.h"

namespace Com {
namespace {

// Texts are measured at this many pixels a canvas unit whatever the window, so that they wrap alike
// in every window.
constexpr float kMeasurePxPerUnit = 2;
// The steps of the search for the narrowest width, and the width kept to spare, canvas units.
constexpr int kBalanceSteps = 6;
constexpr float kBalanceSpare = 8;

}  // namespace

float WrappedHeight(std::string_view msg, float width, float size) {
  engine::ui::TextStyle style;
  style.size = size;
  style.px_per_unit = kMeasurePxPerUnit;
  style.wrap_width_px = width > 0 ? width * kMeasurePxPerUnit : -1;
  return engine::ui::MeasureText(engine::ui::ParseTags(msg, size), style).y / kMeasurePxPerUnit;
}

float BalancedWidth(std::string_view msg, float width, float size) {
  const float height = WrappedHeight(msg, width, size);
  if (height <= WrappedHeight(msg, -1, size)) return width;
  float lo = width / 2, hi = width;
  for (int step = 0; step < kBalanceSteps; ++step) {
    const float mid = (lo + hi) / 2;
    (WrappedHeight(msg, mid, size) > height ? lo : hi) = mid;
  }
  return std::min(width, hi + kBalanceSpare);
}

}  // namespace Com
