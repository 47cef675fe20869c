// The university: a U of wings open to the south round a courtyard (west wing: kitchen and cafeteria
// under the theatre; hall with the staircase; north wing of named rooms on two floors; east wing of
// changing rooms, toilets and the secret room), the two-storey gym, a walkable roof reached by an
// outside stair, the forecourt, the gate and the sports ground.
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;
constexpr float kFloor = -0.8f, kUpper = 2.75f, kRoof = 7.16f;
constexpr float kSlab = 0.3f, kRoofSlab = 0.35f;
constexpr float kLowWall = kUpper - kSlab - kFloor;      // ground-floor walls
constexpr float kHighWall = kRoof - kRoofSlab - kUpper;  // upper-floor walls
constexpr uint32_t kUniWall = 0xfff4e4;
constexpr uint32_t kUniBrick = 0xe8a084;

const WallStyle kOuter{.colour = kUniWall, .plinth = kUniBrick, .plinth_height = 0.5f, .thickness = 0.3f};
const WallStyle kInner{.colour = 0xfffaf0, .plinth = 0xb0b8c8, .plinth_height = 0.1f, .thickness = 0.2f};

Opening Door(float centre, float width = 1.2f, float head = 2.2f) {
  return {centre - width / 2, centre + width / 2, Opening::kDoor, 0, head};
}

std::vector<Opening> Windows(float from, float to, float sill, float head, float width = 2.2f,
                             float pier = 1.0f) {
  std::vector<Opening> out;
  for (float a = from + pier; a + width <= to - pier * 0.6f; a += width + pier)
    out.push_back({a, a + width, Opening::kWindow, sill, head});
  return out;
}

std::vector<Opening> With(std::vector<Opening> a, std::initializer_list<Opening> extra) {
  for (const Opening& o : extra) {
    std::erase_if(a, [&](const Opening& w) { return w.to > o.from - 0.3f && w.from < o.to + 0.3f; });
    a.push_back(o);
  }
  return a;
}

// A named room of the north wing: its west wall and the door in the corridor wall.
struct Room {
  float west;  // centre of its west wall
  float door;  // centre of the door in the corridor wall
  float door_width;
};
constexpr Room kGroundRooms[] = {
    {-113, -103.4f, 1.2f}, {-101.75f, -92.4f, 1.2f}, {-90, -80.5f, 1.2f}, {-78, -68.3f, 1.2f}};
constexpr Room kUpperRooms[] = {{-113, -103.6f, 1.2f},
                                {-101.9f, -95.3f, 1.2f},
                                {-93.6f, -91.9f, 1.0f},
                                {-90.25f, -79.6f, 1.2f},
                                {-78, -68.0f, 1.2f}};
constexpr float kNorthWingEast = -65.85f;
constexpr float kGroundCorridorWall = 132.0f, kUpperCorridorWall = 130.0f;
constexpr float kSouthFace = 127.0f, kNorthFace = 138.15f;

