// The street: a road loop from the school yard to the home, with the shops on its south side (dojo,
// maid cafe, convenience store, tapioca stall, petrol station, the sealed yellow room) and the
// parking places of the police car and the helicopter.
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;

// A shop: a box of walls with its door in the north face, a floor, a roof.
struct Shop {
  float x0, x1, z0, z1;
  float floor;  // top of the floor slab
  float wall;   // height of the walls above the floor
  float door;   // door centre on the north face
  float door_width;
  uint32_t colour, trim;
  bool gable;  // a gabled roof (else flat at floor + wall + 0.3)
};

void ShopShell(World& w, const Shop& s) {
  Slab(w, s.x0, s.x1, s.z0, s.z1, s.floor, colours::kFloorTile, s.floor - kGround + 0.01f);
  const WallStyle style{.colour = s.colour, .plinth = s.trim, .plinth_height = 0.3f, .thickness = 0.25f};
  const float sill = 0.9f, head = std::min(2.3f, s.wall - 0.3f);
  std::vector<Opening> north;
  north.push_back({s.door - s.door_width / 2, s.door + s.door_width / 2, Opening::kDoor, 0, 2.3f});
  for (float a = s.x0 + 1.0f; a + 2.0f < s.x1 - 0.6f; a += 3.0f)
    if (a + 2.0f < s.door - s.door_width / 2 - 0.3f || a > s.door + s.door_width / 2 + 0.3f)
      north.push_back({a, a + 2.0f, Opening::kWindow, sill, head});
  Wall(w, Axis::kX, s.z1 - 0.125f, s.x0, s.x1, s.floor, s.wall, north, style);
  std::vector<Opening> sides;
  for (float a = s.z0 + 1.5f; a + 2.0f < s.z1 - 1.0f; a += 4.0f)
    sides.push_back({a, a + 2.0f, Opening::kWindow, sill, head});
  Wall(w, Axis::kX, s.z0 + 0.125f, s.x0, s.x1, s.floor, s.wall, {}, style);
  Wall(w, Axis::kZ, s.x0 + 0.125f, s.z0 + 0.25f, s.z1 - 0.25f, s.floor, s.wall, sides, style);
  Wall(w, Axis::kZ, s.x1 - 0.125f, s.z0 + 0.25f, s.z1 - 0.25f, s.floor, s.wall, sides, style);
  if (s.gable)
    // Steep enough (about 25 degrees) to be seen over the eaves from the pavement.
    GableRoof(w, s.x0, s.x1, s.z0, s.z1, s.floor + s.wall, 0.47f * (s.z1 - s.z0) / 2, Axis::kX, s.trim, 0.6f);
  else
    FlatRoof(w, s.x0, s.x1, s.z0, s.z1, s.floor + s.wall + 0.3f, false);
  // An awning over the door in the shop's colour.
  w.Visual({s.door - s.door_width / 2 - 0.6f, s.floor + 2.5f, s.z1},
           {s.door + s.door_width / 2 + 0.6f, s.floor + 2.65f, s.z1 + 1.2f},
           {.colour = s.trim, .bottom = 0.9f}, kTrim);
}

constexpr Shop kDojo{-74.7f, -55.7f, 1.2f, 20.2f, -1.11f, 3.6f, -65.5f, 3.0f, 0xf4e8d0, 0x6c5c4c, true};
constexpr Shop kCafe{-95.75f, -82.92f, 7.77f, 22.04f, -1.218f, 3.3f, -86.4f, 1.8f, 0xffe4ec, 0xf07898, true};
constexpr Shop kStore{-120, -105, 11, 26, -1.26f, 2.94f, -115.5f, 2.4f, 0xfffaf0, 0x58b078, false};

