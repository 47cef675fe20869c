// The hill grass that a model's ground can be dressed in (Com::ChangeTexture): a square that tiles,
// light meadow green with tufts of darker and paler blades, so a stretched patch still reads as grass.
#include <cmath>
#include <cstdint>

#include "tools/bake/kit/picture.h"
#include "tools/bake/recipes/recipes.h"

namespace bake::recipes {
namespace {

constexpr const char* kVersion = "ground 1";
constexpr int kSize = 128;  // pixels a side; the texture repeats
constexpr uint32_t kMeadow = 0x7bc35e, kShade = 0x5a9f45, kSunlit = 0xa4dc7c;
constexpr int kTufts = 90;
constexpr int kBladesPerTuft = 5;
constexpr double kBladeLength = 7, kBladeWidth = 1.4;
constexpr double kPi = 3.14159265358979323846;

// A fixed sequence, so that every bake writes the same bytes.
class Dice {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(state_ >> 11) / double(1ULL << 53);
  }

 private:
  uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

// One blade, drawn again one tile over wherever it crosses an edge, so the seams do not show.
void Blade(cairo_t* cr, double x, double y, double angle, uint32_t colour) {
  const double dx = std::sin(angle) * kBladeLength, dy = -std::cos(angle) * kBladeLength;
  for (int ox : {-kSize, 0, kSize})
    for (int oy : {-kSize, 0, kSize}) {
      cairo_move_to(cr, x + ox, y + oy);
      cairo_line_to(cr, x + ox + dx, y + oy + dy);
    }
  Stroke(cr, colour, kBladeWidth, 0.85);
}

Bytes GrassPicture() {
  Picture pic(kSize, kSize);
  cairo_t* cr = pic.Cairo();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_rectangle(cr, 0, 0, kSize, kSize);
  Fill(cr, kMeadow);
  Dice dice;
  for (int t = 0; t < kTufts; ++t) {
    const double x = dice.Next() * kSize, y = dice.Next() * kSize;
    const uint32_t colour = dice.Next() < 0.6 ? kShade : kSunlit;
    for (int b = 0; b < kBladesPerTuft; ++b) {
      const double lean = (dice.Next() - 0.5) * kPi / 3;  // within 30 degrees of upright
      Blade(cr, x + (dice.Next() - 0.5) * 4, y, lean, colour);
    }
  }
  return pic.Png();
}

}  // namespace

void AddGround(std::vector<Recipe>& table) {
  table.push_back({"Grass (Hill).png", kVersion, {}, [](const RecipeInputs&) { return GrassPicture(); }});
}

}  // namespace bake::recipes