void NorthWing(World& w) {
  // Slabs: ground, upper (open over the hall's stairs), roof.
  Slab(w, -146, kNorthWingEast, 127.15f, 138.0f, kFloor, colours::kFloorTile, 0.5f);
  Slab(w, -133.2f, -119, 127.15f, 138, kUpper, colours::kFloorTile);
  Slab(w, -114, kNorthWingEast, 127.15f, 138, kUpper, colours::kFloorTile);
  Slab(w, -119, -114, 127.15f, 132.4f, kUpper, colours::kFloorTile);  // up to the flights
  // Outer walls.
  for (auto [foot, h] : {std::pair{kFloor, kLowWall}, std::pair{kUpper, kHighWall}}) {
    const float sill = foot == kFloor ? 0.9f : 1.0f, head = foot == kFloor ? 2.6f : 3.2f;
    Wall(w, Axis::kX, kNorthFace, -146.3f, kNorthWingEast + 0.15f, foot, h,
         Windows(-146.3f, -65.7f, sill, head), kOuter);
    Wall(w, Axis::kZ, kNorthWingEast, 127.15f, 138, foot, h, Windows(127, 138, sill, head, 1.8f), kOuter);
    // The south face: the hall with the main door, then the corridor windows to the east wing.
    std::vector<Opening> south = Windows(-133.2f, -78.3f, sill, head);
    if (foot == kFloor) south = With(south, {{-122.5f, -119.5f, Opening::kDoor, 0, 2.6f}});
    Wall(w, Axis::kX, kSouthFace, -133.2f, -78.3f, foot, h, south, kOuter);
  }
  // Hall and rooms: the corridor wall with doors, and the rooms' west walls.
  auto rooms = [&](const auto& list, float corridor, float foot, float h) {
    std::vector<Opening> doors;
    for (const Room& r : list) doors.push_back(Door(r.door, r.door_width));
    Wall(w, Axis::kX, corridor, -113, kNorthWingEast, foot, h, doors, kInner);
    for (const Room& r : list) Wall(w, Axis::kZ, r.west, corridor + 0.1f, 138, foot, h, {}, kInner);
  };
  rooms(kGroundRooms, kGroundCorridorWall, kFloor, kLowWall);
  rooms(kUpperRooms, kUpperCorridorWall, kUpper, kHighWall);
  // The hall's staircase, its half landing at the north wall.
  Stairs(w, {.x0 = -119,
             .x1 = -114,
             .z0 = 130.4f,
             .z1 = 138,
             .bottom = kFloor,
             .top = kUpper,
             .along_x = false,
             .first_in_high = true,
             .entry = 2.0f,
             .landing = 2.0f});
}

void WestWing(World& w) {
  constexpr float x0 = -146.3f, x1 = -133.2f, z0 = 108.7f, zc = 127.0f;
  Slab(w, x0 + 0.3f, x1, z0 + 0.3f, 127.15f, kFloor, colours::kFloorTile, 0.5f);
  Slab(w, x0 + 0.3f, x1, z0 + 0.3f, 138.0f, kUpper, palette::kWood);
  for (auto [foot, h] : {std::pair{kFloor, kLowWall}, std::pair{kUpper, kHighWall}}) {
    const float sill = foot == kFloor ? 0.9f : 1.4f, head = foot == kFloor ? 2.6f : 3.4f;
    Wall(w, Axis::kZ, x0 + 0.15f, z0, kNorthFace + 0.15f, foot, h, Windows(z0, 138, sill, head), kOuter);
    Wall(w, Axis::kX, z0 + 0.15f, x0, x1, foot, h, Windows(x0, x1, sill, head), kOuter);
    // The courtyard face, then the wall shared with the hall, with a door at z 129 on both floors.
    Wall(w, Axis::kZ, x1 + 0.15f - 0.15f, z0, zc, foot, h, Windows(z0, zc, sill, head), kOuter);
    Wall(w, Axis::kZ, -133.35f, zc, 138, foot, h, {Door(129, 1.6f, 2.4f)}, kInner);
  }
  // Kitchen: the counter at z 119 with a gap at its east end, stoves and a fridge along the south wall.
  w.Place(Counter(10.0f, 0.91f, 0xd8e0e8), {-141.0f, kFloor, 119.1f}, 0, kSmall);
  w.Blocker({-146, kFloor, 118.8f}, {-136, kFloor + 0.91f, 119.4f});
  w.Place(Counter(8.0f, 0.9f, 0xb8c4d4), {-141.0f, kFloor, 109.6f}, 180, kSmall);
  w.Blocker({-145, kFloor, 109.0f}, {-137, kFloor + 0.9f, 110.2f});
  for (float x : {-143.5f, -141.0f, -138.5f})
    w.Visual({x - 0.3f, kFloor + 0.9f, 109.3f}, {x + 0.3f, kFloor + 0.95f, 109.9f},
             {.colour = 0x464258, .bottom = 1}, kSmall);
  // Cafeteria: a menu board; the tables are props.
  w.Visual({-140, kFloor + 1.6f, 137.8f}, {-136, kFloor + 2.4f, 137.85f}, {.colour = 0x3c7c5c, .bottom = 1},
           kTrim);
  // Theatre upstairs: a stage at the south end, a curtain, rows of seats.
  w.Solid({x0 + 0.3f, kUpper, z0 + 0.3f}, {x1, kUpper + 0.6f, 114.5f},
          {.colour = palette::kWood, .bottom = 0.85f});
  w.Visual({x0 + 0.3f, kUpper + 0.6f, z0 + 0.3f}, {x1, kUpper + 4.0f, 109.3f},
           {.colour = 0xc8485c, .bottom = 0.8f}, kTrim);
  // Low cushioned seats: the audience sits anywhere, and a walker steps over them.
  constexpr float kSeat = 0.28f;
  for (float z = 117.0f; z < 136; z += 1.6f)
    for (float x : {-144.0f, -140.5f, -137.0f}) {
      w.Place(Table(2.6f, 0.5f, kSeat, 0xc8485c), {x, kUpper, z}, 0, kSmall);
      w.Blocker({x - 1.3f, kUpper, z - 0.25f}, {x + 1.3f, kUpper + kSeat, z + 0.25f});
    }
}