void Dojo(World& w) {
  ShopShell(w, kDojo);
  // Tatami in a grid, a scroll and a rack on the south wall.
  for (float x = -74.2f; x < -56.5f; x += 1.8f)
    for (float z = 1.7f; z < 19.5f; z += 0.9f) {
      const vec3 c =
          Hex(Hash01(static_cast<int>(x * 3), static_cast<int>(z * 3)) < 0.5f ? colours::kTatami : 0xccd48c);
      w.Quad({x + 0.02f, -1.1f, z + 0.02f}, {x + 1.78f, -1.1f, z + 0.02f}, {x + 1.78f, -1.1f, z + 0.88f},
             {x + 0.02f, -1.1f, z + 0.88f}, {0, 1, 0}, c, c, kTrim, Tone::kGrass);
    }
  w.Visual({-66.5f, 0.2f, 1.46f}, {-64.5f, 1.9f, 1.5f}, {.colour = 0xfffaf0, .bottom = 1}, kTrim);
  w.Visual({-65.9f, 0.6f, 1.5f}, {-65.1f, 1.5f, 1.52f}, {.colour = 0x3c3850, .bottom = 1}, kSmall);
  w.Visual({-72, 0.4f, 1.45f}, {-69, 0.5f, 1.7f}, {.colour = 0x9c7454, .bottom = 1}, kTrim);
}

void Cafe(World& w) {
  ShopShell(w, kCafe);
  // A counter along the south wall and tables with the guests' seats at 0.72.
  w.Place(Counter(6.0f, 1.0f, 0xf07898), {-90.5f, kCafe.floor, 9.2f}, 180, kSmall);
  w.Blocker({-93.5f, kCafe.floor, 8.9f}, {-87.5f, kCafe.floor + 1.0f, 9.5f});
  const vec3 tables[] = {{-87.39f, 0, 15.91f}, {-93.59f, 0, 17.26f}, {-84.8f, 0, 18.8f}, {-92.4f, 0, 13.2f}};
  for (const vec3& t : tables) {
    const float top = -0.495f;
    w.Place(Table(0.9f, 0.9f, top - kCafe.floor, 0xfff0f4), {t.x, kCafe.floor, t.z}, 0, kSmall);
    w.Blocker({t.x - 0.45f, kCafe.floor, t.z - 0.45f}, {t.x + 0.45f, top, t.z + 0.45f});
  }
  // Hearts on the walls.
  for (float x : {-93.0f, -89.0f, -85.0f})
    w.Visual({x, 1.0f, 21.77f}, {x + 0.4f, 1.4f, 21.8f}, {.colour = 0xf04878, .bottom = 1}, kSmall);
}

void Store(World& w) {
  ShopShell(w, kStore);
  // A coloured band round the top, shelves in rows, a counter by the door.
  for (auto [z, c] : {std::pair{25.9f, 0x58b078u}, std::pair{26.0f, 0xf08840u}})
    w.Visual({-120.05f, 1.0f + (c == 0xf08840u ? -0.3f : 0), z},
             {-104.95f, 1.3f + (c == 0xf08840u ? -0.3f : 0), z + 0.06f}, {.colour = c, .bottom = 1}, kTrim);
  for (float x : {-118.0f, -115.0f, -112.0f})
    for (float z : {14.0f, 18.0f}) {
      w.Place(Bookshelf(), {x, kStore.floor, z}, 0, kSmall);
      w.Blocker({x - 0.6f, kStore.floor, z - 0.18f}, {x + 0.6f, kStore.floor + 1.8f, z + 0.15f});
    }
  w.Place(Counter(3.0f, 1.0f, 0xd8e0e8), {-108.5f, kStore.floor, 21.0f}, 0, kSmall);
  w.Blocker({-110, kStore.floor, 20.7f}, {-107, kStore.floor + 1.0f, 21.3f});
}

void TapiocaStall(World& w) {
  // A counter facing north beside the seller, under a striped canopy.
  const float x0 = -127.6f, x1 = -124.6f;
  // The counter's collider is the stall object's own (TapiokaStore), which the game touches.
  w.Visual({x0, kGround, 23.6f}, {x1, -0.35f, 24.2f}, {.colour = 0xf0c8a0, .bottom = 0.85f}, kStructure);
  w.Visual({x0 - 0.05f, -0.35f, 23.55f}, {x1 + 0.05f, -0.3f, 24.25f}, {.colour = 0xfffaf0, .bottom = 1},
           kTrim);
  for (float x : {x0, x1 - 0.1f})
    for (float z : {21.6f, 24.1f})
      w.Solid({x, kGround, z}, {x + 0.1f, 1.2f, z + 0.1f}, {.colour = 0x9c7454}, kTrim);
  for (int k = 0; k < 6; k++) {
    const float x = x0 + k * 0.5f;
    w.Visual({x, 1.2f, 21.4f}, {x + 0.5f, 1.35f, 24.6f},
             {.colour = k % 2 ? 0xfffaf0u : 0xf07898u, .bottom = 1}, kTrim);
  }
}

