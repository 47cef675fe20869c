// The high school: a corridor along the west side, five classrooms a floor between three switchback
// staircases, the office block at the north end (warehouse, teachers' room, head teacher's room), the
// entrance wing on the west, a flat roof with a stair house. Every door and window is a row below.
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

// Floor tops, lowest first, then the roof.
constexpr std::array<float, 4> kLevel{-1.26f, 1.74f, 4.74f, 7.74f};
constexpr float kSlab = 0.3f;
constexpr float kRoofSlab = 0.35f;
constexpr float kStorey = 3.0f;
constexpr float kWallHeight = kStorey - kSlab;

// The shell.
constexpr float kWest = -7.85f, kEast = 3.7f, kSouth = -7.86f, kNorth = 80.76f;
constexpr float kSouthInner = -7.70f;    // the south wall stands just outside, so the green turtle has room
constexpr float kCorridorEast = -4.45f;  // the classroom wall's corridor face
constexpr float kClassWall = -4.35f;     // its centre line
constexpr float kInnerEast = 3.5f;
constexpr float kOfficeEast = -0.4f;  // x -0.5 .. -0.3; beyond it the block is solid to the roof

struct Classroom {
  float z0, z1;      // between the cross walls
  float front_door;  // centre, near the south (blackboard) end
  float back_door;
  float teacher_desk_z;  // the dais runs from z0 to just past the teacher's desk
};
constexpr std::array<Classroom, 5> kRooms{{
    {-3.2f, 8.9f, -1.0f, 7.6f, -1.038f},
    {9.1f, 21.8f, 11.0f, 20.3f, 10.962f},
    {27.3f, 39.9f, 30.0f, 38.5f, 28.962f},
    {40.1f, 52.9f, 42.3f, 51.4f, 42.962f},
    {53.1f, 65.8f, 55.0f, 64.3f, 54.962f},
}};

struct StairBay {
  float z0, z1;
  bool first_in_high;  // the second flight stays over the small room where a turtle sits
  int flights;         // storeys it climbs (the front one reaches the roof)
};
constexpr std::array<StairBay, 3> kStairs{{
    {kSouthInner, -3.5f, true, 3},
    {22.0f, 27.0f, true, 2},
    {66.1f, 69.5f, false, 2},
}};
constexpr float kStairEntry = 2.3f;  // from the corridor face: a floor strip at each level
constexpr float kOfficeSouth = 69.65f;

constexpr float kDoorWidth = 1.2f, kDoorHead = 2.1f;

Opening Door(float centre, float width = kDoorWidth) {
  return {centre - width / 2, centre + width / 2, Opening::kDoor, 0, kDoorHead};
}
Opening Window(float from, float to, float sill = 0.85f, float head = 2.3f) {
  return {from, to, Opening::kWindow, sill, head};
}

// Windows of 2.4 m with 0.8 m piers over a run of wall.
std::vector<Opening> Windows(float from, float to, float sill = 0.85f, float head = 2.3f) {
  std::vector<Opening> out;
  for (float a = from + 0.8f; a + 2.4f <= to - 0.6f; a += 3.2f)
    out.push_back(Window(a, a + 2.4f, sill, head));
  return out;
}