void EastWing(World& w) {
  constexpr float x0 = -78.15f, x1 = -66.85f, z0 = 114.05f, z1 = 127.0f;
  Slab(w, x0, x1, z0, z1, kFloor, colours::kFloorTile, 0.5f);
  Slab(w, x0, x1, z0, z1, kUpper, colours::kFloorTile);
  for (auto [foot, h] : {std::pair{kFloor, kLowWall}, std::pair{kUpper, kHighWall}}) {
    const float sill = foot == kFloor ? 1.3f : 1.4f, head = foot == kFloor ? 2.6f : 3.2f;
    Wall(w, Axis::kZ, x0, z0, z1, foot, h, Windows(z0, z1, sill, head, 1.6f), kOuter);
    Wall(w, Axis::kZ, x1, z0, z1 + 0.15f, foot, h, Windows(z0, z1, sill, head, 1.6f), kOuter);
    Wall(w, Axis::kX, kSouthFace, -78.3f, -71.2f, foot, h, {}, kOuter);
  }
  // Ground: gym warehouse, girls' and boys' changing rooms; doors in their east walls.
  Wall(w, Axis::kZ, -71.1f, z0, z1, kFloor, kLowWall, {Door(116.7f), Door(120.0f), Door(124.2f)}, kInner);
  for (float z : {118.5f, 122.5f}) Wall(w, Axis::kX, z, x0, -71.2f, kFloor, kLowWall, {}, kInner);
  // One row of lockers a changing room, clear of where the penguin waits.
  for (float z : {120.5f, 123.6f}) {
    w.Place(Lockers(5), {-77.75f, kFloor, z}, 90, kSmall);
    w.Blocker({-78.0f, kFloor, z - 1.125f}, {-77.5f, kFloor + 1.8f, z + 1.125f});
  }
  for (float z : {115.2f, 117.6f}) {
    w.Place(Bookshelf(), {-77.7f, kFloor, z}, 90, kSmall);
    w.Blocker({-78, kFloor, z - 0.6f}, {-77.5f, kFloor + 1.8f, z + 0.6f});
  }
  // Upper: the secret room, then girls' and boys' toilets; the secret room's door is a prop.
  Wall(w, Axis::kZ, -72.1f, z0, 118.0f, kUpper, kHighWall, {{115.9f, 117.1f, Opening::kGap, 0, 2.2f}},
       {.colour = 0xb070d8, .plinth = 0x6c3c8c, .thickness = 0.2f});
  Wall(w, Axis::kZ, -71.1f, 118.2f, z1, kUpper, kHighWall, {Door(119.35f), Door(124.13f)}, kInner);
  Wall(w, Axis::kX, 118.1f, x0, -72.0f, kUpper, kHighWall, {},
       {.colour = 0xb070d8, .plinth = 0x6c3c8c, .thickness = 0.2f});
  Wall(w, Axis::kX, 118.1f, -72.0f, -71.0f, kUpper, kHighWall, {}, kInner);
  Wall(w, Axis::kX, 122.0f, x0, -71.2f, kUpper, kHighWall, {}, kInner);
  // The secret room is purple inside, floor and all.
  w.Visual({x0 + 0.15f, kUpper, z0}, {-72.2f, kUpper + 0.01f, 118.0f}, {.colour = 0x8c58b8, .bottom = 1},
           kTrim);
  // Toilet cubicles along the west walls.
  for (float zc : {120.0f, 124.3f})
    for (int k = 0; k < 2; k++) {
      const float z = zc - 1.0f + k * 1.4f;
      w.Solid({-78.0f, kUpper, z - 0.02f}, {-76.8f, kUpper + 2.0f, z + 0.02f}, {.colour = 0x9cc4e8}, kTrim);
      w.Place(Toilet(), {-77.6f, kUpper, z + 0.6f}, 90, kSmall);
    }
}

