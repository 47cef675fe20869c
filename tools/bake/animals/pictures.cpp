#include "tools/bake/animals/pictures.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/animals/animal.h"
#include "tools/bake/animals/clips.h"
#include "tools/bake/kit/preview.h"

namespace bake::animals {

namespace {

constexpr uint32_t kBackdrop = 0xdcecf8, kLabel = 0x3a3450, kShadow = 0x6a7aa8;
constexpr float kFov = 26;         // degrees
constexpr float kThreeQuarter = 32;  // degrees of yaw that show the face and the flank

Mesh Turn(const Mesh& m, float yaw_degrees) {
  Mesh out;
  out.Append(m, glm::rotate(mat4(1), glm::radians(yaw_degrees), vec3(0, 1, 0)));
  return out;
}

// A camera in front that frames the whole mesh, a little from above.
View Framing(const Mesh& m, float margin = 1.08f) {
  const Bounds b = m.ComputeBounds();
  const vec3 centre = (b.lo + b.hi) * 0.5f;
  const float radius = 0.5f * glm::length(b.hi - b.lo) * margin;
  const float distance = radius / std::sin(glm::radians(kFov / 2));
  return {centre + glm::normalize(vec3(0, 0.32f, 1)) * distance, centre, kFov};
}

void GroundShadow(Picture& p, Viewport vp, float width_fraction) {
  Glow(p.Cairo(), vp.x + vp.width * 0.5, vp.y + vp.height * 0.86, vp.width * width_fraction, vp.height * 0.06,
       kShadow, 0.35);
}

void Label(Picture& p, double x, double y, const std::string& text, double size) {
  cairo_t* c = p.Cairo();
  cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(c, size);
  cairo_text_extents_t e;
  cairo_text_extents(c, text.c_str(), &e);
  cairo_move_to(c, x - e.width / 2 - e.x_bearing, y);
  SetColour(c, kLabel);
  cairo_show_text(c, text.c_str());
}

Mesh IdleFrame(const Model& m, int lod = 0) { return Posed(m, lod, m.clips.empty() ? nullptr : &m.clips[0], 0); }

}  // namespace

Picture AnimalIcon(const Model& model) {
  Picture icon(kIconPixels, kIconPixels);
  const Mesh mesh = Turn(IdleFrame(model), -kThreeQuarter);
  const Viewport whole{0, 0, kIconPixels, kIconPixels};
  GroundShadow(icon, whole, 0.34f);
  const Picture face = Picture::FromPng(*model.texture_png);
  DrawPreview(icon, mesh, Framing(mesh, 1.0f), &face, whole);
  return icon;
}

Bytes AnimalSheet() {
  constexpr int kColumns = 6, kCellW = 320, kCellH = 300;
  const auto& kinds = Kinds();
  const int rows = (int(kinds.size()) + kColumns - 1) / kColumns;
  Picture sheet(kColumns * kCellW, rows * kCellH);
  SetColour(sheet.Cairo(), kBackdrop);
  cairo_paint(sheet.Cairo());
  for (size_t i = 0; i < kinds.size(); i++) {
    const Model m = AnimalModel(kinds[i]);
    const Mesh mesh = Turn(IdleFrame(m), -kThreeQuarter);
    const Viewport cell{int(i % kColumns) * kCellW, int(i / kColumns) * kCellH, kCellW, kCellH - 30};
    GroundShadow(sheet, cell, 0.3f);
    const Picture face = Picture::FromPng(*m.texture_png);
    DrawPreview(sheet, mesh, Framing(mesh), &face, cell);
    Label(sheet, cell.x + kCellW / 2.0, cell.y + kCellH - 12, kinds[i].name, 20);
  }
  return sheet.Png();
}

Bytes ClipStrips(const Kind& kind) {
  constexpr int kFrames = 8, kCellW = 200, kCellH = 170, kLabelW = 150;
  const Model m = AnimalModel(kind);
  const Picture face = Picture::FromPng(*m.texture_png);
  Picture sheet(kLabelW + kFrames * kCellW, kMotionCount * kCellH);
  SetColour(sheet.Cairo(), kBackdrop);
  cairo_paint(sheet.Cairo());
  // One camera for every frame, so that motion shows as motion.
  Mesh rest = Turn(Posed(m, 0, nullptr, 0), 90);
  View view = Framing(rest, 1.5f);
  for (int row = 0; row < kMotionCount; row++) {
    const Clip& clip = m.clips[row];
    Label(sheet, kLabelW / 2.0, row * kCellH + kCellH / 2.0, clip.name, 16);
    for (int f = 0; f < kFrames; f++) {
      const float t = clip.length * f / (clip.loop ? kFrames : kFrames - 1);
      const Viewport cell{kLabelW + f * kCellW, row * kCellH, kCellW, kCellH};
      DrawPreview(sheet, Turn(Posed(m, 0, &clip, t), 90), view, &face, cell);
    }
  }
  return sheet.Png();
}

}  // namespace bake::animals
