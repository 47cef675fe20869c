/*
 * Turns each sign's text, size and colours into a flat board model with its words painted on. The
 * table of signs is built once and handed out by reference; for one entry, the words are drawn
 * into a picture, which becomes the texture of a thin box with a quad on its front. The picture
 * takes its proportions from the board, so a new entry needs no pixel sizes.
 */
#include "tools/bake/campus/signs.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/solid.h"

namespace bake::campus {

namespace {

// The height is fixed whatever the board's size, so small plates are sharper: 320 pixels per unit
// on a 0.3 high plate, 60 on a 1.6 high board.
constexpr int kPixelsHigh = 96;
constexpr float kDepth = 0.04f;
constexpr const char* kFont = "MotoyaLMaru";  // a rounded Japanese face, friendly at a distance

constexpr uint32_t kPlate = 0xfffaf0, kPlateInk = 0x3e4c8a;
constexpr uint32_t kShopInk = 0xfffaf0;

Picture Words(const SignSpec& s) {
  // A 0.9 by 0.3 plate gives 288 by 96 pixels. A board taller than wide is held at a square: 1.0
  // by 1.6 would give 60, so it gets 96, and the quad stretches the picture upwards.
  const int h = kPixelsHigh, w = std::max(h, static_cast<int>(std::round(h * s.width / s.height)));
  Picture p(w, h);
  cairo_t* cr = p.Cairo();
  // The board fills all but a rim, so the corner texel that untextured vertices use stays clear.
  RoundedRectangle(cr, 2, 2, w - 4, h - 4, h * 0.18);
  Fill(cr, s.board);
  RoundedRectangle(cr, 6, 6, w - 12, h - 12, h * 0.14);
  Stroke(cr, s.ink, 3, 0.5);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = h * 0.62;
  cairo_text_extents_t e;
  // Shrinks the letters by 8% a turn until they take less than 86% of the width, about 247 of 288
  // pixels on a plate. The floor of 8 ends the loop for text that never fits.
  for (;; size *= 0.92) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, s.text.c_str(), &e);
    if (e.width < w * 0.86 || size < 8) break;
  }
  // The bearings are the offset from the pen's origin to the ink, so taking them off centres the
  // visible strokes.
  cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
  SetColour(cr, s.ink);
  cairo_show_text(cr, s.text.c_str());
  return p;
}

}  // namespace

Model SignModel(const SignSpec& s) {
  Mesh m;
  const float hw = s.width / 2;
  AddBox(m, {-hw, 0, -kDepth}, {hw, s.height, 0}, {.colour = Scaled(s.board, 0.85f), .bottom = 1});
  // The face with the words: its corners carry the picture's corners.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  const vec3 white = Hex(0xffffff);
  // Sits 0.002 in front of the box, since two faces in the same plane would flicker.
  AddQuad(m, {-hw, 0, 0.002f}, {hw, 0, 0.002f}, {hw, s.height, 0.002f}, {-hw, s.height, 0.002f}, white,
          white);
  // Seen from the front (looking along -z) +x is on the viewer's left: the picture's left goes there.
  const vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  for (int k = 0; k < 4; k++) m.vertices[base + k].uv = uv[k];
  Model model;
  model.AddToAll(m);
  model.texture_png = Words(s).Png();
  model.material = "scenery";
  model.outline = false;
  model.Finish();
  return model;
}

const std::vector<SignSpec>& Signs() {
  static const std::vector<SignSpec> signs = [] {
    std::vector<SignSpec> out;
    auto plate = [&](std::string key, std::string text) {
      out.push_back({key, text, 0.9f, 0.3f, kPlate, kPlateInk});
    };
    for (int f = 1; f <= 3; f++)
      for (int r = 1; r <= 5; r++) {
        const std::string name = std::to_string(f) + "-" + std::to_string(r);
        // Room 3-5 shows the music room's name, but its key stays Room3-5 like its neighbours'.
        plate("Room" + name, f == 3 && r == 5 ? "音楽室" : name);
      }
    for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Souko", "倉庫"},           {"Syokuin", "職員室"},
             {"Koucyou", "校長室"},       {"PC", "PC室"},
             {"Rika", "理科室"},          {"Zukou", "図工室"},
             {"Syakai", "社会科室"},      {"Kougi1", "第1講義室"},
             {"Seitokai", "生徒会室"},    {"Rizicyou", "理事長室"},
             {"Gakuseika", "学生課"},     {"Kougi2", "第2講義室"},
             {"GymSouko", "体育倉庫"},    {"GirlKoui", "女子更衣室"},
             {"BoyKoui", "男子更衣室"},   {"GirlToilet", "女子トイレ"},
             {"BoyToilet", "男子トイレ"}, {"Hatena", "？"},
             {"Syokudou", "食堂"},        {"Engeki", "演劇室"}})
      plate(key, text);
    out.push_back({"School", "さくら高校", 3.2f, 0.7f, 0x3e4c8a, kShopInk});
    out.push_back({"University", "さくら大学", 1.0f, 1.6f, 0xfffaf0, 0x3e4c8a});
    out.push_back({"Gym", "体育館", 3.0f, 0.8f, 0x3e4c8a, kShopInk});
    out.push_back({"Dojo", "道場", 2.1f, 0.7f, 0x6c5c4c, kShopInk});
    out.push_back({"MaidCafe", "メイドカフェ", 3.2f, 0.7f, 0xf07898, kShopInk});
    out.push_back({"Conbini", "コンビニ", 3.2f, 0.7f, 0x58b078, kShopInk});
    out.push_back({"Tapioca", "タピオカ", 2.4f, 0.5f, 0xf8d848, 0x6c4c3c});
    out.push_back({"GasStation", "ガソリンスタンド", 4.0f, 0.6f, 0xf04848, kShopInk});
    out.push_back({"Akiba", "電気街", 3.0f, 0.9f, 0xe04850, 0xfff0a0});
    return out;
  }();
  return signs;
}

}  // namespace bake::campus