void Gym(World& w) {
  constexpr float x0 = -85, x1 = -66.85f, z0 = 80, z1 = 114.05f;
  const float h = kRoof - kRoofSlab - kFloor;
  Slab(w, x0 + 0.15f, x1, z0 + 0.15f, z1, kFloor, 0xe8c08c, 0.5f);
  const std::vector<Opening> high = Windows(z0, z1, 4.6f, 6.4f, 3.0f, 1.6f);
  Wall(w, Axis::kZ, x0, z0, z1, kFloor, h, high, kOuter);
  Wall(w, Axis::kZ, x1, z0, z1, kFloor, h, high, kOuter);
  Wall(w, Axis::kX, z0, x0, x1 + 0.15f, kFloor, h,
       With(Windows(x0, x1, 4.6f, 6.4f, 3.0f, 1.6f), {{-84.2f, -81.8f, Opening::kDoor, 0, 2.6f}}), kOuter);
  // The north wall is shared with the east wing; a door leads into its corridor.
  Wall(w, Axis::kX, z1, x0, x1, kFloor, h, {{-70.4f, -67.8f, Opening::kDoor, 0, 2.6f}}, kOuter);
  // Two steps up to the south door.
  w.Solid({-84.6f, kGround, 79.0f}, {-81.4f, -1.05f, 80}, {.colour = 0xd8d4cc, .bottom = 0.9f});
  w.Solid({-84.6f, kGround, 79.5f}, {-81.4f, kFloor, 80}, {.colour = 0xd8d4cc, .bottom = 0.9f});
  // Court lines and hoops at both ends.
  const vec3 line = Hex(0xfffaf0);
  for (float z : {83.0f, 97.0f, 111.0f})
    w.Quad({-83, kFloor + 0.01f, z}, {-69, kFloor + 0.01f, z}, {-69, kFloor + 0.01f, z + 0.08f},
           {-83, kFloor + 0.01f, z + 0.08f}, {0, 1, 0}, line, line, kTrim);
  for (float x : {-83.0f, -69.0f})
    w.Quad({x, kFloor + 0.01f, 83}, {x + 0.08f, kFloor + 0.01f, 83}, {x + 0.08f, kFloor + 0.01f, 111},
           {x, kFloor + 0.01f, 111}, {0, 1, 0}, line, line, kTrim);
  for (auto [z, back] : {std::pair{81.0f, 80.4f}, std::pair{113.0f, 113.6f}}) {
    w.Visual({-76.9f, kFloor + 2.8f, std::min(z, back)}, {-75.1f, kFloor + 4.0f, std::min(z, back) + 0.05f},
             {.colour = palette::kWhite, .bottom = 1}, kTrim);
    w.Visual({-76.25f, kFloor + 3.0f, std::min(z, back) - 0.45f},
             {-75.75f, kFloor + 3.04f, std::min(z, back)}, {.colour = 0xf08040, .bottom = 1}, kSmall);
  }
  // A stage at the north end of the gym, under the windows.
  w.Solid({-84.85f, kFloor, 111.5f}, {-72.0f, kFloor + 1.0f, 113.9f},
          {.colour = palette::kWood, .bottom = 0.85f});
}

