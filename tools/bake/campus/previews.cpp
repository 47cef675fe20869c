/*
 * Draws a fixed list of camera positions on the campus into PNG contact sheets. AddCampusPreviews
 * registers one recipe per sheet; when such a recipe is baked, DrawView paints the sky for each
 * view, gets one merged mesh from SceneryInView, renders it and writes the view's name on top.
 * SceneryTriangles makes the same walk over the chunks but also culls by direction and adds up
 * counts instead of meshes. Both pick the LOD with the same expression on ChunkDistance, so a
 * change to that choice has to be made in both.
 */
#include "tools/bake/campus/previews.h"

#include <fmt/format.h>

#include "tools/bake/campus/chunks.h"
#include "tools/bake/kit/preview.h"

namespace bake::campus {

namespace {

constexpr float kDrawDistance = 200;  // the longest far plane the game sets
constexpr uint32_t kSkyTop = 0x4c9cf0, kSkyHorizon = 0xeaf6fa;

// Measured on the ground plane to the nearest point of the chunk's square, so height is ignored
// and an eye inside gets 0. Being 3 short of it in x and 4 in z gives 5.
float ChunkDistance(std::pair<int, int> key, vec3 eye) {
  const float x0 = key.first * kChunkSize, z0 = key.second * kChunkSize;
  const float dx = std::max({x0 - eye.x, 0.f, eye.x - (x0 + kChunkSize)});
  const float dz = std::max({z0 - eye.z, 0.f, eye.z - (z0 + kChunkSize)});
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Built on the first call and kept, so references to it stay good. Order matters: the sheets take
// the views six at a time, so "stairs", the seventh, opens the second sheet.
const std::vector<Viewpoint>& Viewpoints() {
  static const std::vector<Viewpoint> views{
      {"start", {-34, 0.6f, 27}, {-8, 1.5f, 30}},
      {"yard", {-38, 6, -16}, {-2, 2, 30}},
      {"classroom 1-1", {-5.2f, 0.4f, -1.9f}, {1.5f, -0.4f, 6}},
      {"classroom 1-3", {2.4f, 0.3f, 37}, {-1, -0.6f, 28}},
      {"corridor", {-6, 3.3f, -4}, {-6, 2.9f, 30}},
      {"music room", {2.5f, 6.4f, 63}, {-2, 5.3f, 55}},
      {"stairs", {-4.2f, 0.3f, -4}, {2.0f, 1.0f, -6}},
      {"teachers' room", {-5.5f, 3.3f, 70.2f}, {-3, 2.4f, 78}},
      {"roof", {-3.8f, 9.3f, 74}, {-1, 8, 40}},
      {"entrance hall", {-18, 0.4f, 27}, {-8, -0.2f, 27}},
      {"pool", {-21, 3, 100}, {5, 0, 118}},
      {"street", {-50, 1.5f, 33}, {-110, -0.5f, 22}},
      {"dojo", {-65, 0.4f, 24}, {-65, -0.6f, 10}},
      {"maid cafe", {-85, 0.4f, 24}, {-89, -0.6f, 14}},
      {"convenience store", {-113, 0.4f, 32}, {-113, -0.4f, 18}},
      {"university gate", {-122, 0.4f, 55}, {-122, 1, 100}},
      {"university", {-121, 0.4f, 112}, {-121, 1.5f, 135}},
      {"university hall", {-121, 1.5f, 128}, {-114, 1, 137}},
      {"gym", {-83, 0.9f, 83}, {-72, -0.2f, 105}},
      {"sports ground", {-64, 0.5f, 148}, {-110, -1, 175}},
      {"university roof", {-68.6f, 8.8f, 83.5f}, {-90, 6.5f, 120}},
      {"home", {-178, 0.5f, 28}, {-200, 0, 28}},
      {"my room", {-196, 4.3f, 28}, {-204, 3.4f, 28}},
      {"electric town", {-75.5f, 0.4f, -110}, {-90, 1, -130}},
  };
  return views;
}

Mesh SceneryInView(const World& world, vec3 eye, float far) {
  Mesh out;
  for (const auto& [key, chunk] : world.ChunksSeenFrom(eye)) {
    const float d = ChunkDistance(key, eye);
    if (d > far) continue;
    // The limits are exclusive: a chunk at exactly kLod1Distance already gets LOD 1.
    const int lod = d < kLod1Distance ? 0 : d < kLod2Distance ? 1 : 2;
    for (int k = 0; k < kDetailLevels; k++)
      if (InLod(k, lod)) out.Append(chunk->meshes[k]);
  }
  return out;
}

size_t SceneryTriangles(const World& world, vec3 eye, float yaw_degrees, float far) {
  constexpr float kHalfFov = 46 + 4;  // degrees, with a margin for the camera's own turn
  // Yaw 0 looks along +z and 90 along +x; the vec2 holds x and z.
  const vec2 forward{std::sin(glm::radians(yaw_degrees)), std::cos(glm::radians(yaw_degrees))};
  size_t triangles = 0;
  for (const auto& [key, chunk] : world.ChunksSeenFrom(eye)) {
    const float d = ChunkDistance(key, eye);
    if (d > far) continue;
    // Seen when the eye is in it or near it, or when a corner, edge middle or its middle is in view.
    bool seen = d < kChunkSize / 2;
    // Steps of half a chunk give nine sample points, and both loops stop at the first one in view.
    for (int i = 0; i <= 2 && !seen; i++)
      for (int j = 0; j <= 2 && !seen; j++) {
        const vec2 p{key.first * kChunkSize + i * kChunkSize / 2 - eye.x,
                     key.second * kChunkSize + j * kChunkSize / 2 - eye.z};
        // A larger cosine means a smaller angle, so this keeps points within 50 degrees of
        // forward. The length test comes first because a zero vector cannot be normalized.
        seen = glm::length(p) > 0 && glm::dot(glm::normalize(p), forward) >= std::cos(glm::radians(kHalfFov));
      }
    if (!seen) continue;
    const int lod = d < kLod1Distance ? 0 : d < kLod2Distance ? 1 : 2;
    for (int k = 0; k < kDetailLevels; k++)
      if (InLod(k, lod)) triangles += chunk->meshes[k].Triangles();
  }
  return triangles;
}

void DrawView(Picture& picture, const World& world, const Viewpoint& v, int x, int y, int width, int height) {
  cairo_t* cr = picture.Cairo();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, width, height);
  // The gradient ends at 60% of the height, 162 pixels down in a view 270 high.
  FillVerticalGradient(cr, y, kSkyTop, y + height * 0.6, kSkyHorizon);
  cairo_restore(cr);
  const Mesh scenery = SceneryInView(world, v.eye, kDrawDistance);
  DrawPreview(picture, scenery, {v.eye, v.target, 60}, nullptr, {x, y, width, height}, false);
  // The view's name in a corner, so a sheet can be read.
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 15);
  cairo_move_to(cr, x + 8, y + 20);
  cairo_text_path(cr, v.name);
  Stroke(cr, 0x3c3850, 3);
  // The outline's text path moved the current point, so it is set again to put the filled letters
  // exactly over their outline.
  cairo_move_to(cr, x + 8, y + 20);
  SetColour(cr, 0xfffaf0);
  cairo_show_text(cr, v.name);
}

void AddCampusPreviews(std::vector<Recipe>& table) {
  const auto& views = Viewpoints();
  uint64_t world_hash = 0;
  // Multiplying by 31 before each addition makes the result depend on the chunks' order as well as
  // their contents.
  for (const Chunk* chunk : Campus().AllChunks()) world_hash = world_hash * 31 + ChunkHash(*chunk);
  // Sheets of six views each, 480 x 270 a view.
  constexpr int kW = 480, kH = 270, kPerSheet = 6;
  for (size_t s = 0; s * kPerSheet < views.size(); s++) {
    Recipe r;
    r.output = fmt::format("previews/campus_{}.png", s + 1);
    r.version = fmt::format("campus previews {:x}", world_hash);
    r.preview = true;
    // The sheet number is captured by value because the recipe runs after this loop has ended.
    r.bake = [s](const RecipeInputs&) {
      const auto& views = Viewpoints();
      Picture sheet(kW * 3, kH * 2);
      // The second condition lets a last sheet be part full. Slot k = 4 falls in column 1, row 1,
      // at pixel (480, 270).
      for (size_t k = 0; k < kPerSheet && s * kPerSheet + k < views.size(); k++)
        DrawView(sheet, Campus(), views[s * kPerSheet + k], static_cast<int>(k % 3) * kW,
                 static_cast<int>(k / 3) * kH, kW, kH);
      return sheet.Png();
    };
    table.push_back(std::move(r));
  }
}

}  // namespace bake::campus
