// Pictures to look at: the doll from around and through its clips, and the test scene.
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/clip.h"
#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/preview.h"
#include "tools/bake/recipes/doll.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/recipes/test_scene.h"

namespace bake::recipes {

Mesh Turned(const Mesh& m, float yaw_degrees, vec3 at) {
  Mesh out;
  out.Append(m, glm::rotate(glm::translate(mat4(1), at), glm::radians(yaw_degrees), vec3(0, 1, 0)));
  return out;
}

namespace {

constexpr uint32_t kBackdrop = 0xdcecf8;

void Clear(Picture& p, uint32_t colour) {
  SetColour(p.Cairo(), colour);
  cairo_paint(p.Cairo());
}

// Top row: LOD 0 from the front, three-quarter, side and back in the idle; the rest pose; LOD 1 and 2.
// Bottom row: eight frames of the walk from the side, and a close-up of the face.
Bytes DollSheet() {
  const Model doll = Doll();
  const Picture face = DollFace();
  constexpr int kCell = 220, kRow = 420;
  Picture sheet(kCell * 8, kRow * 2);
  Clear(sheet, kBackdrop);
  const Clip* idle = FindClip(doll, "idle");
  const Clip* walk = FindClip(doll, "walk");
  const View body{{0, 0.9f, 5.2f}, {0, 0.85f, 0}, 22};
  struct Shot {
    int lod;
    const Clip* clip;
    float time, yaw;
  };
  const Shot top[] = {{0, idle, 0, 0},    {0, idle, 1.5f, 35}, {0, idle, 0.7f, 90}, {0, idle, 2.2f, 180},
                      {0, nullptr, 0, 0}, {1, idle, 0, 20},    {2, idle, 0, 20}};
  for (int k = 0; k < 7; k++)
    DrawPreview(sheet, Turned(Posed(doll, top[k].lod, top[k].clip, top[k].time), top[k].yaw), body, &face,
                {k * kCell, 0, kCell, kRow});
  for (int k = 0; k < 7; k++)
    DrawPreview(sheet, Turned(Posed(doll, 0, walk, k / 7.f), 90), body, &face,
                {k * kCell, kRow, kCell, kRow});
  const View close{{0, 1.45f, 1.3f}, {0, 1.45f, 0}, 22};
  DrawPreview(sheet, Turned(Posed(doll, 0, idle, 0), 15), close, &face, {7 * kCell, 0, kCell, kRow});
  DrawPreview(sheet, Turned(Posed(doll, 0, walk, 0.25f), 0), body, &face, {7 * kCell, kRow, kCell, kRow});
  return sheet.Png();
}

Bytes SceneView() {
  const Model doll = Doll();
  Mesh world;
  world.Append(Floor().lods[0]);
  // The flight turned to climb away from the camera.
  world.Append(Stairs().lods[0],
               glm::rotate(glm::translate(mat4(1), vec3(1.8f, 0, 0.5f)), glm::pi<float>(), vec3(0, 1, 0)));
  for (vec3 at : {vec3(-1.4f, 0, 0.4f), vec3(-2.0f, 0, -0.5f), vec3(-1.7f, 0.5f, -0.05f)})
    world.Append(Crate().lods[0], glm::rotate(glm::translate(mat4(1), at), at.x * 0.7f, vec3(0, 1, 0)));
  Picture pic(1280, 720);
  Clear(pic, 0x94d2fa);
  const View view{{0.5f, 2.4f, 6.5f}, {0, 0.8f, -1}, 38};
  DrawPreview(pic, world, view, nullptr, {}, false);
  const Picture face = DollFace();
  DrawPreview(pic, Turned(Posed(doll, 0, FindClip(doll, "walk"), 0.3f), -20, vec3(0.2f, 0, 1.2f)), view,
              &face);
  return pic.Png();
}

}  // namespace

void AddPreviews(std::vector<Recipe>& table) {
  table.push_back(
      {"previews/doll.png", "doll sheet 6", {}, [](const RecipeInputs&) { return DollSheet(); }, true});
  table.push_back(
      {"previews/test_scene.png", "scene 5", {}, [](const RecipeInputs&) { return SceneView(); }, true});
}

void AddDoll(std::vector<Recipe>& table) {
  table.push_back(
      {"models/doll.glb", "doll 4", {}, [](const RecipeInputs&) { return WriteGlb(Doll(), "doll"); }});
}

}  // namespace bake::recipes
