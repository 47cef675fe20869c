/*
 * Turns baked animal models into pictures: a single icon, grids of labelled kinds, and strips of
 * motion frames. A picture starts with Posed freezing a model into a mesh, which Turn then yaws;
 * Framing takes the camera from the turned mesh's box, and DrawPreview draws it into a viewport
 * with the model's own texture. Turning has to come before framing, since Framing looks along z
 * and measures the box as it will be seen. The sheets paint their backdrop before any cell is
 * drawn.
 */
#include "tools/bake/animals/pictures.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/animals/animal.h"
#include "tools/bake/animals/clips.h"
#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/preview.h"

namespace bake::animals {

namespace {

constexpr uint32_t kBackdrop = 0xdcecf8, kLabel = 0x3a3450, kGround = 0xc2d2ec;
constexpr float kFov = 26;           // degrees
constexpr float kThreeQuarter = 32;  // degrees of yaw that show the face and the flank

Mesh Turn(const Mesh& m, float yaw_degrees) {
  Mesh out;
  out.Append(m, glm::rotate(mat4(1), glm::radians(yaw_degrees), vec3(0, 1, 0)));
  return out;
}

// A camera in front, a little from above, that fits the mesh's box into a viewport of that aspect.
View Framing(const Mesh& m, float aspect, float margin = 1.1f) {
  const Bounds b = m.ComputeBounds();
  const vec3 centre = (b.lo + b.hi) * 0.5f, half = (b.hi - b.lo) * 0.5f;
  const float tan_half = std::tan(glm::radians(kFov / 2));
  // The camera looks down at a slope of 0.3, so depth adds that share to the height seen. A box 2
  // wide, 1 high and 1 deep at aspect 1 gives max(0.5 + 0.15, 1) * 1.1 = 1.1, and so a distance of
  // about 1.1 / 0.231 + 0.5 = 5.3. The half depth added there makes the near face fit, not just
  // the middle.
  const float fit = std::max(half.y + half.z * 0.3f, half.x / aspect) * margin;
  const float distance = fit / tan_half + half.z;
  return {centre + glm::normalize(vec3(0, 0.3f, 1)) * distance, centre, kFov};
}

// A soft disc on the ground under the feet.
Mesh GroundDisc(const Mesh& m, uint32_t colour) {
  const Bounds b = m.ComputeBounds();
  const vec3 centre((b.lo.x + b.hi.x) / 2, 0.002f, (b.lo.z + b.hi.z) / 2);
  // The factor is on the full extent, so the disc reaches 16% past the box on each side.
  const vec2 radii = vec2(b.hi.x - b.lo.x, b.hi.z - b.lo.z) * 0.58f;
  constexpr int kSegments = 40;
  Mesh disc;
  Vertex v;
  v.albedo = v.shade = Hex(colour);
  v.outline_width = 0;
  v.position = centre;
  disc.vertices.push_back(v);
  for (int i = 0; i < kSegments; i++) {
    const float a = glm::two_pi<float>() * i / kSegments;
    v.position = centre + vec3(std::cos(a) * radii.x, 0, std::sin(a) * radii.y);
    disc.vertices.push_back(v);
  }
  // A fan round vertex 0. The modulo closes it: at i = 39 the next rim vertex is 1 again. Naming
  // the next one before the current makes the triangles face up.
  for (uint32_t i = 0; i < kSegments; i++) disc.Triangle(0, 1 + (i + 1) % kSegments, 1 + i);
  return disc;
}

void Label(Picture& p, double x, double y, const std::string& text, double size) {
  cairo_t* c = p.Cairo();
  cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(c, size);
  cairo_text_extents_t e;
  cairo_text_extents(c, text.c_str(), &e);
  // Centres the inked width on x; y stays the text's baseline.
  cairo_move_to(c, x - e.width / 2 - e.x_bearing, y);
  SetColour(c, kLabel);
  cairo_show_text(c, text.c_str());
}

Mesh IdleFrame(const Model& m, int lod = 0) {
  return Posed(m, lod, m.clips.empty() ? nullptr : &m.clips[0], 0);
}

}  // namespace

Picture AnimalIcon(const Model& model) {
  Picture icon(kIconPixels, kIconPixels);
  const Mesh mesh = Turn(IdleFrame(model), -kThreeQuarter);
  const Viewport whole{0, 0, kIconPixels, kIconPixels};
  const Picture face = Picture::FromPng(*model.texture_png);
  DrawPreview(icon, mesh, Framing(mesh, 1.0f, 1.02f), &face, whole);
  return icon;
}

Bytes AnimalSheet() {
  std::vector<const Kind*> all;
  for (const Kind& k : Kinds()) all.push_back(&k);
  return AnimalSheet(all);
}

Bytes AnimalSheet(const std::vector<const Kind*>& kinds, int columns, int cell_width, int cell_height) {
  // Rounds up, so 29 kinds in 6 columns take 5 rows. Columns must not be 0.
  const int rows = (int(kinds.size()) + columns - 1) / columns;
  Picture sheet(columns * cell_width, rows * cell_height);
  SetColour(sheet.Cairo(), kBackdrop);
  cairo_paint(sheet.Cairo());
  for (size_t i = 0; i < kinds.size(); i++) {
    const Model m = AnimalModel(*kinds[i]);
    const Mesh mesh = Turn(IdleFrame(m), -kThreeQuarter);
    const int columns_at = int(i) % columns, row = int(i) / columns;
    const Viewport cell{columns_at * cell_width, row * cell_height, cell_width, cell_height - 30};
    const Picture face = Picture::FromPng(*m.texture_png);
    const View view = Framing(mesh, float(cell.width) / cell.height);
    // Drawn before the animal and with the same view, so the feet land on it.
    DrawPreview(sheet, GroundDisc(mesh, kGround), view, nullptr, cell, false);
    DrawPreview(sheet, mesh, view, &face, cell);
    Label(sheet, cell.x + cell_width / 2.0, cell.y + cell_height - 12, kinds[i]->name, 20);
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
  const View view = Framing(rest, float(kCellW) / kCellH, 1.6f);
  for (int row = 0; row < kMotionCount; row++) {
    // Relies on the model holding its clips in Motion order.
    const Clip& clip = m.clips[row];
    Label(sheet, kLabelW / 2.0, row * kCellH + kCellH / 2.0, clip.name, 16);
    for (int f = 0; f < kFrames; f++) {
      // A loop's end equals its start, so it is cut in eighths and stops at 7/8; a clip that plays
      // once is cut in sevenths, so the last frame shows its final pose.
      const float t = clip.length * f / (clip.loop ? kFrames : kFrames - 1);
      const Viewport cell{kLabelW + f * kCellW, row * kCellH, kCellW, kCellH};
      DrawPreview(sheet, Turn(Posed(m, 0, &clip, t), 90), view, &face, cell);
    }
  }
  return sheet.Png();
}

}  // namespace bake::animals
