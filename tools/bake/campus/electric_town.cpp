// The electric town, south of the campus: a way from the school yard, then one long street of tall,
// bright shop buildings running south, the yellow gate, a river in a walled channel with a bank one
// can climb down to, a bridge, and the two tall roofs (reached by jumping).
#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/kit.h"

namespace bake::campus {

namespace {

constexpr float kGround = -1.3f;
constexpr float kStreet = -1.19f;
constexpr float kTownX0 = -175, kTownX1 = -55, kTownZ0 = -566, kTownZ1 = -70;
constexpr float kRiverZ0 = -150, kRiverZ1 = -131, kBankZ = -138;  // bank from kBankZ to kRiverZ1
constexpr float kBank = -4.22f, kWater = -4.6f, kBed = -5.5f;
constexpr float kMainX0 = -84, kMainX1 = -66;  // the main street
constexpr float kBridgeX0 = -82, kBridgeX1 = -68;

struct Building {
  float x0, x1, z0, z1, top;
  uint32_t colour, sign;
};

// The two whose roofs are fixed points, then the street fronts.
constexpr Building kTall{-112, -96, -84, -68, 41.54f, 0xe8e0f0, 0xf04878};
constexpr Building kBlack{-170, -156, -566, -556, 34.59f, 0x3c3850, 0xf8d040};

void Tower(World& w, const Building& b, float front_x) {
  w.Solid({b.x0, kStreet - 0.01f, b.z0}, {b.x1, b.top, b.z1}, {.colour = b.colour, .bottom = 0.8f});
  // Window bands on the street face, a big sign board, a rim round the roof.
  const bool east = front_x > b.x1 - 0.01f;
  const float fx = east ? b.x1 + 0.02f : b.x0 - 0.02f;
  const vec3 n{east ? 1.f : -1.f, 0, 0};
  const vec3 glass_low = Hex(colours::kGlassLow), glass_high = Hex(colours::kGlassHigh);
  for (float y = kStreet + 3.5f; y + 1.6f < b.top - 1; y += 3.2f)
    w.Quad({fx, y, b.z0 + 0.8f}, {fx, y, b.z1 - 0.8f}, {fx, y + 1.6f, b.z1 - 0.8f},
           {fx, y + 1.6f, b.z0 + 0.8f}, n, glass_low, glass_high, kTrim, Tone::kCool);
  const float sx = east ? b.x1 : b.x0 - 0.4f;
  w.Visual({sx, kStreet + 3.0f, b.z0 + (b.z1 - b.z0) * 0.3f},
           {sx + 0.4f, std::min(b.top - 1, kStreet + 12.f), b.z0 + (b.z1 - b.z0) * 0.3f + 1.4f},
           {.colour = b.sign, .bottom = 1}, kStructure);
  w.Visual({b.x0 - 0.15f, b.top - 0.5f, b.z0 - 0.15f}, {b.x1 + 0.15f, b.top - 0.2f, b.z1 + 0.15f},
           {.colour = Scaled(b.colour, 0.8f), .bottom = 1}, kTrim);
  // A shop front of glass at street level.
  w.Quad({fx, kStreet + 0.1f, b.z0 + 0.5f}, {fx, kStreet + 0.1f, b.z1 - 0.5f},
         {fx, kStreet + 2.6f, b.z1 - 0.5f}, {fx, kStreet + 2.6f, b.z0 + 0.5f}, n, Hex(0xfff0c0),
         Hex(0xfff8e8), kStructure, Tone::kWarm);
}

}  // namespace

void BuildElectricTown(World& w) {
  // The way from the yard: grass and a road south of the school, then west to the town.
  Grass(w, -55, 44, -72, -24, kGround);
  Road(w, -20, -10, -66, -24, Axis::kZ);
  Road(w, -55, -20, -66, -58, Axis::kX);
  // The town's ground: pavement at street height, open where the river runs.
  for (auto [z0, z1] : {std::pair{kRiverZ1, kTownZ1}, std::pair{kTownZ0, kRiverZ0}}) {
    Paving(w, kTownX0, kMainX0, z0, z1, kStreet, 2.0f);
    Paving(w, kMainX1, kTownX1, z0, z1, kStreet, 2.0f);
    Road(w, kMainX0, kMainX1, z0, z1, Axis::kZ, kStreet);
  }
  Road(w, kMainX0, -55, -70, -58, Axis::kX, kStreet);  // joins the way from the yard
  Grass(w, kTownX0, kMainX0, -70, -58, kStreet);
  // The cross street at the south end, to the black building.
  Road(w, kTownX0 + 5, kMainX0, -556, -546, Axis::kX, kStreet + 0.005f);
  // The river: walls of stone, a bank on the north side, water and its bed.
  const Finish stone{.colour = 0xb8b4c0, .bottom = 0.8f, .tone = Tone::kCool};
  w.Solid({kTownX0, kBed, kRiverZ0 - 0.6f}, {kTownX1, kStreet, kRiverZ0}, stone);
  w.Solid({kTownX0, kBed, kRiverZ1}, {kTownX1, kStreet, kRiverZ1 + 0.6f}, stone);
  w.Solid({kTownX0, kBed - 0.5f, kBankZ}, {kTownX1, kBank, kRiverZ1}, {.colour = 0xd8ccb8, .bottom = 0.85f});
  w.Solid({kTownX0, kBed - 0.5f, kRiverZ0}, {kTownX1, kBed, kBankZ}, {.colour = 0x8ca0b8, .bottom = 1});
  const vec3 deep = Hex(0x4c94d0), light = Hex(0x7cc4ec);
  w.Quad({kTownX0, kWater, kRiverZ0}, {kTownX1, kWater, kRiverZ0}, {kTownX1, kWater, kBankZ},
         {kTownX0, kWater, kBankZ}, {0, 1, 0}, deep, light, kStructure, Tone::kCool);
  // Steps down to the bank beside the bridge.
  Flight(w, -66, -60, -133, kRiverZ1, kBank, kStreet, kUpWest, 0xd8d4cc, true);
  Slab(w, -68, -66, -133, kRiverZ1, kStreet, 0xd8d4cc, 0.3f);
  // The bridge: a deck at street height with parapets.
  Slab(w, kBridgeX0, kBridgeX1, kRiverZ0 - 0.6f, kRiverZ1 + 0.6f, kStreet, 0xd8d0c4, 0.4f);
  for (float x : {kBridgeX0, kBridgeX1 - 0.4f})
    w.Solid({x, kStreet, kRiverZ0 - 0.6f}, {x + 0.4f, kStreet + 1.0f, kRiverZ1 + 0.6f}, stone);
  // Street fronts along both sides, and the two tall ones.
  const uint32_t fronts[] = {0xf8e0a0, 0xc8e0f8, 0xf8c8d8, 0xd8f0c8, 0xe8d8f8, 0xfff0d8};
  const uint32_t signs[] = {0xf04848, 0x48a0f0, 0xf8d040, 0x58c078, 0xb070e0, 0xf08840};
  int k = 0;
  for (float z = -78; z > -540; z -= 22, k++) {
    if (z > kRiverZ0 - 2 && z - 18 < kRiverZ1 + 2) continue;  // the river and its banks stay open
    const float depth = 12, height = 10 + 8 * Hash01(k, 3);
    if (!(z > -86 && z < -64))
      Tower(w, {kMainX0 - depth - 2, kMainX0 - 2, z - 18, z, kStreet + height, fronts[k % 6], signs[k % 6]},
            kMainX0);
    Tower(w,
          {kMainX1 + 2, kMainX1 + depth + 2, z - 18, z, kStreet + height + 4 * Hash01(k, 9),
           fronts[(k + 3) % 6], signs[(k + 2) % 6]},
          kMainX1);
  }
  Tower(w, kTall, kMainX0);
  Tower(w, kBlack, kBlack.x1);
  for (float z = -90; z > -540; z -= 30) {
    w.Place(StreetLamp(), {kMainX0 + 0.5f, kStreet, z}, 0, kTrim);
    w.Place(StreetLamp(), {kMainX1 - 0.5f, kStreet, z}, 0, kTrim);
  }
  // Walls at the town's edges, so no one walks off its pavement.
  w.Blocker({kTownX0 - 1, kBed, kTownZ0}, {kTownX0, 20, -58});
  w.Blocker({kTownX1, kBed, kTownZ0}, {kTownX1 + 1, 20, -70});
  w.Blocker({kTownX0, kBed, kTownZ0 - 1}, {kTownX1, 20, kTownZ0});
}

}  // namespace bake::campus
