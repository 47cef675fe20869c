// The pictures of the game's panels: the quest rows in the five colours of their state.
#include <string>

#include "tools/bake/kit/picture.h"
#include "tools/bake/recipes/recipes.h"

namespace bake::recipes {
namespace {

constexpr const char* kVersion = "panels 1";
constexpr int kRowWidth = 390, kRowHeight = 60;
constexpr double kCorner = 14, kRim = 3;

struct RowColour {
  const char* name;
  uint32_t top, bottom, rim;
};

// Light at the top, a little deeper at the bottom, with a darker rim of the same hue.
constexpr RowColour kRows[] = {
    {"yellow", 0xfff6b8, 0xffe36a, 0xe0b43c}, {"blue", 0xd8ecff, 0xa9d2fa, 0x6fa3d8},
    {"green", 0xdcf6d2, 0xb4e6a2, 0x79b866},  {"white", 0xffffff, 0xf4efe6, 0xd8cbb8},
    {"gray", 0xeeeeee, 0xd2d2d2, 0xa8a8a8},
};

Bytes RowPicture(const RowColour& c) {
  Picture pic(kRowWidth, kRowHeight);
  cairo_t* cr = pic.Cairo();
  RoundedRectangle(cr, 0, 0, kRowWidth, kRowHeight, kCorner);
  Fill(cr, c.rim);
  RoundedRectangle(cr, kRim, kRim, kRowWidth - 2 * kRim, kRowHeight - 2 * kRim, kCorner - kRim);
  FillVerticalGradient(cr, kRim, c.top, kRowHeight - kRim, c.bottom);
  return pic.Png();
}

}  // namespace

void AddPanels(std::vector<Recipe>& table) {
  for (const RowColour& c : kRows)
    table.push_back(
        {std::string("Img/BtnScroll_") + c.name + ".png", kVersion, {}, [&c](const RecipeInputs&) {
           return RowPicture(c);
         }});
}

}  // namespace bake::recipes