void Shell(World& w) {
  const WallStyle outer{.thickness = 0.3f};
  for (int f = 0; f < 3; f++) {
    const float foot = kLevel[f];
    // West: corridor windows; the entrance wing joins on the ground floor.
    std::vector<Opening> west = Windows(kSouth, kNorth);
    if (f == 0) {
      std::erase_if(west, [](const Opening& o) { return o.to > 21.2f && o.from < 31.8f; });
      west.push_back({21.3f, 31.7f, Opening::kGap, 0, kWallHeight});
      // The floor goes on through the gap, where the wall would stand (drawn only: the ground under
      // it carries the walker).
      w.Visual({kWest, kLevel[0] - kSlab, 21.3f}, {kWest + 0.3f, kLevel[0], 31.7f},
               {.colour = colours::kCorridor, .bottom = kSlabUnderside}, kStructure, kNoBottom);
    }
    Wall(w, Axis::kZ, kWest + 0.15f, kSouth, kNorth, foot, kWallHeight, west, outer);
    // East: classroom windows up to the office block.
    Wall(w, Axis::kZ, kEast - 0.1f, kSouth, kOfficeSouth - 0.15f, foot, kWallHeight,
         Windows(kSouth, kOfficeSouth), {.thickness = 0.2f});
    Wall(w, Axis::kX, (kSouth + kSouthInner) / 2, kWest, kEast, foot, kWallHeight, Windows(kWest, kEast),
         {.thickness = kSouthInner - kSouth});
    Wall(w, Axis::kX, kNorth - 0.1f, kWest, kOfficeEast + 0.1f, foot, kWallHeight,
         Windows(kWest, kOfficeEast), {.thickness = 0.2f});
    Wall(w, Axis::kZ, kOfficeEast, kOfficeSouth + 0.15f, kNorth - 0.2f, foot, kWallHeight,
         Windows(kOfficeSouth, kNorth), {.thickness = 0.2f});
  }
  // The block east of the offices is solid up to the roof: seen from outside it is wall with windows.
  Wall(w, Axis::kX, kNorth - 0.1f, kOfficeEast + 0.1f, kEast, kLevel[0], kLevel[3] - kLevel[0],
       {Window(0.3f, 2.9f, 0.85f, 2.3f), Window(0.3f, 2.9f, 3.85f, 5.3f), Window(0.3f, 2.9f, 6.85f, 8.3f)},
       {.thickness = 0.2f});
  w.Solid({kOfficeEast + 0.1f, kLevel[0], kOfficeSouth}, {kEast - 0.05f, kLevel[3] - kSlab, kNorth - 0.2f},
          {.colour = palette::kWall, .bottom = 0.9f});
}

// Each storey's inside, its walls and its flights up, is a room, and so are the floor and ceiling faces
// of each slab: from the yard only the ground floor can be seen, through the entrance, and from a
// storey only the storeys next to it, down and up the stairs. Walls and windows are opaque.
Box StoreyBox(int floor) {
  return {{kWest - 0.1f, kLevel[size_t(floor)] - kSlab, kSouth - 0.1f},
          {kEast + 0.1f, kLevel[size_t(floor)] + kStorey, kNorth + 0.1f}};
}

// The ground floor is seen from outside through the entrance wing, which looks across the corridor
// into the classroom doors and the middle stair bay, and from the yard before its door.
std::vector<Box> EntranceViews() {
  return {{{-19.5f, -2.0f, 20.5f}, {kWest + 0.1f, 4.5f, 32.5f}},  // the entrance wing
          {{-80.0f, -3.0f, -20.0f}, {-19.0f, 12.0f, 80.0f}}};     // the yard before its door
}

// How far along the corridor from a stair bay the storeys above and below still show through it.
constexpr float kStairSight = 6.0f;
// How far round the roof (and above it) a camera still looks through the stair house door.
constexpr float kRoofSight = 30.0f;

// Where a storey's inside is seen from besides the storey itself: the stair bays and the corridor
// before them, a storey below to a storey above; for the ground floor the entrance; for the upper
// storeys the roof, down the front stairs through the stair house door.
std::vector<Box> StoreySeenFrom(int floor) {
  const float foot = kLevel[size_t(floor)] - kSlab - kStorey, head = kLevel[size_t(floor)] + 2 * kStorey;
  std::vector<Box> out;
  for (const StairBay& s : kStairs)
    out.push_back({{kWest - 0.1f, foot, s.z0 - kStairSight}, {kEast + 0.1f, head, s.z1 + kStairSight}});
  if (floor == 0)
    for (const Box& b : EntranceViews()) out.push_back(b);
  if (floor >= 1)
    out.push_back({{kWest - kRoofSight, kLevel[3], kSouth - kRoofSight},
                   {kEast + kRoofSight, kLevel[3] + kRoofSight, kNorth + kRoofSight}});
  return out;
}

