// The hill grass: the game loads it by the name "Grass (Hill)"; it must be baked, be green, repeat
// without a seam, and come out the same each bake.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/bake/kit/picture.h"
#include "tools/bake/recipes/recipes.h"

namespace bake {
namespace {

const Recipe* GrassRecipe() {
  static const std::vector<Recipe> table = recipes::All();
  for (const Recipe& r : table)
    if (r.output == "Grass (Hill).png") return &r;
  return nullptr;
}

struct Rgb {
  int r, g, b;
};

Rgb At(const Picture& p, int x, int y) {
  const uint32_t v = p.Pixels()[y * p.Width() + x];
  return {int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff)};
}

// Mean difference between two columns of pixels.
double ColumnGap(const Picture& p, int a, int b) {
  double sum = 0;
  for (int y = 0; y < p.Height(); ++y) {
    const Rgb u = At(p, a, y), v = At(p, b, y);
    sum += std::abs(u.r - v.r) + std::abs(u.g - v.g) + std::abs(u.b - v.b);
  }
  return sum / p.Height();
}

TEST(Ground, HillGrassIsBakedGreenSeamlessAndRepeatable) {
  const Recipe* recipe = GrassRecipe();
  ASSERT_NE(recipe, nullptr) << "no recipe makes the hill grass the game loads";
  const Bytes png = recipe->bake(RecipeInputs(""));
  EXPECT_EQ(png, recipe->bake(RecipeInputs("")));
  const Picture pic = Picture::FromPng(png);
  ASSERT_GT(pic.Width(), 16);
  ASSERT_EQ(pic.Width(), pic.Height());

  long green = 0, total = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      const Rgb c = At(pic, x, y);
      green += c.g > c.r && c.g > c.b;
      ++total;
    }
  EXPECT_GT(green, total * 9 / 10);

  // Across the edge where it repeats, the picture changes no more than between two inner columns.
  const int last = pic.Width() - 1;
  double inner = 0;
  for (int x = 1; x < last; ++x) inner += ColumnGap(pic, x, x + 1);
  inner /= last - 1;
  EXPECT_LT(ColumnGap(pic, last, 0), 2.5 * inner + 1);
}

}  // namespace
}  // namespace bake