void PetrolStation(World& w) {
  Paving(w, -144, -130, 13, 29, kGround, 2.0f);
  for (float x : {-141.0f, -133.0f})
    for (float z : {16.5f, 26.0f})
      w.Solid({x - 0.2f, kGround, z - 0.2f}, {x + 0.2f, 3.8f, z + 0.2f}, {.colour = palette::kWhite});
  w.Visual({-142, 3.8f, 15.5f}, {-132, 4.3f, 27}, {.colour = 0xf04848, .bottom = 0.8f}, kStructure);
  w.Visual({-142.05f, 3.8f, 15.45f}, {-131.95f, 3.95f, 27.05f}, {.colour = palette::kWhite, .bottom = 1},
           kTrim);
  for (float z : {19.0f, 23.5f}) {
    w.Place(Pump(), {-137.0f, kGround, z}, 90, kTrim);
    w.Blocker({-137.25f, kGround, z - 0.35f}, {-136.75f, 0.3f, z + 0.35f});
  }
}

// The yellow room has no door; its open top is the only way in.
void SealedRoom(World& w) {
  const WallStyle yellow{.colour = 0xf8d848, .plinth = 0xe0b030, .thickness = 0.25f, .under_slab = false};
  const float x0 = -151.8f, x1 = -147.4f, z0 = 14.3f, z1 = 18.7f, floor = -1.29f, h = 3.0f;
  Slab(w, x0, x1, z0, z1, floor, 0xfff0a0, 0.02f);
  Wall(w, Axis::kX, z0 + 0.125f, x0, x1, floor, h, {}, yellow);
  Wall(w, Axis::kX, z1 - 0.125f, x0, x1, floor, h, {}, yellow);
  Wall(w, Axis::kZ, x0 + 0.125f, z0 + 0.25f, z1 - 0.25f, floor, h, {}, yellow);
  Wall(w, Axis::kZ, x1 - 0.125f, z0 + 0.25f, z1 - 0.25f, floor, h, {}, yellow);
}

}  // namespace

void BuildStreet(World& w) {
  // The loop the driving car follows: lanes at z 39 and 53.7, turns at x -41.2 and -182.2.
  Road(w, -186, -38, 36, 42, Axis::kX);
  Road(w, -186, -38, 50.7f, 56.7f, Axis::kX);
  Road(w, -44, -38, 42, 50.7f, Axis::kZ);
  Road(w, -186, -179.5f, 42, 50.7f, Axis::kZ);
  Paving(w, -178, -44, 32, 36, kGround, 1.0f);  // the pavement on the shops' side
  Paving(w, -178, -44, 56.7f, 59, kGround, 1.0f);
  for (float x = -170; x < -45; x += 16) {
    w.Place(StreetLamp(), {x, kGround, 35.3f}, 0, kTrim);
    w.Blocker({x - 0.06f, kGround, 35.24f}, {x + 0.06f, kGround + 3.2f, 35.36f});
  }
  // The police car's bay and the helicopter's pad.
  Paving(w, -72, -62, 59, 64, kGround, 2.0f);
  const vec3 pad = Hex(0x9ca0b0), mark = Hex(palette::kWhite);
  const float y = kGround + 0.03f;
  w.Quad({-151, y, 43}, {-140.6f, y, 43}, {-140.6f, y, 50.2f}, {-151, y, 50.2f}, {0, 1, 0}, pad, pad,
         kStructure, Tone::kCool);
  for (auto [xa, za, xb, zb] :
       {std::array{-147.3f, 44.3f, -146.7f, 48.3f}, std::array{-144.9f, 44.3f, -144.3f, 48.3f},
        std::array{-146.7f, 46.0f, -144.9f, 46.6f}})
    w.Quad({xa, y + 0.01f, za}, {xb, y + 0.01f, za}, {xb, y + 0.01f, zb}, {xa, y + 0.01f, zb}, {0, 1, 0},
           mark, mark, kTrim);
  Dojo(w);
  Cafe(w);
  Store(w);
  TapiocaStall(w);
  PetrolStation(w);
  SealedRoom(w);
  // Trees between the shops.
  for (float x : {-78.5f, -100.0f, -123.0f, -160.0f, -50.0f}) PlaceTree(w, x, 28.0f, x < -150 ? 0 : 1);
}

}  // namespace bake::campus
