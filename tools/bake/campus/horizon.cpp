// What hides the world's edge: a wide plain of grass beyond the campus, a belt of dark trees along
// its border, rounded hills further out, and invisible walls where the ground ends.
#include <cmath>
#include <mutex>

#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"
#include "tools/bake/kit/shape.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;
constexpr float kPlain = 64;  // metres a tile of the far plain

struct Rect {
  float x0, x1, z0, z1;
  bool Holds(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
};
// Where the ground is built already.
constexpr Rect kBuilt[] = {{-216, 44, -72, 212}, {-175, -55, -566, -58}};

bool Built(float x0, float z0, float size) {
  for (const Rect& r : kBuilt)
    if (x0 + size > r.x0 && x0 < r.x1 && z0 + size > r.z0 && z0 < r.z1) return true;
  return false;
}

const Mesh& Hill() {
  static std::once_flag once;
  static Mesh hill;
  std::call_once(once, [] {
    Shape s;
    s.tone = Tone::kGrass;
    const Part green{.colour = 0x8cc860, .blend = 8};
    s.Ellipsoid({0, -6, 0}, {30, 18, 22}, green);
    s.Ellipsoid({18, -8, 6}, {20, 13, 16}, green);
    s.Ellipsoid({-16, -9, -5}, {18, 11, 15}, green);
    s.PaintEllipsoid({0, 9, 0}, {22, 6, 16}, 0xa8d870);
    s.Cut({0, -1.0f, 0}, {0, -1, 0}, 0.5f);
    hill = Simplify(SurfaceNet(s, {.cell = 3.5f, .outline_width = 0}), 1.2f);
  });
  return hill;
}

// Belt trees have no trunk collider: the walls stand in front of them.
void PlaceBeltTree(World& w, vec3 at, float yaw) {
  const TreeMeshes& t = Tree(2);
  w.Place(t.trunk, at, yaw, kTrim);
  w.Place(t.canopy, at, yaw, kSmall);
  w.Place(t.far_canopy, at, yaw, kStandIn);
}

}  // namespace

void BuildHorizon(World& w) {
  // The far plain, a little under the campus so the two never fight.
  const vec3 far_a = Hex(0x94cc68), far_b = Hex(0xa4d470);
  for (float x = -472; x < 300; x += kPlain)
    for (float z = -824; z < 470; z += kPlain) {
      if (Built(x, z, kPlain)) continue;
      const vec3 c = glm::mix(far_a, far_b, Hash01(static_cast<int>(x), static_cast<int>(z)));
      w.Quad({x, kGround - 0.05f, z}, {x + kPlain, kGround - 0.05f, z},
             {x + kPlain, kGround - 0.05f, z + kPlain}, {x, kGround - 0.05f, z + kPlain}, {0, 1, 0}, c, c,
             kStructure, Tone::kGrass);
    }
  // The tree belt just outside the walls, and hills behind it.
  for (float z = -20; z < 212; z += 7) {
    PlaceBeltTree(w, {-219, kGround, z}, z * 13);
    PlaceBeltTree(w, {47, kGround, z}, z * 7);
  }
  for (float x = -212; x < 44; x += 7) PlaceBeltTree(w, {x, kGround, 215}, x * 5);
  for (float z = -560; z < -60; z += 9) {
    PlaceBeltTree(w, {-179, kGround, z}, z * 3);
    PlaceBeltTree(w, {-51, kGround, z}, z * 11);
  }
  const vec2 hills[] = {{-270, 0},    {-265, 90},   {-262, 180},  {-200, 268},  {-100, 272},
                        {0, 266},     {95, 200},    {98, 100},    {96, 0},      {60, -90},
                        {-10, -120},  {-225, -80},  {-230, -200}, {-225, -330}, {-228, -460},
                        {-200, -620}, {-100, -625}, {0, -520},    {-5, -400},   {-8, -280}};
  int k = 0;
  for (vec2 h : hills) w.Place(Hill(), {h.x, kGround - 0.05f, h.y}, 37.f * k++, kStructure);
  // Invisible walls where the ground ends.
  const float top = 30;
  w.Blocker({-217, kGround - 2, -58}, {-216, top, 213});
  w.Blocker({44, kGround - 2, -73}, {45, top, 213});
  w.Blocker({-217, kGround - 2, 212}, {45, top, 213});
  w.Blocker({-217, kGround - 2, -59}, {-175, top, -58});
  w.Blocker({-55, kGround - 2, -73}, {45, top, -72});
  Grass(w, -216, -55, -58, -24, kGround);
}

}  // namespace bake::campus