// The ground floor corridor and rooms across from the entrance wing, from which the yard shows
// through the gap in the west wall and the wing's door beyond it.
constexpr float kEntranceSightZ0 = 12, kEntranceSightZ1 = 40;
constexpr float kFrontStairEnd = 0;  // the second storey south of this looks up into the stair house

}  // namespace

void BeginOutdoors(World& w) {
  // Inside the shell's inner faces, below the roof slab.
  const float x0 = kWest + 0.3f, x1 = kInnerEast, z0 = kSouthInner, z1 = kNorth - 0.2f;
  const float ground = kLevel[0] - kSlab, first = kLevel[1] - kSlab, second = kLevel[2] - kSlab;
  const float roof = kLevel[3] - kRoofSlab;
  const Box entrance_gap{{kWest - 0.05f, kLevel[0], 21.3f}, {kWest + 0.35f, kLevel[0] + kWallHeight, 31.7f}};
  const Box roof_door{{kCorridorEast - 0.3f, kLevel[3], -6.3f},
                      {kCorridorEast + 0.1f, kLevel[3] + kDoorHead, -4.7f}};
  const float far = 1e4f;
  w.BeginRoom("Outdoors", {{-far, -far, -far}, {far, far, far}}, {},
              {{{{x0, ground, z0}, {x1, first, kEntranceSightZ0}}, std::nullopt},
               {{{x0, ground, kEntranceSightZ0}, {x1, first, kEntranceSightZ1}}, entrance_gap},
               {{{x0, ground, kEntranceSightZ1}, {x1, first, z1}}, std::nullopt},
               {{{x0, first, z0}, {x1, second, z1}}, std::nullopt},
               {{{x0, second, kFrontStairEnd}, {x1, roof, z1}}, std::nullopt},
               {{{x0, second, z0}, {x1, roof, kFrontStairEnd}}, roof_door}});
}

