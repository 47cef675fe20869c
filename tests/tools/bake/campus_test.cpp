// The campus against the points the game fixes (content/campus/coordinates.tsv): ground and room to
// stand under every warp, spawn point and prop; the named objects the game looks up; the scenery
// drawn from each warp target within the triangle budget.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/bake/campus/chunks.h"
#include "tools/bake/campus/previews.h"
#include "tools/bake/campus/world.h"

namespace bake::campus {
namespace {

struct Row {
  std::string kind, name, remark;
  float x1, x2, y1, y2, z1, z2;
};

std::vector<Row> ReadCoordinates() {
  std::ifstream in("content/campus/coordinates.tsv");
  EXPECT_TRUE(in) << "content/campus/coordinates.tsv";
  std::vector<Row> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');) f.push_back(cell);
    f.resize(9);
    auto num = [](const std::string& t) { return t.empty() ? 0.f : std::stof(t); };
    rows.push_back({f[0], f[1], f[8], num(f[2]), num(f[3]), num(f[4]), num(f[5]), num(f[6]), num(f[7])});
  }
  return rows;
}

// Points that are not places to stand: things dropped from above, parents in the air, the vehicles'
// fallback warps (the player is put above the vehicle or the point).
bool Stands(const Row& r) {
  if (r.kind != "warp" && r.kind != "start" && r.kind != "spawn-area" && r.kind != "prop" &&
      r.kind != "character")
    return false;
  for (const char* skip :
       {"fallback only", "they drop", "empty parent", "body origin of the driving car", "moved here"})
    if (r.remark.find(skip) != std::string::npos) return false;
  return true;
}

constexpr float kStepUp = 0.16f;      // a point may sit this far under a top (a dais) and climb onto it
constexpr float kDrop = 0.4f;         // or this far above the ground
constexpr float kLandingDrop = 1.0f;  // points said to be above a half landing
constexpr float kHeadroom = 1.0f;
constexpr float kStepOver = 0.3f;   // lower things (a dais) are stepped onto, not in the way
constexpr float kHalfWidth = 0.1f;  // the walker's radius

struct Ground {
  bool found = false;
  float top = 0;
  bool clear = false;
};

Ground GroundAt(const std::vector<Box>& boxes, vec3 p) {
  Ground g;
  for (const Box& b : boxes)
    if (p.x >= b.lo.x && p.x <= b.hi.x && p.z >= b.lo.z && p.z <= b.hi.z && b.hi.y <= p.y + kStepUp &&
        (!g.found || b.hi.y > g.top)) {
      g.found = true;
      g.top = b.hi.y;
    }
  if (!g.found) return g;
  g.clear = true;
  const vec3 lo{p.x - kHalfWidth, g.top + kStepOver, p.z - kHalfWidth},
      hi{p.x + kHalfWidth, g.top + kHeadroom, p.z + kHalfWidth};
  for (const Box& b : boxes)
    if (b.lo.x < hi.x && b.hi.x > lo.x && b.lo.y < hi.y && b.hi.y > lo.y && b.lo.z < hi.z && b.hi.z > lo.z)
      g.clear = false;
  return g;
}

TEST(Campus, GroundAndRoomUnderEveryFixedPoint) {
  const std::vector<Box> boxes = Campus().AllColliders();
  int checked = 0;
  for (const Row& r : ReadCoordinates()) {
    if (!Stands(r)) continue;
    const float drop = r.remark.find("above the half landing") != std::string::npos ? kLandingDrop : kDrop;
    // A box is checked at its middle and near its corners.
    std::vector<vec3> samples{{(r.x1 + r.x2) / 2, r.y1, (r.z1 + r.z2) / 2}};
    if (r.x1 != r.x2 || r.z1 != r.z2)
      for (float fx : {0.02f, 0.98f})
        for (float fz : {0.02f, 0.98f})
          samples.push_back({r.x1 + (r.x2 - r.x1) * fx, r.y1, r.z1 + (r.z2 - r.z1) * fz});
    for (const vec3& p : samples) {
      const Ground g = GroundAt(boxes, p);
      checked++;
      ASSERT_TRUE(g.found) << r.kind << " " << r.name << " at " << p.x << " " << p.y << " " << p.z
                           << ": no ground";
      EXPECT_LE(p.y - g.top, drop) << r.kind << " " << r.name << " at " << p.x << " " << p.z << ": ground at "
                                   << g.top;
      EXPECT_TRUE(g.clear) << r.kind << " " << r.name << " at " << p.x << " " << p.y << " " << p.z
                           << ": no room to stand over " << g.top;
    }
  }
  EXPECT_GT(checked, 300);
}

TEST(Campus, SceneryFromEveryWarpIsWithinTheTriangleBudget) {
  constexpr size_t kBudget = 70000;
  constexpr float kDrawDistance = 200;
  for (const Row& r : ReadCoordinates()) {
    if (r.kind != "warp" && r.kind != "start") continue;
    const vec3 eye{r.x1, r.y1 + 1.25f, r.z1};
    for (float yaw = 0; yaw < 360; yaw += 45)
      EXPECT_LE(SceneryTriangles(Campus(), eye, yaw, kDrawDistance), kBudget)
          << r.name << " looking at " << yaw;
  }
}

// The high school's storeys, and the outdoors from inside it, are drawn only from where they can be
// seen: walls and windows are opaque, the entrance, the stairs and the stair house door are the ways.
TEST(Campus, SchoolStoreysAreSeenOnlyThroughTheEntranceAndTheStairs) {
  auto seen = [](vec3 eye, const std::string& room) {
    for (const Room& r : Campus().Rooms())
      if (r.name == room) return r.SeenFrom(eye);
    ADD_FAILURE() << "no room " << room;
    return false;
  };
  struct Case {
    const char* where;
    vec3 eye;
    bool storeys[3];  // the insides of the ground, first and second floors
    bool outdoors;    // with the doorways out taken as in view
  };
  const Case cases[] = {
      {"the yard before the entrance", {-26, 0.5f, 30}, {true, false, false}, true},
      {"behind the school", {10, 0.5f, 40}, {false, false, false}, true},
      {"the ground floor corridor far from the stairs", {-6, 0.5f, 50}, {true, false, false}, false},
      {"the first floor corridor far from the stairs", {-6, 3.5f, 50}, {false, true, false}, false},
      {"the first floor corridor before the middle stairs", {-6, 3.5f, 29}, {true, true, true}, false},
      {"the middle stair bay on the ground floor", {0.5f, 0.2f, 24}, {true, true, false}, true},
      {"the roof", {-6, 9.5f, 40}, {false, true, true}, true},
      {"the second floor below the stair house", {-6, 6.0f, -5}, {false, true, true}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(seen(c.eye, "Outdoors"), c.outdoors) << c.where << ", outdoors";
    for (int f = 0; f < 3; f++) {
      EXPECT_EQ(seen(c.eye, fmt::format("Storey inside {}", f)), c.storeys[f]) << c.where << ", storey " << f;
      // A slab's faces show wherever the storey on it or under it does.
      const bool slab = c.storeys[f] || (f > 0 && c.storeys[f - 1]);
      EXPECT_EQ(seen(c.eye, fmt::format("Slab faces {}", f)), slab) << c.where << ", slab " << f;
    }
  }
}

// The names the game looks up in the campus template.
TEST(Campus, TemplateHoldsTheNamedObjects) {
  const auto root = nlohmann::json::parse(CampusTemplateJson(Campus()));
  std::set<std::string> names;
  std::vector<const nlohmann::json*> todo{&root};
  while (!todo.empty()) {
    const nlohmann::json* n = todo.back();
    todo.pop_back();
    if (n->contains("name")) names.insert((*n)["name"].get<std::string>());
    if (n->contains("children"))
      for (const auto& c : (*n)["children"]) todo.push_back(&c);
  }
  for (const char* name : {"School",
                           "Classroom1_1",
                           "MyHome",
                           "Zihanki",
                           "PostBox",
                           "ZyankenCube",
                           "BBS_plane_front",
                           "Hasigo",
                           "ConbiniATM",
                           "Conbini",
                           "TapiokaStore",
                           "DrumSet",
                           "piano_chair",
                           "Electric Guitar",
                           "findBigChair",
                           "SchoolBag_M_big",
                           "SchoolBag_M_purple",
                           "SuccerBall_big",
                           "BasketBall_big",
                           "SyakaikaGlobeBall",
                           "FireExtinguisher",
                           "SchoolDesk_LegendSword",
                           "densetu_sword",
                           "Door07aNazonoKobeya",
                           "KatanaKoucyouRoomDesk",
                           "SchoolDesk_KoucyouKatana",
                           "WaterCooler_b03",
                           "MagicCircleCenterHit",
                           "MyHomeBathHit",
                           "ToiletMyHome",
                           "PingPongTable01",
                           "SportKozel",
                           "SportMattress",
                           "WaterPlane",
                           "鲸鱼",
                           "WhaleWhite",
                           "IceCube",
                           "ManseiMonumentCube_1",
                           "AkibaGate_Cube",
                           "AkibaRiver",
                           "AkibaStartWall",
                           "AkibaGameCenter1",
                           "AkibaSoba1",
                           "LockerEternalHit",
                           "SchoolKitchenSeats",
                           "PatoCar",
                           "SchoolBus",
                           "Ambulance",
                           "NormalCar",
                           "Gentuki",
                           "TankSensya",
                           "Helicopter",
                           "CardboardBox1",
                           "CardboardBox2",
                           "CardboardBox3",
                           "CardboardBox4",
                           "Human_yandere",
                           "OchimusyaGirl",
                           "HalloweenBear"})
    EXPECT_TRUE(names.contains(name)) << name;
  // The game lays out the classrooms' and the warehouse's furniture itself; a second set in the
  // template would stand inside the first.
  for (const std::string& name : names)
    for (const char* own : {"SchoolDesk", "SchoolChair", "TeacherDesk", "SoukoP", "SmallTire"})
      if (name.starts_with(own) && name != "SchoolDesk_LegendSword" && name != "SchoolDesk_KoucyouKatana")
        ADD_FAILURE() << name << " is the game's own furniture";
}

}  // namespace
}  // namespace bake::campus
