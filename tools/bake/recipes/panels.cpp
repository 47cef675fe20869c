// The pictures of the game's panels: the quest rows in the five colours of their state, and the
// how-to-play card of the first school day (the stick, the keys and the main buttons, in pictures
// rather than words, so it serves both languages).
#include <cmath>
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

// ---- The how-to-play card
constexpr const char* kUsageVersion = "usage 1";
constexpr int kUsageWidth = 840, kUsageHeight = 180;
constexpr uint32_t kInk = 0x5a4636, kOrange = 0xff8a4c, kCream = 0xfff8e7, kPad = 0xf1e4d2;
constexpr const char* kKeyFont = "Noto Sans CJK JP";

void Arrowhead(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_move_to(cr, x + std::cos(angle) * size, y + std::sin(angle) * size);
  cairo_line_to(cr, x + std::cos(angle + 2.4) * size, y + std::sin(angle + 2.4) * size);
  cairo_line_to(cr, x + std::cos(angle - 2.4) * size, y + std::sin(angle - 2.4) * size);
  cairo_close_path(cr);
  Fill(cr, kInk);
}

// A key cap with its letter (or arrow) centred.
void KeyCap(cairo_t* cr, double x, double y, double w, const char* label) {
  constexpr double kCapHeight = 34;
  RoundedRectangle(cr, x, y + 3, w, kCapHeight, 7);
  Fill(cr, 0xcbb9a2);
  RoundedRectangle(cr, x, y, w, kCapHeight, 7);
  Fill(cr, 0xffffff);
  RoundedRectangle(cr, x, y, w, kCapHeight, 7);
  Stroke(cr, kInk, 2, 0.6);
  cairo_select_font_face(cr, kKeyFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 19);
  cairo_text_extents_t e;
  cairo_text_extents(cr, label, &e);
  cairo_move_to(cr, x + (w - e.width) / 2 - e.x_bearing, y + (kCapHeight - e.height) / 2 - e.y_bearing);
  SetColour(cr, kInk);
  cairo_show_text(cr, label);
}

// The stick: walk with it, or with W A S D.
void StickPanel(cairo_t* cr) {
  constexpr double cx = 92, cy = 90;
  cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
  Fill(cr, kPad);
  cairo_arc(cr, cx, cy - 6, 28, 0, 2 * M_PI);
  Fill(cr, kOrange);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    Arrowhead(cr, cx + std::cos(a) * 50, cy + std::sin(a) * 50, a, 9);
  }
  KeyCap(cr, 216, 42, 38, "W");
  KeyCap(cr, 174, 84, 38, "A");
  KeyCap(cr, 216, 84, 38, "S");
  KeyCap(cr, 258, 84, 38, "D");
}

// The view: drag it, or the arrow keys, to turn the camera.
void ViewPanel(cairo_t* cr) {
  constexpr double x = 330, y = 22, w = 200, h = 136;
  RoundedRectangle(cr, x, y, w, h, 16);
  Fill(cr, kPad);
  constexpr double cx = x + w / 2, cy = y + 62, r = 62;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + 40, r, -M_PI * 0.82, -M_PI * 0.18);
  Stroke(cr, kInk, 5);
  Arrowhead(cr, cx + r * std::cos(-M_PI * 0.18), cy + 40 + r * std::sin(-M_PI * 0.18), 0.2, 12);
  Arrowhead(cr, cx + r * std::cos(-M_PI * 0.82), cy + 40 + r * std::sin(-M_PI * 0.82), M_PI - 0.2, 12);
  cairo_arc(cr, cx, cy - 2, 11, 0, 2 * M_PI);  // the fingertip that drags
  Fill(cr, kOrange);
  KeyCap(cr, cx - 44, y + h - 46, 40, "←");
  KeyCap(cr, cx + 4, y + h - 46, 40, "→");
}

// A round game button with its key beneath.
void GameButton(cairo_t* cr, double cx, void (*icon)(cairo_t*, double, double), const char* key) {
  constexpr double cy = 66, r = 38;
  cairo_arc(cr, cx, cy + 3, r, 0, 2 * M_PI);
  Fill(cr, 0xd9c7b0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Fill(cr, kCream);
  icon(cr, cx, cy);
  if (key) KeyCap(cr, cx - 20, cy + r + 14, 40, key);
}

void JumpIcon(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx, cy - 20);
  cairo_line_to(cr, cx + 21, cy + 16);
  cairo_line_to(cr, cx - 21, cy + 16);
  cairo_close_path(cr);
  Fill(cr, kOrange);
}

void AttackIcon(cairo_t* cr, double cx, double cy) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx - 17 * side, cy - 17);
    cairo_line_to(cr, cx + 15 * side, cy + 15);
    Stroke(cr, kOrange, 6);
    cairo_move_to(cr, cx + 8 * side, cy + 16);
    cairo_line_to(cr, cx + 16 * side, cy + 8);
    Stroke(cr, kOrange, 5);
  }
}

void MenuIcon(cairo_t* cr, double cx, double cy) {
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, cx - 18, cy + 12 * i);
    cairo_line_to(cr, cx + 18, cy + 12 * i);
    Stroke(cr, kOrange, 6);
  }
}

Bytes UsagePicture() {
  Picture pic(kUsageWidth, kUsageHeight);
  cairo_t* cr = pic.Cairo();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StickPanel(cr);
  ViewPanel(cr);
  GameButton(cr, 610, JumpIcon, "Q");
  GameButton(cr, 704, AttackIcon, "E");
  GameButton(cr, 798, MenuIcon, nullptr);
  return pic.Png();
}

}  // namespace

void AddPanels(std::vector<Recipe>& table) {
  table.push_back(
      {"Img/LoadingUsageCapture.png", kUsageVersion, {}, [](const RecipeInputs&) { return UsagePicture(); }});
  for (const RowColour& c : kRows)
    table.push_back(
        {std::string("Img/BtnScroll_") + c.name + ".png", kVersion, {}, [&c](const RecipeInputs&) {
           return RowPicture(c);
         }});
}

}  // namespace bake::recipes