namespace {

void BeginStorey(World& w, int floor) {
  w.BeginRoom(fmt::format("Storey inside {}", floor), StoreyBox(floor), StoreySeenFrom(floor));
}

// A slab's floor faces what is over it and its ceiling the storey under it.
void BeginSlabFaces(World& w, int level) {
  Box box = StoreyBox(level);
  std::vector<Box> seen_from = StoreySeenFrom(level);
  if (level > 0) {
    box.lo.y = StoreyBox(level - 1).lo.y;
    for (const Box& b : StoreySeenFrom(level - 1)) seen_from.push_back(b);
  }
  w.BeginRoom(fmt::format("Slab faces {}", level), box, std::move(seen_from));
}

// A storey's slab: its edges stay with the building, since they show on the facade between the
// storeys; its floor and ceiling faces go with the slab's room.
void StoreySlab(World& w, int level, float x0, float x1, float z0, float z1, uint32_t colour, float depth) {
  const vec3 lo{x0, kLevel[size_t(level)] - depth, z0}, hi{x1, kLevel[size_t(level)], z1};
  const Finish finish{.colour = colour, .bottom = kSlabUnderside};
  w.Solid(lo, hi, finish, kStructure, kNoTop | kNoBottom);
  BeginSlabFaces(w, level);
  w.Visual(lo, hi, finish, kStructure, kNoSides);
  w.EndRoom();
}

// Slabs at every level, open over the flights.
void Floors(World& w) {
  for (int f = 0; f < 4; f++) {
    const float top = kLevel[f];
    auto slab = [&](float x0, float x1, float z0, float z1, uint32_t colour, float depth) {
      if (f == 3) return Slab(w, x0, x1, z0, z1, top, colour, depth);  // the roof is seen from outside
      StoreySlab(w, f, x0, x1, z0, z1, colour, depth);
    };
    uint32_t colour = f == 3 ? 0xd8d8dc : colours::kCorridor;
    if (f < 3) {
      // Corridor tiles to the classroom wall, wooden boards beyond it.
      slab(kWest + 0.3f, kCorridorEast, kSouthInner, kNorth - 0.2f, colour, kSlab);
      if (f == 0) {
        slab(kCorridorEast, kInnerEast, kSouthInner, kNorth - 0.2f, colours::kFloorWood, kSlab);
        continue;
      }
    }
    const float hole_x = kCorridorEast + kStairEntry;
    const float x0 = f == 3 ? kWest : kCorridorEast, x1 = f == 3 ? kEast : kInnerEast;
    if (f < 3) colour = colours::kFloorWood;
    const float z0 = f == 3 ? kSouth : kSouthInner, z1 = f == 3 ? kNorth : kNorth - 0.2f;
    const float depth = f == 3 ? kRoofSlab : kSlab;
    slab(x0, hole_x, z0, z1, colour, depth);
    float z = z0;
    for (const StairBay& s : kStairs) {
      const bool open = f <= s.flights;
      if (!open) continue;
      slab(hole_x, x1, z, s.z0, colour, depth);
      z = s.z1;
    }
    slab(hole_x, x1, z, z1, colour, depth);
  }
  FlatRoof(w, kWest, kEast, kSouth, kNorth, kLevel[3], true, false);
}

// Where a slab is open over the flights, the outer walls' storey line has no slab edge in it: a band
// like one closes the slit, so neither the stairs show from outside nor the outdoors from the stairs.
void StairBayBands(World& w) {
  const float hole_x = kCorridorEast + kStairEntry;
  const Finish edge{.colour = colours::kFloorWood, .bottom = kSlabUnderside};
  constexpr float kBand = 0.05f;
  for (const StairBay& s : kStairs)
    for (int f = 1; f <= s.flights; f++) {
      const float top = kLevel[size_t(f)], foot = top - (f == 3 ? kRoofSlab : kSlab);
      w.Visual({kInnerEast - kBand, foot, s.z0}, {kInnerEast, top, s.z1}, edge, kStructure);
      if (s.z0 <= kSouthInner)
        w.Visual({hole_x, foot, kSouthInner}, {kInnerEast, top, kSouthInner + kBand}, edge, kStructure);
    }
}

void ClassroomWalls(World& w) {
  for (int f = 0; f < 3; f++) {
    const float foot = kLevel[f];
    BeginStorey(w, f);
    for (const Classroom& r : kRooms) {
      std::vector<Opening> side{Door(r.front_door), Door(r.back_door)};
      // High corridor windows between the doors.
      for (float a = r.front_door + 1.4f; a + 1.6f < r.back_door - 1.0f; a += 2.2f)
        side.push_back(Window(a, a + 1.6f, 1.55f, 2.35f));
      Wall(w, Axis::kZ, kClassWall, r.z0 - 0.1f, r.z1 + 0.1f, foot, kWallHeight, side, {.plinth = 0x9cacc4});
    }
    // Cross walls: each bay's south and north.
    const float cross[] = {-3.35f, 9.0f, 21.9f, 27.15f, 40.0f, 53.0f, 65.95f};
    for (float z : cross)
      Wall(w, Axis::kX, z, kCorridorEast, kInnerEast, foot, kWallHeight, {},
           {.plinth = 0x9cacc4, .thickness = z == -3.35f || z == 27.15f || z == 65.95f ? 0.3f : 0.2f});
    // The office block's south wall, open over the corridor so walkers can turn beyond z 70.
    Wall(w, Axis::kX, kOfficeSouth, kWest + 0.3f, kInnerEast, foot, kWallHeight,
         {{-7.3f, -4.5f, Opening::kGap, 0, kDoorHead + 0.2f}}, {.thickness = 0.3f});
    w.EndRoom();
  }
}

void Staircases(World& w) {
  for (const StairBay& s : kStairs)
    for (int f = 0; f < s.flights; f++) {
      BeginStorey(w, f);  // a flight goes with the storey it climbs from
      Stairs(w, {.x0 = kCorridorEast,
                 .x1 = kInnerEast,
                 .z0 = s.z0,
                 .z1 = s.z1,
                 .bottom = kLevel[f],
                 .top = kLevel[f + 1],
                 .along_x = true,
                 .first_in_high = s.first_in_high,
                 .entry = kStairEntry,
                 .landing = 2.7f});
      w.EndRoom();
    }
  // The stair house over the front stairs, its door onto the roof over the corridor.
  const StairBay& front = kStairs[0];
  const float foot = kLevel[3], h = 2.7f;
  Wall(w, Axis::kZ, kCorridorEast - 0.1f, front.z0 - 0.2f, front.z1 + 0.2f, foot, h, {Door(-5.5f, 1.4f)});
  Wall(w, Axis::kZ, kInnerEast + 0.1f, front.z0 - 0.2f, front.z1 + 0.2f, foot, h,
       {Window(-6.5f, -4.5f, 1.0f, 2.2f)});
  Wall(w, Axis::kX, front.z0 - 0.1f, kCorridorEast - 0.2f, kInnerEast + 0.2f, foot, h, {});
  Wall(w, Axis::kX, front.z1 + 0.1f, kCorridorEast - 0.2f, kInnerEast + 0.2f, foot, h,
       {Window(-1.5f, 1.5f, 1.0f, 2.2f)});
  FlatRoof(w, kCorridorEast - 0.2f, kInnerEast + 0.2f, front.z0 - 0.2f, front.z1 + 0.2f, foot + h + 0.3f,
           false);
  // A clock face on the stair house, as the school's landmark.
  w.Visual({-0.9f, foot + 0.9f, front.z1 + 0.2f}, {0.9f, foot + 2.4f, front.z1 + 0.26f},
           {.colour = 0x5c86b4, .bottom = 1}, kTrim);
  w.Visual({-0.7f, foot + 1.05f, front.z1 + 0.26f}, {0.7f, foot + 2.25f, front.z1 + 0.3f},
           {.colour = palette::kWhite, .bottom = 1}, kTrim);
  w.Visual({-0.04f, foot + 1.6f, front.z1 + 0.3f}, {0.04f, foot + 2.1f, front.z1 + 0.33f},
           {.colour = palette::kBlack, .bottom = 1}, kSmall);
  w.Visual({0.0f, foot + 1.6f, front.z1 + 0.3f}, {0.4f, foot + 1.68f, front.z1 + 0.33f},
           {.colour = palette::kBlack, .bottom = 1}, kSmall);
}

// The music room on the top floor: chairs in a half circle (piano and drums are props).
void MusicRoomChairs(World& w) {
  for (int k = 0; k < 7; k++) {
    const float a = -1.0f + k * 0.33f;
    w.Place(SchoolChair(), {1.8f * std::sin(a) - 0.3f, kLevel[2], 57.2f + 1.4f * std::cos(a)}, a * 57.3f,
            kSmall);
  }
}

// Where a classroom's inside can be seen from, besides itself: its floor's corridor (through the doors
// at any slant), the stair bays from a storey below to a storey above (down or up the flights into its
// corridor), and on the ground floor the entrance wing and the yard before its door, which look across
// the corridor into the doors. Windows are opaque, so nothing else. The boxes reach into the walls, so
// that a camera pressed into one still sees the room.
std::vector<Box> ClassroomSeenFrom(int floor) {
  const float foot = kLevel[size_t(floor)] - kSlab, head = kLevel[size_t(floor)] + kStorey;
  std::vector<Box> out{{{kWest - 0.1f, foot, kSouth - 0.1f}, {kCorridorEast + 0.2f, head, kNorth + 0.1f}}};
  for (const StairBay& s : kStairs)
    out.push_back(
        {{kCorridorEast - 0.2f, foot - kStorey, s.z0 - 0.2f}, {kEast, head + kStorey, s.z1 + 0.2f}});
  if (floor == 0)
    for (const Box& b : EntranceViews()) out.push_back(b);
  return out;
}

Box ClassroomBox(int floor, const Classroom& r) {
  return {{kCorridorEast - 0.2f, kLevel[size_t(floor)] - kSlab, r.z0 - 0.3f},
          {kEast + 0.1f, kLevel[size_t(floor)] + kStorey, r.z1 + 0.3f}};
}

void ClassroomFurniture(World& w) {
  for (int f = 0; f < 3; f++) {
    const float floor = kLevel[f];
    for (size_t k = 0; k < kRooms.size(); k++) {
      const Classroom& r = kRooms[k];
      w.BeginRoom(fmt::format("Classroom inside {} {}", f, k), ClassroomBox(f, r), ClassroomSeenFrom(f));
      // Dais and blackboard at the south end; pupils face south.
      w.Solid({-3.9f, floor, r.z0}, {3.2f, floor + 0.15f, r.teacher_desk_z + 0.55f},
              {.colour = 0xc89a6c, .bottom = 0.85f}, kStructure);
      w.Place(Blackboard(), {-0.3f, floor, r.z0 + 0.02f}, 0, kSmall);
      // Ceiling lights in two rows.
      const float ceiling = floor + kWallHeight;
      for (float x : {-2.0f, 1.6f})
        for (float z = r.z0 + 2.0f; z < r.z1 - 1.0f; z += 3.0f)
          w.Quad({x - 0.15f, ceiling - 0.01f, z - 0.6f}, {x + 0.15f, ceiling - 0.01f, z - 0.6f},
                 {x + 0.15f, ceiling - 0.01f, z + 0.6f}, {x - 0.15f, ceiling - 0.01f, z + 0.6f}, {0, -1, 0},
                 Hex(0xfffcf0), Hex(0xfffcf0), kSmall);
      // Lockers along the back wall and a shelf by the windows.
      w.Place(Lockers(12), {-0.6f, floor, r.z1 - 0.3f}, 180, kSmall);
      w.Blocker({-3.3f, floor, r.z1 - 0.55f}, {2.1f, floor + 1.8f, r.z1 - 0.05f});
      if (f == 2 && k == 4)
        MusicRoomChairs(w);  // the music room has its own things
      else
        w.Place(Bookshelf(), {kInnerEast - 0.25f, floor, r.z1 - 2.0f}, -90, kSmall);
      w.EndRoom();
    }
  }
}

// Each office's things go with its storey: they are seen only from inside.
void OfficeFurniture(World& w) {
  // Warehouse: shelves along the walls (the desk heap is loose props).
  BeginStorey(w, 0);
  for (float z : {72.0f, 75.0f, 78.0f}) w.Place(Bookshelf(), {-0.8f, kLevel[0], z}, -90, kSmall);
  w.Blocker({-1.0f, kLevel[0], 71.4f}, {-0.55f, kLevel[0] + 1.8f, 78.6f});
  // Teachers' room: desks in two islands.
  BeginStorey(w, 1);
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 3; j++) {
      const vec3 at{-5.6f + i * 3.0f, kLevel[1], 73.0f + j * 2.2f};
      w.Place(TeacherDesk(), at, 0, kSmall);
      w.Blocker(at + vec3(-0.6f, 0, -0.35f), at + vec3(0.6f, 0.76f, 0.35f));
    }
  // Head teacher's room: a big desk, a sofa set, a trophy shelf.
  BeginStorey(w, 2);
  const float top = kLevel[2];
  w.Place(Table(1.2f, 0.6f, 0.42f, 0xb07850), {-4.5f, top, 74.5f}, 0, kSmall);
  w.Place(Bench(1.8f), {-4.5f, top, 73.4f}, 0, kSmall);
  w.Place(Bench(1.8f), {-4.5f, top, 75.6f}, 180, kSmall);
  for (float x : {-6.8f, -2.0f}) w.Place(Bookshelf(), {x, top, 80.3f}, 180, kSmall);
  w.EndRoom();
}

