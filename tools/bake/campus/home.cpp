// The player's home: a two-storey house facing east in a fenced garden, bath and toilet downstairs, a
// hall cabinet under the upper floor where the daily present waits, a straight stair to the room.
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;
constexpr float kFloor = -1.25f, kUpper = 2.83f;
constexpr float x0 = -207, x1 = -190, z0 = 20, z1 = 36;
constexpr float kDoor = 28;
constexpr float kStairX0 = -200.5f, kStairX1 = -194, kStairZ0 = 33.8f, kStairZ1 = 35.8f;

const WallStyle kOuter{.colour = 0xfff0d8, .plinth = 0xc8a088, .plinth_height = 0.4f, .thickness = 0.25f};
const WallStyle kInner{.colour = 0xfffaf0, .plinth = 0xc89a6c, .thickness = 0.15f};

std::vector<Opening> Windows(float from, float to, float sill, float head) {
  std::vector<Opening> out;
  for (float a = from + 1.5f; a + 1.8f < to - 1.0f; a += 4.0f)
    out.push_back({a, a + 1.8f, Opening::kWindow, sill, head});
  return out;
}

}  // namespace

void BuildHome(World& w) {
  Slab(w, x0, x1, z0, z1, kFloor, colours::kFloorWood, 0.06f);
  Slab(w, x0, kStairX0, z0, z1, kUpper, colours::kFloorWood);
  Slab(w, kStairX0, x1, z0, kStairZ0, kUpper, colours::kFloorWood);
  Slab(w, kStairX1, x1, kStairZ0, z1, kUpper, colours::kFloorWood);
  const float low = kUpper - 0.3f - kFloor, high = 2.6f;
  for (auto [foot, h] : {std::pair{kFloor, low}, std::pair{kUpper, high}}) {
    const float sill = foot == kFloor ? 0.9f : 0.8f, head = foot == kFloor ? 2.4f : 2.1f;
    std::vector<Opening> front = Windows(z0, z1, sill, head);
    if (foot == kFloor) {
      std::erase_if(front, [](const Opening& o) { return o.to > kDoor - 1.2f && o.from < kDoor + 1.2f; });
      front.push_back({kDoor - 0.8f, kDoor + 0.8f, Opening::kDoor, 0, 2.3f});
    }
    Wall(w, Axis::kZ, x1 - 0.125f, z0, z1, foot, h, front, kOuter);
    Wall(w, Axis::kZ, x0 + 0.125f, z0, z1, foot, h, Windows(z0, z1, sill, head), kOuter);
    Wall(w, Axis::kX, z0 + 0.125f, x0 + 0.25f, x1 - 0.25f, foot, h, Windows(x0, x1, sill, head), kOuter);
    Wall(w, Axis::kX, z1 - 0.125f, x0 + 0.25f, x1 - 0.25f, foot, h, Windows(x0, x1, sill, head), kOuter);
  }
  GableRoof(w, x0, x1, z0, z1, kUpper + high, 5.0f, Axis::kZ, 0xe07060, 0.7f);
  // A porch roof over the front door.
  w.Visual({x1, 1.2f, kDoor - 1.6f}, {x1 + 1.6f, 1.35f, kDoor + 1.6f}, {.colour = 0xe07060, .bottom = 0.9f},
           kTrim);
  // Bathroom (south-west) and toilet (north-west) behind thin walls with doorways.
  Wall(w, Axis::kZ, -201, z0 + 0.25f, 25.2f, kFloor, low, {{23.0f, 24.4f, Opening::kGap, 0, 2.1f}}, kInner);
  Wall(w, Axis::kX, 25.2f, x0 + 0.25f, -200.93f, kFloor, low, {}, kInner);
  Wall(w, Axis::kZ, -203, 31, z1 - 0.25f, kFloor, low, {{31.6f, 32.6f, Opening::kGap, 0, 2.1f}}, kInner);
  Wall(w, Axis::kX, 31, x0 + 0.25f, -202.93f, kFloor, low, {}, kInner);
  w.Visual({x0 + 0.25f, kFloor, z0 + 0.25f}, {-201.1f, kFloor + 0.01f, 25.1f},
           {.colour = 0x9cd4ec, .bottom = 1}, kTrim);
  w.Place(Bathtub(), {-204.5f, kFloor, 21.2f}, 0, kSmall);
  w.Blocker({-205.3f, kFloor, 20.8f}, {-203.7f, kFloor + 0.55f, 21.6f});
  // The hall cabinet, facing the front door: its top is where the present sits, 1.22 above the floor,
  // flush with the front edge, so that a player walking up to the cabinet touches the present.
  w.Solid({-201.05f, kFloor, 26.2f}, {-200.65f, -0.03f, 27.4f}, {.colour = 0xc89a6c, .bottom = 0.85f}, kTrim);
  // Living room: a low table, a sofa, a shelf.
  w.Place(Table(1.2f, 0.7f, 0.4f, 0xd8b088), {-196, kFloor, 24}, 0, kSmall);
  w.Place(Bench(2.0f), {-196, kFloor, 22.2f}, 0, kSmall);
  w.Blocker({-197, kFloor, 22.0f}, {-195, kFloor + 0.45f, 22.4f});
  w.Place(Bookshelf(), {-191, kFloor, 31.5f}, -90, kSmall);
  // The stair to the upper floor, rising west along the north wall.
  Flight(w, kStairX0, kStairX1, kStairZ0, kStairZ1, kFloor, kUpper, kUpWest, palette::kWood, false);
  w.Solid({kStairX0, kUpper, kStairZ0 - 0.05f}, {kStairX1, kUpper + 0.9f, kStairZ0},
          {.colour = palette::kWood}, kTrim);
  // My room: a bed, a desk and a chair, a shelf, a rug.
  w.Place(Bed(), {-205.8f, kUpper, 23.5f}, 0, kSmall);
  w.Blocker({-206.3f, kUpper, 22.5f}, {-205.3f, kUpper + 0.5f, 24.5f});
  w.Place(Table(1.1f, 0.6f, 0.72f, 0xe8c89c), {-192, kUpper, 22}, 180, kSmall);
  w.Place(SchoolChair(), {-192, kUpper, 22.9f}, 180, kSmall);
  w.Place(Bookshelf(), {-206.6f, kUpper, 30}, 90, kSmall);
  w.Visual({-203, kUpper, 26}, {-197, kUpper + 0.01f, 30}, {.colour = 0xf0b0c8, .bottom = 1}, kTrim);
  // The garden: a path to the door, a fence kept south of the road, the back yard.
  Paving(w, x1, -166.4f, kDoor - 1, kDoor + 1, kGround, 0.7f);
  Fence(w, Axis::kX, 15.4f, -214.2f, -166.5f, kGround, 1.1f, 0xfffaf0);
  Fence(w, Axis::kZ, -214.2f, 15.4f, 35.8f, kGround, 1.1f, 0xfffaf0);
  Fence(w, Axis::kX, 35.8f, -214.2f, -166.5f, kGround, 1.1f, 0xfffaf0);
  Fence(w, Axis::kZ, -166.5f, 15.4f, 25.5f, kGround, 1.1f, 0xfffaf0);
  Fence(w, Axis::kZ, -166.5f, 30.5f, 35.8f, kGround, 1.1f, 0xfffaf0);
  for (auto [x, z] :
       {std::pair{-212.f, 19.f}, std::pair{-212.f, 33.f}, std::pair{-172.f, 19.f}, std::pair{-180.f, 33.f}})
    PlaceTree(w, x, z, 0);
  for (float z = 17.0f; z < 35; z += 2.2f)
    if (z < 25.5f || z > 30.5f) w.Place(Hedge(), {-188.2f, kGround, z}, 90, kSmall);
}

}  // namespace bake::campus
