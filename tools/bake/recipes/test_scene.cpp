// Scenery for the engine's test scene: a paved floor, a flight of stairs and a loose crate.
#include <cmath>

#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/solid.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/recipes/test_scene.h"

namespace bake::recipes {

namespace {

constexpr float kFloorSize = 24;     // metres a side
constexpr float kTile = 0.6f;        // paving stone, metres
constexpr float kGrout = 0.02f;      // gap between stones
constexpr float kFloorDepth = 0.2f;  // the floor is a slab, so nothing falls through its edge

constexpr int kSteps = 6;
constexpr float kRise = 0.15f;  // metres a step
constexpr float kRun = 0.32f;
constexpr float kStairWidth = 1.6f;
constexpr float kLanding = 1.2f;

constexpr float kCrate = 0.5f;

// A stable tint per stone, so the floor reads as paving without a texture.
float StoneTint(int i, int j) {
  uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h >> 8) & 0xffff) / 65535.f;
}

}  // namespace

Model Floor() {
  Model m;
  Mesh& mesh = m.lods[0];
  const float half = kFloorSize / 2;
  AddBox(mesh, {-half, -kFloorDepth, -half}, {half, -0.002f, half}, {.colour = 0xd2b8a4, .bottom = 0.9f});
  const int n = static_cast<int>(kFloorSize / kTile);
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) {
      const float t = StoneTint(i, j);
      const uint32_t base = t < 0.2f ? 0xeec8b0 : palette::kPath;
      const vec3 colour = glm::mix(Hex(base), Hex(0xecdcc4), t);
      const float x = -half + i * kTile, z = -half + j * kTile;
      AddQuad(mesh, {x + kGrout, 0, z + kTile - kGrout}, {x + kTile - kGrout, 0, z + kTile - kGrout},
              {x + kTile - kGrout, 0, z + kGrout}, {x + kGrout, 0, z + kGrout}, colour, colour, Tone::kWall);
    }
  m.material = "scenery";
  m.is_static = true;
  m.outline = false;
  m.colliders.push_back({{0, -kFloorDepth / 2, 0}, {kFloorSize, kFloorDepth, kFloorSize}});
  m.Finish();
  return m;
}

// Steps rise along +z from the origin, then a landing; each step is its own box collider, so the
// controller meets real risers.
Model Stairs() {
  Model m;
  Mesh& mesh = m.lods[0];
  const float w = kStairWidth / 2;
  for (int s = 0; s < kSteps; s++) {
    const float top = (s + 1) * kRise, z0 = s * kRun;
    const float z1 = s == kSteps - 1 ? z0 + kRun + kLanding : z0 + kRun;
    const uint32_t colour = s % 2 ? 0xe4dcd8 : 0xeee6e0;
    AddBox(mesh, {-w, 0, z0}, {w, top, z1}, {.colour = colour, .bottom = 0.86f});
    // A darker nosing strip marks each edge, as on school stairs.
    AddBox(mesh, {-w, top - 0.004f, z0}, {w, top + 0.006f, z0 + 0.05f}, {.colour = 0x8c86a0, .bottom = 1});
    m.colliders.push_back({{0, top / 2, (z0 + z1) / 2}, {kStairWidth, top, z1 - z0}});
  }
  // Side walls with a rail, so the flight does not look cut out of the air.
  const float length = kSteps * kRun + kLanding, height = kSteps * kRise;
  for (float x : {-w - 0.08f, w}) {
    AddPrism(mesh,
             {{0, 0},
              {length, 0},
              {length, height + 0.1f},
              {kSteps * kRun, height + 0.1f},
              {kRun, kRise + 0.1f},
              {0, 0.1f}},
             {x, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.08f, {.colour = palette::kWall});
    AddBox(mesh, {x - 0.01f, height + 0.75f, 0}, {x + 0.09f, height + 0.8f, length},
           {.colour = palette::kWood, .bottom = 0.9f});
    for (float z = 0.1f; z < length; z += 0.9f) {
      const float y = z < kSteps * kRun ? (std::floor(z / kRun) + 1) * kRise : height;
      AddBox(mesh, {x + 0.02f, y, z}, {x + 0.06f, height + 0.76f, z + 0.04f},
             {.colour = 0x3c6868, .bottom = 1});
    }
  }
  m.material = "scenery";
  m.is_static = true;
  m.outline = false;
  m.Finish();
  return m;
}

// A wooden crate, origin at its base; a dynamic body in the scene.
Model Crate() {
  Model m;
  Mesh& mesh = m.lods[0];
  const float h = kCrate / 2, rim = 0.05f;
  AddBox(mesh, {-h + 0.01f, 0.01f, -h + 0.01f}, {h - 0.01f, kCrate - 0.01f, h - 0.01f},
         {.colour = 0xe8b47c, .bottom = 0.9f});
  const Finish frame{.colour = 0xb8784c, .bottom = 0.92f};
  for (float y : {0.f, kCrate - rim}) {
    AddBox(mesh, {-h, y, -h}, {h, y + rim, -h + rim}, frame);
    AddBox(mesh, {-h, y, h - rim}, {h, y + rim, h}, frame);
    AddBox(mesh, {-h, y, -h}, {-h + rim, y + rim, h}, frame);
    AddBox(mesh, {h - rim, y, -h}, {h, y + rim, h}, frame);
  }
  for (float x : {-h, h - rim})
    for (float z : {-h, h - rim}) AddBox(mesh, {x, 0, z}, {x + rim, kCrate, z + rim}, frame);
  // Diagonal braces on the four sides.
  for (int side = 0; side < 4; side++) {
    const mat4 turn = glm::rotate(mat4(1), glm::radians(90.f * side), vec3(0, 1, 0));
    Mesh brace;
    AddPrism(brace,
             {{-h + rim, rim}, {-h + 2 * rim, rim}, {h - rim, kCrate - rim}, {h - 2 * rim, kCrate - rim}},
             {0, 0, h + 0.005f}, {1, 0, 0}, {0, 1, 0}, 0.02f, frame);
    mesh.Append(brace, turn);
  }
  m.material = "scenery";
  m.outline = false;
  m.colliders.push_back({{0, h, 0}, {kCrate, kCrate, kCrate}});
  m.Finish();
  return m;
}

void AddTestScene(std::vector<Recipe>& table) {
  table.push_back({"models/test_floor.glb", "floor 2", {}, [](const RecipeInputs&) {
                     return WriteGlb(Floor(), "test_floor");
                   }});
  table.push_back({"models/test_stairs.glb", "stairs 1", {}, [](const RecipeInputs&) {
                     return WriteGlb(Stairs(), "test_stairs");
                   }});
  table.push_back({"models/test_crate.glb", "crate 1", {}, [](const RecipeInputs&) {
                     return WriteGlb(Crate(), "test_crate");
                   }});
}

}  // namespace bake::recipes