void Roofs(World& w) {
  // One walkable roof over every wing; parapets round the outside, an opening for the outside stair.
  FlatRoof(w, -146.3f, kNorthWingEast + 0.15f, 127, kNorthFace + 0.15f, kRoof, false);
  FlatRoof(w, -146.3f, -133.2f, 108.7f, 127, kRoof, false);
  FlatRoof(w, -78.3f, -66.7f, 114.05f, 127, kRoof, false);
  FlatRoof(w, -85.15f, -66.7f, 79.85f, 114.05f, kRoof, false);
  const WallStyle parapet{.colour = kUniWall, .plinth_height = 0, .thickness = 0.2f, .under_slab = false};
  const float h = 1.0f;
  Wall(w, Axis::kX, kNorthFace + 0.05f, -146.3f, kNorthWingEast + 0.15f, kRoof, h, {}, parapet);
  Wall(w, Axis::kZ, -146.2f, 108.7f, kNorthFace + 0.15f, kRoof, h, {}, parapet);
  Wall(w, Axis::kX, 108.8f, -146.3f, -133.2f, kRoof, h, {}, parapet);
  Wall(w, Axis::kZ, -133.3f, 108.7f, 127, kRoof, h, {}, parapet);
  Wall(w, Axis::kX, 127.05f, -133.2f, -78.3f, kRoof, h, {}, parapet);
  Wall(w, Axis::kZ, -78.2f, 114.05f, 127, kRoof, h, {}, parapet);
  Wall(w, Axis::kX, 114.15f, -85.15f, -78.3f, kRoof, h, {}, parapet);
  Wall(w, Axis::kZ, -85.05f, 79.85f, 114.05f, kRoof, h, {}, parapet);
  Wall(w, Axis::kX, 79.95f, -85.15f, -66.7f, kRoof, h, {}, parapet);
  Wall(w, Axis::kZ, -66.8f, 79.85f, 127, kRoof, h, {{101.0f, 103.2f, Opening::kGap, 0, h}}, parapet);
  Wall(w, Axis::kZ, kNorthWingEast + 0.05f, 127, kNorthFace + 0.15f, kRoof, h, {}, parapet);
  // Units and a tank on the roof, clear of the strips where players appear.
  const Finish steel{.colour = 0xe8ecf4, .bottom = 0.85f, .tone = Tone::kCool};
  for (float x = -125; x < -75; x += 12)
    w.Solid({x, kRoof, 136.0f}, {x + 2.0f, kRoof + 1.0f, 137.6f}, steel, kTrim);
  w.Solid({-145.5f, kRoof, 109.5f}, {-142.5f, kRoof + 2.5f, 111.5f},
          {.colour = 0x9cc4e8, .bottom = 0.8f, .tone = Tone::kCool});
  // The outside stair up the gym's east face, with a landing at the roof.
  Flight(w, -66.6f, -65.0f, 84.0f, 101.0f, kGround, kRoof, kUpNorth, 0xd8d4cc, true);
  Slab(w, -66.7f, -65.0f, 101.0f, 103.2f, kRoof, 0xd8d4cc, 0.3f);
  w.Solid({-65.1f, kRoof, 101.0f}, {-65.0f, kRoof + h, 103.2f}, {.colour = colours::kRail});
  w.Solid({-66.7f, kRoof, 103.2f}, {-65.0f, kRoof + h, 103.3f}, {.colour = colours::kRail});
}