void EntranceWing(World& w) {
  constexpr float x0 = -19, x1 = kWest, z0 = 21, z1 = 32, floor = -1.285f, roof = 4.018f;
  const float h = roof - 0.3f - floor;
  Slab(w, x0 + 0.2f, x1, z0 + 0.2f, z1 - 0.2f, floor, colours::kFloorTile, 0.2f);
  const WallStyle style{.thickness = 0.3f};
  Wall(w, Axis::kZ, x0 + 0.15f, z0, z1, floor, h,
       {Window(21.6f, 24.2f, 0.9f, 2.6f),
        {25.4f, 28.6f, Opening::kDoor, 0, 2.6f},
        Window(29.4f, 31.6f, 0.9f, 2.6f)},
       style);
  Wall(w, Axis::kX, z0 + 0.1f, x0, x1, floor, h, Windows(x0, x1, 0.9f, 2.6f), {.thickness = 0.2f});
  Wall(w, Axis::kX, z1 - 0.1f, x0, x1, floor, h, Windows(x0, x1, 0.9f, 2.6f), {.thickness = 0.2f});
  FlatRoof(w, x0, x1, z0, z1, roof, false);
  // A porch roof over the main door, on two posts.
  w.Visual({x0 - 2.4f, 2.0f, 24.6f}, {x0, 2.25f, 29.4f},
           {.colour = palette::kRoof, .bottom = 0.9f, .tone = Tone::kCool}, kStructure);
  for (float z : {24.8f, 29.0f})
    w.Solid({x0 - 2.3f, -1.3f, z}, {x0 - 2.1f, 2.0f, z + 0.2f}, {.colour = palette::kWhite, .bottom = 0.9f},
            kTrim);
  // Shoe lockers in rows, back to back, leaving the way from the door to the corridor free.
  for (float x : {-16.5f, -13.5f, -10.5f})
    for (float z : {22.4f, 31.0f}) {
      w.Place(ShoeLockers(), {x, floor, z}, z < 27 ? 0 : 180, kSmall);
      w.Blocker({x - 0.9f, floor, z - 0.2f}, {x + 0.9f, floor + 1.8f, z + 0.2f});
    }
}

