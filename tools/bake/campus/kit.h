// The building kit: slabs, walls with doors and windows, switchback and straight stairs, flat and
// gabled roofs with eaves, paving and grass. Everything is axis-aligned in the game frame, so a
// building is a short table of these calls and moving a door is one number.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/campus/world.h"

namespace bake::campus {

namespace colours {
constexpr uint32_t kFloorWood = 0xe2b98c;
constexpr uint32_t kFloorTile = 0xe8e2dc;
constexpr uint32_t kCorridor = 0xd8d4cc;
constexpr uint32_t kTatami = 0xd8dc98;
constexpr uint32_t kFrame = 0x8c9cb4;  // window and door frames, soft steel blue
constexpr uint32_t kGlassLow = 0x5c94cc;
constexpr uint32_t kGlassHigh = 0xb8e4f8;
constexpr uint32_t kDoor = 0xc89a6c;
constexpr uint32_t kStep = 0xece4dc;
constexpr uint32_t kNosing = 0x8c86a0;
constexpr uint32_t kRail = 0x6c8c9c;
constexpr uint32_t kAsphalt = 0x8c8ca0;
constexpr uint32_t kLine = 0xfffaf0;
constexpr uint32_t kSoil = 0xe0b48c;
constexpr uint32_t kWater = 0x6cc8e8;
}  // namespace colours

enum class Axis { kX, kZ };

struct Opening {
  enum Kind { kDoor, kWindow, kGap };
  float from = 0, to = 0;  // along the wall's axis, game coordinates
  Kind kind = kWindow;
  float sill = 0.9f;  // above the wall's foot (doors and gaps ignore it)
  float head = 2.3f;  // top of the opening above the wall's foot
};

struct WallStyle {
  uint32_t colour = palette::kWall;
  uint32_t plinth = palette::kBrick;  // a low band at the foot, outside and in
  float plinth_height = 0.12f;
  float thickness = 0.2f;
  bool under_slab = true;  // the wall's top meets a slab (else it is seen, as on a parapet)
};

// A wall along `axis` between `start` and `end`, its centre line at `across` (z for a wall along x, x
// for one along z), from y `foot` up by `height`, pierced by openings. Windows get frames, a sill,
// gradient glass and a diagonal glint on both faces; doors a frame.
void Wall(World& w, Axis axis, float across, float start, float end, float foot, float height,
          std::vector<Opening> openings = {}, const WallStyle& style = {});

// A floor slab whose top is at `top`; its underside takes this share of the top's colour.
constexpr float kSlabUnderside = 0.88f;
void Slab(World& w, float x0, float x1, float z0, float z1, float top, uint32_t colour, float depth = 0.3f);

// Straight stairs from (x0..x1, z0..z1) rising from `bottom` to `top` towards `rise_dir` (+x, -x, +z, -z
// as 0..3). Each step is a slab of its own collider, so the space under the flight stays open.
enum Dir { kUpEast = 0, kUpWest = 1, kUpNorth = 2, kUpSouth = 3 };
void Flight(World& w, float x0, float x1, float z0, float z1, float bottom, float top, Dir rise_dir,
            uint32_t colour = colours::kStep, bool rails = true);

// A switchback in a bay: the first flight rises in one half along `run` axis away from `entry`,
// a half landing fills the far end, the second flight comes back in the other half. The bay's entry
// strip at each floor is left to the caller's slab.
struct Switchback {
  float x0, x1, z0, z1;  // the bay
  float bottom, top;
  bool along_x = true;        // flights run along x (entry at x0) or along z (entry at z0)
  bool first_in_high = true;  // the first flight in the half with larger z (or x)
  float entry = 2.3f;         // length of the entry strip kept free at the bay's start
  float landing = 2.7f;       // depth of the half landing at the far end
};
void Stairs(World& w, const Switchback& s);

// A flat roof slab with a parapet and a cornice of roof colour, so it does not float.
void FlatRoof(World& w, float x0, float x1, float z0, float z1, float top, bool parapet = true,
              bool slab = true);
// A gabled roof over a box, ridge along `ridge_axis`, with eaves overhang and a visible underside.
void GableRoof(World& w, float x0, float x1, float z0, float z1, float eaves_y, float rise, Axis ridge_axis,
               uint32_t colour = palette::kRoof, float overhang = 0.5f);

// Ground: grass with noise-tinted tiles, paving stones each tinted, asphalt with lane lines.
void Grass(World& w, float x0, float x1, float z0, float z1, float top = -1.3f);
void Paving(World& w, float x0, float x1, float z0, float z1, float top = -1.3f, float stone = 0.8f);
void Road(World& w, float x0, float x1, float z0, float z1, Axis along, float top = -1.3f);

// A fence of posts and two rails along an axis (colliders as one thin box), leaving gaps.
void Fence(World& w, Axis axis, float across, float start, float end, float foot = -1.3f, float height = 1.2f,
           uint32_t colour = 0x7c9c8c);

// The parts of an area (its x-z extent) that none of the covers hold, as few boxes as the cuts allow.
std::vector<Box> Uncovered(Box area, const std::vector<Box>& covers);

// A stable pseudo-random number 0..1 for a pair of integers.
float Hash01(int i, int j);

}  // namespace bake::campus