void Grounds(World& w) {
  // Forecourt and the path from the gate; a porch with two steps at the main door.
  Paving(w, -132, -110, 78, 126.85f, kGround, 1.0f);
  Paving(w, -126, -118, 56, 78, kGround, 1.0f);
  w.Solid({-124.5f, kGround, 125.0f}, {-117.5f, -1.05f, 126.85f}, {.colour = 0xd8d4cc, .bottom = 0.9f});
  w.Solid({-124.5f, kGround, 126.0f}, {-117.5f, kFloor, 126.85f}, {.colour = 0xd8d4cc, .bottom = 0.9f});
  w.Visual({-125, 2.3f, 123.5f}, {-117, 2.5f, 126.85f},
           {.colour = palette::kRoof, .bottom = 0.9f, .tone = Tone::kCool}, kStructure);
  for (float x : {-124.8f, -117.4f})
    w.Solid({x - 0.1f, kGround, 123.6f}, {x + 0.1f, 2.3f, 123.8f}, {.colour = palette::kWhite}, kTrim);
  // The gate: two pillars and a name board over the way in; fences round the grounds.
  for (float x : {-129.5f, -113.5f}) {
    w.Solid({x - 0.6f, kGround, 67.4f}, {x + 0.6f, 2.2f, 68.6f}, {.colour = 0xe8d8c4, .bottom = 0.85f});
    w.Visual({x - 0.7f, 2.2f, 67.3f}, {x + 0.7f, 2.4f, 68.7f}, {.colour = palette::kRoof, .bottom = 1},
             kTrim);
  }
  Fence(w, Axis::kX, 68, -162, -130.1f, kGround, 1.6f);
  Fence(w, Axis::kX, 68, -112.9f, -50.4f, kGround, 1.6f);
  Fence(w, Axis::kZ, -162, 68, 210, kGround, 1.6f);
  Fence(w, Axis::kZ, -50.4f, 68, 210, kGround, 1.6f);
  Fence(w, Axis::kX, 210, -162, -50.4f, kGround, 1.6f);
  // Sports ground: a soil track round a pitch with lines and two goals.
  const vec3 soil = Hex(colours::kSoil), line = Hex(colours::kLine), pitch = Hex(0x8cc860);
  const float y = kGround + 0.02f;
  w.Quad({-150, y, 150}, {-65, y, 150}, {-65, y, 198}, {-150, y, 198}, {0, 1, 0}, soil, soil, kStructure,
         Tone::kWarm);
  w.Quad({-139, y + 0.01f, 159}, {-74, y + 0.01f, 159}, {-74, y + 0.01f, 189}, {-139, y + 0.01f, 189},
         {0, 1, 0}, pitch, pitch, kStructure, Tone::kGrass);
  const float ly = y + 0.02f;
  auto strip = [&](float xa, float za, float xb, float zb) {
    w.Quad({xa, ly, za}, {xb, ly, za}, {xb, ly, zb}, {xa, ly, zb}, {0, 1, 0}, line, line, kTrim);
  };
  strip(-139, 159, -74, 159.15f);
  strip(-139, 188.85f, -74, 189);
  strip(-139, 159, -138.85f, 189);
  strip(-74.15f, 159, -74, 189);
  strip(-106.6f, 159, -106.45f, 189);
  for (float x : {-141.5f, -71.5f}) {
    const float d = x < -100 ? 1.0f : -1.0f;
    w.Solid({x - 0.06f, kGround, 170.3f}, {x + 0.06f, kGround + 2.4f, 170.42f}, {.colour = palette::kWhite},
            kTrim);
    w.Solid({x - 0.06f, kGround, 177.6f}, {x + 0.06f, kGround + 2.4f, 177.72f}, {.colour = palette::kWhite},
            kTrim);
    w.Visual({x - 0.06f, kGround + 2.3f, 170.3f}, {x + 0.06f, kGround + 2.42f, 177.72f},
             {.colour = palette::kWhite}, kTrim);
    w.Visual({x - d * 0.9f - 0.02f, kGround, 170.4f}, {x - d * 0.9f + 0.02f, kGround + 1.2f, 177.6f},
             {.colour = 0xe8eef8, .bottom = 1}, kSmall);
  }
  // Trees along the grounds' edges and in the courtyard.
  for (float z = 75; z < 205; z += 12) {
    if (z > 140 && z < 200) continue;
    PlaceTree(w, -158, z, z > 100 ? 0 : 1);
  }
  for (float x = -150; x < -55; x += 14) PlaceTree(w, x, 204, 2);
  for (float x = -46; x > -155; x -= 14) PlaceTree(w, x < -100 ? x : x, 140.0f, x < -100 ? 1 : 0);
  for (auto [x, z] :
       {std::pair{-105.f, 92.f}, std::pair{-95.f, 112.f}, std::pair{-108.f, 112.f}, std::pair{-90.f, 92.f}})
    PlaceTree(w, x, z, 1);
}

}  // namespace

void BuildUniversity(World& w) {
  NorthWing(w);
  WestWing(w);
  EastWing(w);
  Gym(w);
  Roofs(w);
  Grounds(w);
}

}  // namespace bake::campus
