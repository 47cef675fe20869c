// The pool: a deck 2.3 above the yard on a solid plinth, reached by steps at its south-west corner;
// the basin with a way out up steps at its east end; railings round the deck.
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f, kDeck = 1.01f, kBottom = -0.92f, kWaterLine = 0.62f;
constexpr float x0 = -26, x1 = 37, z0 = 93.5f, z1 = 135;
// The basin holds the swimmers' spawn boxes with room to spare; its steps out are at the east end.
constexpr float bx0 = -15.6f, bx1 = 24.6f, bz0 = 108.8f, bz1 = 123.6f;
constexpr uint32_t kDeckColour = 0xe8eef4, kTile = 0x8cd0ec;

}  // namespace

void BuildPool(World& w) {
  const Finish plinth{.colour = 0xd8e0e8, .bottom = 0.85f};
  // The deck round the basin, solid down to the ground.
  w.Solid({x0, kGround, z0}, {x1, kDeck, bz0}, plinth);
  w.Solid({x0, kGround, bz1}, {x1, kDeck, z1}, plinth);
  w.Solid({x0, kGround, bz0}, {bx0, kDeck, bz1}, plinth);
  w.Solid({bx1, kGround, bz0}, {x1, kDeck, bz1}, plinth);
  // Deck tiles, tinted, over the plinth tops.
  Paving(w, x0, x1, z0, bz0, kDeck - 0.021f, 1.5f);
  Paving(w, x0, x1, bz1, z1, kDeck - 0.021f, 1.5f);
  Paving(w, x0, bx0, bz0, bz1, kDeck - 0.021f, 1.5f);
  Paving(w, bx1, x1, bz0, bz1, kDeck - 0.021f, 1.5f);
  (void)kDeckColour;
  // The basin: a tiled bottom, lane lines, and the water's clear surface, so swimmers show under it.
  w.Solid({bx0, kBottom - 0.3f, bz0}, {bx1, kBottom, bz1},
          {.colour = kTile, .bottom = 0.9f, .tone = Tone::kCool});
  const vec3 lane = Hex(0x3c7cc8);
  for (float z = bz0 + 2.5f; z < bz1 - 1; z += 2.5f)
    w.Quad({bx0 + 1, kBottom + 0.01f, z}, {bx1 - 3, kBottom + 0.01f, z}, {bx1 - 3, kBottom + 0.01f, z + 0.2f},
           {bx0 + 1, kBottom + 0.01f, z + 0.2f}, {0, 1, 0}, lane, lane, kTrim, Tone::kCool);
  const vec3 deep = Hex(0x58b8e8), light = Hex(colours::kWater);
  w.Quad({bx0, kWaterLine, bz0}, {bx1, kWaterLine, bz0}, {bx1, kWaterLine, bz1}, {bx0, kWaterLine, bz1},
         {0, 1, 0}, deep, light, kStructure, Tone::kCool, Surface::kClear);
  // A white rim round the basin.
  const Finish rim{.colour = palette::kWhite, .bottom = 1};
  w.Visual({bx0 - 0.3f, kDeck - 0.02f, bz0 - 0.3f}, {bx1 + 0.3f, kDeck + 0.02f, bz0}, rim, kTrim);
  w.Visual({bx0 - 0.3f, kDeck - 0.02f, bz1}, {bx1 + 0.3f, kDeck + 0.02f, bz1 + 0.3f}, rim, kTrim);
  // Steps out of the water at the east end, and up from the yard at the south-west corner.
  Flight(w, bx1 - 2.3f, bx1, 112, 120, kBottom, kDeck, kUpEast, kTile, true);
  Flight(w, -25.5f, -21.0f, 88.7f, z0, kGround, kDeck, kUpNorth, 0xd8e0e8, true);
  // Railings round the deck, open over the steps.
  const float foot = kDeck;
  Fence(w, Axis::kX, z0 + 0.1f, -21.0f, x1, foot, 1.1f, 0x8cb4d8);
  Fence(w, Axis::kX, z1 - 0.1f, x0, x1, foot, 1.1f, 0x8cb4d8);
  Fence(w, Axis::kZ, x0 + 0.1f, z0, z1, foot, 1.1f, 0x8cb4d8);
  Fence(w, Axis::kZ, x1 - 0.1f, z0, z1, foot, 1.1f, 0x8cb4d8);
  // Benches and a lifeguard chair on the deck.
  for (float x : {-8.f, 4.f, 16.f}) {
    w.Place(Bench(2.0f), {x, kDeck, 128.5f}, 180, kTrim);
    w.Blocker({x - 1, kDeck, 128.3f}, {x + 1, kDeck + 0.45f, 128.7f});
  }
  w.Solid({28.5f, kDeck, 114.5f}, {29.5f, kDeck + 1.6f, 115.5f}, {.colour = 0xf04848, .bottom = 0.85f},
          kTrim);
}

}  // namespace bake::campus