// On the roof: a water tank on legs, air-conditioning units, benches by the parapet.
void RoofThings(World& w) {
  const float roof = kLevel[3];
  const Finish steel{.colour = 0xc8d0e0, .bottom = 0.85f, .tone = Tone::kCool};
  for (float x : {-1.6f, 1.6f})
    for (float z : {66.4f, 69.6f})
      w.Solid({x - 0.1f, roof, z - 0.1f}, {x + 0.1f, roof + 1.6f, z + 0.1f}, steel, kTrim);
  w.Solid({-2.0f, roof + 1.6f, 66.0f}, {2.0f, roof + 3.4f, 70.0f},
          {.colour = 0x9cc4e8, .bottom = 0.8f, .tone = Tone::kCool});
  for (float z = 10; z < 60; z += 9)
    w.Solid({1.6f, roof, z}, {2.8f, roof + 0.9f, z + 1.6f},
            {.colour = 0xe8ecf4, .bottom = 0.85f, .tone = Tone::kCool}, kTrim);
  for (float z : {2.0f, 30.0f}) {
    w.Place(Bench(1.8f), {-6.6f, roof, z}, 90, kTrim);
    w.Blocker({-6.8f, roof, z - 0.9f}, {-6.4f, roof + 0.45f, z + 0.9f});
  }
}

}  // namespace

void BuildHighSchool(World& w) {
  BeginOutdoors(w);
  RoofThings(w);
  w.EndRoom();
  Shell(w);
  Floors(w);
  StairBayBands(w);
  ClassroomWalls(w);
  Staircases(w);
  ClassroomFurniture(w);
  OfficeFurniture(w);
  EntranceWing(w);  // not outdoors: it is seen through the gap from all along the corridor
  // A brick plinth band round the ground floor, as in the picture book.
  w.Visual({kWest - 0.05f, -1.3f, kSouth - 0.05f}, {kEast + 0.05f, -1.0f, kSouth},
           {.colour = palette::kBrick}, kTrim);
}

}  // namespace bake::campus
