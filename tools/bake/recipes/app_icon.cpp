// The game's own icon, which the reminders of the login bonus carry: the school under the home
// screen's sky, in the colours of the menus.
#include <cmath>
#include <tuple>

#include "tools/bake/kit/picture.h"
#include "tools/bake/recipes/recipes.h"

namespace bake::recipes {
namespace {

constexpr const char* kVersion = "app icon 1";
constexpr int kSize = 256;
constexpr double kCorner = 56;
constexpr uint32_t kSkyTop = 0x6fb4ee, kSkyFoot = 0xe6f3fb, kGrass = 0x7bd36a, kGrassDark = 0x5fb455;
constexpr uint32_t kWall = 0xfff8e7, kRoof = 0xff8a4c, kRoofDark = 0xd96a34, kInk = 0x5a4636;
constexpr uint32_t kGlass = 0x9fd0f5, kDoor = 0xa8754e, kClock = 0xffffff;

void Sky(cairo_t* cr) {
  RoundedRectangle(cr, 0, 0, kSize, kSize, kCorner);
  FillVerticalGradient(cr, 0, kSkyTop, kSize, kSkyFoot);
  // A cloud on either side, as on the home screen.
  for (const auto& [x, y, s] : {std::tuple{52.0, 58.0, 1.0}, std::tuple{206.0, 84.0, 0.8}}) {
    Ellipse(cr, x, y, 30 * s, 14 * s);
    Ellipse(cr, x - 16 * s, y + 4 * s, 18 * s, 11 * s);
    Ellipse(cr, x + 18 * s, y + 5 * s, 17 * s, 10 * s);
    Fill(cr, 0xffffff, 0.92);
  }
}

void Ground(cairo_t* cr) {
  cairo_save(cr);
  RoundedRectangle(cr, 0, 0, kSize, kSize, kCorner);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 200, kSize, kSize - 200);
  Fill(cr, kGrass);
  cairo_rectangle(cr, 0, 200, kSize, 6);
  Fill(cr, kGrassDark);
  cairo_restore(cr);
}

void Window(cairo_t* cr, double x, double y) {
  RoundedRectangle(cr, x, y, 26, 24, 4);
  Fill(cr, kGlass);
  cairo_move_to(cr, x + 13, y);
  cairo_line_to(cr, x + 13, y + 24);
  cairo_move_to(cr, x, y + 12);
  cairo_line_to(cr, x + 26, y + 12);
  Stroke(cr, kWall, 3);
}

void School(cairo_t* cr) {
  constexpr double left = 50, right = 206, eaves = 112, foot = 204, ridge = 62, mid = kSize / 2.0;
  // The walls, with a soft shadow under them.
  Ellipse(cr, mid, foot + 2, 86, 7);
  Fill(cr, kGrassDark, 0.7);
  RoundedRectangle(cr, left, eaves, right - left, foot - eaves, 6);
  Fill(cr, kWall);
  // The roof overhangs the walls; its darker band is the eaves.
  cairo_move_to(cr, left - 14, eaves + 4);
  cairo_line_to(cr, mid, ridge);
  cairo_line_to(cr, right + 14, eaves + 4);
  cairo_close_path(cr);
  Fill(cr, kRoof);
  cairo_rectangle(cr, left - 6, eaves + 2, right - left + 12, 7);
  Fill(cr, kRoofDark);
  // The clock in the gable.
  cairo_arc(cr, mid, ridge + 26, 14, 0, 2 * M_PI);
  Fill(cr, kClock);
  cairo_arc(cr, mid, ridge + 26, 14, 0, 2 * M_PI);
  Stroke(cr, kInk, 2.5);
  cairo_move_to(cr, mid, ridge + 26);
  cairo_line_to(cr, mid, ridge + 17);
  cairo_move_to(cr, mid, ridge + 26);
  cairo_line_to(cr, mid + 7, ridge + 29);
  Stroke(cr, kInk, 2.5);
  // Two windows on each side of the door.
  for (double x : {left + 12, left + 44, right - 70, right - 38}) Window(cr, x, eaves + 22);
  RoundedRectangle(cr, mid - 15, foot - 44, 30, 44, 6);
  Fill(cr, kDoor);
  cairo_arc(cr, mid + 8, foot - 22, 2.5, 0, 2 * M_PI);
  Fill(cr, kWall);
}

Bytes AppIcon() {
  Picture pic(kSize, kSize);
  cairo_t* cr = pic.Cairo();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Sky(cr);
  Ground(cr);
  School(cr);
  return pic.Png();
}

}  // namespace

void AddAppIcon(std::vector<Recipe>& table) {
  table.push_back({"Icons/icon_1.png", kVersion, {}, [](const RecipeInputs&) { return AppIcon(); }});
}

}  // namespace bake::recipes
