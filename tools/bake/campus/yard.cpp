// The school yard: grass over the whole campus, a paved plaza before the entrance wing, paths round
// the school and to the pool, the bus bay, cherry trees, hedges, lamps and benches, and fences.
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;

struct Area {
  float x0, x1, z0, z1;
};
constexpr Area kCampusGround{-216, 44, -24, 212};

constexpr Area kPaths[] = {
    {-36, -19.2f, 19, 37},      // plaza before the main door
    {-10.5f, -7.85f, -11, 84},  // apron along the west face
    {3.7f, 6.5f, -11, 84},      // and the east face
    {-10.5f, 6.5f, -11, -7.76f}, {-10.5f, 6.5f, 80.76f, 84},
    {-19.2f, -10.5f, 32, 36},  // round the wing to the north
    {-25, -18, 37, 88.5f},     // to the pool steps
    {-41, -36, 26, 36},        // from the street
};

struct Spot {
  float x, z;
  int variant;
};
constexpr Spot kTrees[] = {
    {-34, 17, 1}, {-34, 39, 1},  {-22, 15.5f, 1}, {-15, 15.5f, 1}, {-30, 45, 1}, {-14, 43, 1}, {-34, 60, 0},
    {-34, 75, 0}, {-30, 88, 2},  {-12, 66, 1},    {-12, 80, 0},    {12, 5, 1},   {12, 18, 1},  {12, 40, 0},
    {12, 60, 1},  {12, 78, 0},   {25, 10, 2},     {25, 30, 0},     {25, 50, 2},  {25, 70, 0},  {34, 88, 2},
    {-30, -8, 0}, {-15, -14, 1}, {10, -14, 1},    {26, -14, 2},    {-38, 5, 2},  {35, 0, 0},   {35, 40, 1},
};

void Lamp(World& w, float x, float z) {
  w.Place(StreetLamp(), {x, kGround, z}, 0, kTrim);
  w.Blocker({x - 0.06f, kGround, z - 0.06f}, {x + 0.06f, kGround + 3.2f, z + 0.06f});
}

}  // namespace

void PlaceTree(World& w, float x, float z, int variant, float ground) {
  const float yaw = Hash01(static_cast<int>(x), static_cast<int>(z)) * 360;
  const TreeMeshes& t = Tree(variant);
  w.Place(t.trunk, {x, ground, z}, yaw, kStructure);
  w.Place(t.canopy, {x, ground, z}, yaw, kSmall);
  w.Place(t.far_canopy, {x, ground, z}, yaw, kStandIn);
  w.Blocker({x - 0.16f, ground, z - 0.16f}, {x + 0.16f, ground + 3.0f, z + 0.16f});
}

void BuildYard(World& w) {
  Grass(w, kCampusGround.x0, kCampusGround.x1, kCampusGround.z0, kCampusGround.z1, kGround);
  for (const Area& a : kPaths) Paving(w, a.x0, a.x1, a.z0, a.z1, kGround, 0.9f);
  Road(w, -32, -17, 37.5f, 44, Axis::kX);  // the bus bay
  for (const Spot& t : kTrees) PlaceTree(w, t.x, t.z, t.variant, kGround);
  // Hedges with flowers line the plaza, leaving the way to the door and to the street open.
  for (float x = -35; x < -21; x += 2.2f) {
    w.Place(Hedge(), {x, kGround, 18.4f}, 0, kTrim);
    w.Place(Hedge(), {x, kGround, 37.6f}, 0, kTrim);
  }
  w.Blocker({-36, kGround, 18}, {-20.5f, kGround + 0.75f, 18.8f});
  w.Blocker({-36, kGround, 37.2f}, {-32.5f, kGround + 0.75f, 38});
  for (float z : {20.0f, 36.0f}) Lamp(w, -30, z);
  for (float z : {0.f, 20.f, 40.f, 60.f, 78.f}) Lamp(w, -11, z);
  // Benches facing the plaza.
  for (float x : {-28.f, -24.f}) {
    w.Place(Bench(1.6f), {x, kGround, 20.0f}, 0, kTrim);
    w.Blocker({x - 0.8f, kGround, 19.8f}, {x + 0.8f, kGround + 0.45f, 20.2f});
  }
  // Fences round the yard (the street side and the pool stay open).
  Fence(w, Axis::kX, -23.5f, -40, -21);  // the gap is the way to the electric town
  Fence(w, Axis::kX, -23.5f, -9, 42);
  Fence(w, Axis::kZ, 42, -23.5f, 93);
  Fence(w, Axis::kZ, -40, -23.5f, 14);
}

}  // namespace bake::campus
