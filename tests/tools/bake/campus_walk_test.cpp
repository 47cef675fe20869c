// Walks the character controller, without jumping, from the start point into the named places of the
// campus and up every staircase, over the campus's own colliders. A route is a list of points to head
// for; the walker must reach each in time (it must not stick) and never fall out of the world.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "tools/bake/campus/chunks.h"

namespace bake::campus {
namespace {

constexpr float kDt = float(engine::time::kFixedStep);
constexpr float kSpeed = 5;      // m/s, a run
// A constant sinking speed, not an acceleration. Against a run of 5 m/s it lets the walker follow
// a descent of up to 4 m in every 5 m forward without leaving the steps.
constexpr float kFall = -4;      // m/s, the walker's own gravity
// Also keeps the heading well defined: the walk loop divides by the distance to the target only
// while that distance is above this.
constexpr float kReach = 0.35f;  // metres from a point that count as there
// Must stay below the lowest floor a route ends on, the river bank at -4.22.
constexpr float kLowest = -7;    // below this the game would rescue the player: a fault here
const vec3 kStart{-26.14171f, -1.3f, 30.69995f};

// Points carry no height, so a walker on the wrong storey can still pass over all of them; only
// the check against `floor` catches that.
struct Route {
  const char* name;
  std::vector<vec2> points;  // x, z to head for, in order
  float floor;               // the height the walker must end at
};

// From the corridor's south end up the front stairs, one storey (entry strip, first flight east,
// landing, second flight back west).
std::vector<vec2> FrontStorey() {
  // With no heights in it, the same list serves any storey: appended again, it leads from the top
  // of one climb back to the foot of the next.
  return {{-3.4f, -4.4f}, {0.4f, -4.4f}, {2.2f, -4.4f}, {2.2f, -6.8f}, {-1.8f, -6.8f}, {-3.4f, -6.8f}};
}
std::vector<vec2> MiddleStorey() {
  return {{-3.4f, 25.9f}, {0.4f, 25.9f}, {2.2f, 25.9f}, {2.2f, 23.0f}, {-1.8f, 23.0f}, {-3.4f, 23.0f}};
}
// The back stairs start in the south half.
std::vector<vec2> BackStorey() {
  // The return flight lies at the larger z here (66.8 to 68.7), whereas the front and middle
  // stairs come back at the smaller z.
  return {{-3.4f, 66.8f}, {0.4f, 66.8f}, {2.2f, 66.8f}, {2.2f, 68.7f}, {-1.8f, 68.7f}, {-3.4f, 68.7f}};
}

// Nothing is put in between the parts, so the straight line from the last point of one to the
// first point of the next must itself be walkable.
std::vector<vec2> Join(std::initializer_list<std::vector<vec2>> parts) {
  std::vector<vec2> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<vec2> kToCorridor{{-26, 27.4f}, {-19.5f, 27.4f}, {-12, 27.4f}, {-6, 27.4f}};
const std::vector<vec2> kToUniversityHall{{-30, 33},   {-40, 46},   {-122, 46},     {-122, 62},
                                          {-121, 110}, {-121, 124}, {-121, 126.6f}, {-121, 130}};
// Picks up from the hall's last point (-121, 130): one flight towards larger z at x -115.2, then
// back at x -117.8. It lifts the walker from -0.8 to 2.75.
const std::vector<vec2> kUniversityUp{{-115.2f, 131},    {-115.2f, 135.8f}, {-115.2f, 137.1f},
                                      {-117.8f, 137.1f}, {-117.8f, 132.2f}, {-117.8f, 129}};
const std::vector<vec2> kToStreet{{-30, 33}, {-40, 34}};
// Into the university grounds through the gate, then east along the inside of the fence.
const std::vector<vec2> kToGroundsEast{{-30, 33}, {-40, 46}, {-122, 46}, {-122, 62}, {-121, 75}, {-63, 75}};

// Every route begins at kStart, so its first point must be reachable from there. In the school
// each storey adds 3 m to the ground floor's -1.26: one climb ends at 1.74, two at 4.74, three at
// 7.74.
std::vector<Route> Routes() {
  return {
      {"entrance hall", {{-26, 27.4f}, {-19.5f, 27.4f}, {-12.27f, 27.4f}}, -1.285f},
      {"classroom 1-1", Join({kToCorridor, {{-6, -1}, {-3.0f, -1}, {-1, 2.0f}}}), -1.26f},
      {"classroom 1-5", Join({kToCorridor, {{-6, 55}, {-3.0f, 55}, {0, 58}}}), -1.26f},
      {"warehouse", Join({kToCorridor, {{-6, 69}, {-6, 72}}}), -1.26f},
      {"front stairs to floor 3 and the roof",
       Join({kToCorridor,
             {{-6, -4.4f}},
             FrontStorey(),
             FrontStorey(),
             FrontStorey(),
             {{-3.4f, -5.5f}, {-6, -5.5f}, {-3.8f, 74}}}),
       7.74f},
      {"middle stairs to floor 3, classroom 3-3",
       Join({kToCorridor,
             {{-6, 25.9f}},
             MiddleStorey(),
             MiddleStorey(),
             {{-6, 23}, {-6, 30}, {-3.0f, 30}, {0, 33}}}),
       4.74f},
      {"back stairs to the teachers' room",
       Join({kToCorridor, {{-6, 66.8f}}, BackStorey(), {{-6, 68.7f}, {-6, 72}}}), 1.74f},
      {"back stairs to the head teacher's room",
       Join({kToCorridor,
             {{-6, 66.8f}},
             BackStorey(),
             {{-6, 68.7f}, {-6, 66.8f}},
             BackStorey(),
             {{-6, 68.7f}, {-5, 76}}}),
       4.74f},
      {"pool, in and out of the water",
       {{-22, 36},
        {-21.5f, 88},
        {-23, 95},
        {-21.2f, 102.3f},
        {-10, 106},
        {-10, 115},
        {21.5f, 116},
        {24.9f, 116},
        {30, 116}},
       1.01f},
      {"dojo", Join({kToStreet, {{-65.5f, 34}, {-65.5f, 22}, {-65.5f, 12}}}), -1.11f},
      {"maid cafe", Join({kToStreet, {{-86.4f, 34}, {-86.4f, 22}, {-89, 19}}}), -1.218f},
      {"convenience store", Join({kToStreet, {{-115.5f, 34}, {-115.5f, 24}, {-113, 22}}}), -1.26f},
      {"tapioca stall and petrol station",
       Join({kToStreet, {{-126.1f, 34}, {-126.1f, 27.6f}, {-136, 29}, {-136, 21.5f}}}), -1.3f},
      {"home, bath, upstairs room",
       Join({kToStreet,
             {{-160, 34},
              {-160, 28},
              {-189, 28},
              {-192, 28},
              {-193.2f, 31},
              {-203, 23.7f},
              {-199.5f, 23.7f},
              {-198, 31},
              {-193.3f, 34.8f},
              {-201.2f, 34.8f},
              {-201.2f, 31},
              {-200, 28}}}),
       2.83f},
      {"university PC room",
       Join({kToUniversityHall, {{-110, 129.5f}, {-103.4f, 129.5f}, {-103.4f, 133.5f}, {-106, 135}}}), -0.8f},
      {"university cafeteria and kitchen",
       Join({kToUniversityHall,
             {{-130, 129}, {-135.2f, 129}, {-134.8f, 121}, {-134.6f, 119.75f}, {-140, 115}}}),
       -0.8f},
      {"university gym warehouse and gym",
       Join({kToUniversityHall,
             {{-69, 129.5f}, {-69, 116.7f}, {-73, 116.7f}, {-69, 116.7f}, {-69, 113}, {-75, 100}}}),
       -0.8f},
      {"university stairs, student council room",
       Join({kToUniversityHall, kUniversityUp, {{-95.3f, 129}, {-95.3f, 133.5f}}}), 2.75f},
      {"university stairs, theatre",
       Join({kToUniversityHall, kUniversityUp, {{-130, 129}, {-137, 129}, {-134.9f, 126}}}), 2.75f},
      {"university stairs, boys' toilet",
       Join({kToUniversityHall, kUniversityUp, {{-69, 128.5f}, {-69, 124.13f}, {-74, 124.3f}}}), 2.75f},
      {"university roof by the outside stair",
       Join({kToGroundsEast,
             {{-63, 83.5f}, {-65.8f, 83.5f}, {-65.8f, 101.8f}, {-67.6f, 102}, {-68.65f, 83.5f}}}),
       7.16f},
      {"sports ground", Join({kToGroundsEast, {{-63, 145}, {-64.65f, 148.33f}, {-100, 175}}}), -1.3f},
      {"electric town, bridge and river bank",
       {{-18, 0},
        {-18, -30},
        {-18, -62},
        {-75, -62},
        {-75, -110},
        {-75, -128},
        {-67, -128},
        {-67, -132},
        {-59.5f, -132},
        {-60, -135},
        {-74.9f, -136.4f}},
       -4.22f},
  };
}

// The scenery is built once and shared by the whole suite, so a test must remove only what it adds
// itself.
class CampusWalk : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    engine::physics::Install();
    engine::physics::SetGravity({0, -9.81f, 0});
    for (const Box& b : Campus().AllColliders()) {
      auto o = engine::CreateObject("Scenery");
      // A box given by two corners becomes a centre and a full size: y from -1 to 3 gives centre 1
      // and size 4.
      o->set_position((b.lo + b.hi) * 0.5f);
      o->Add<engine::BoxCollider>()->set_size(b.hi - b.lo);
    }
  }
  static void TearDownTestSuite() {
    engine::DestroyAllObjects();
    engine::physics::StepWorld();
  }
};

// Failures are recorded without ending the test, so one blocked route doesn't hide the results of
// those after it.
TEST_F(CampusWalk, ReachesEveryPlaceFromTheStart) {
  for (const Route& route : Routes()) {
    auto player = engine::CreateObject("Walker");
    player->set_position(kStart);
    auto cc = player->Add<engine::CharacterController>();
    cc->set_height(1.6f);
    // Half the height, which puts the walker's feet at the object's position; its y can then be
    // compared directly with a floor height.
    cc->set_center({0, 0.8f, 0});
    engine::physics::StepWorld();
    bool ok = true;
    for (size_t k = 0; k < route.points.size() && ok; k++) {
      const vec2 target = route.points[k];
      // Reads the position afresh on each call, because every Move changes it. The y of the result
      // is the world's z.
      auto flat = [&] { return vec2(player->position().x, player->position().z); };
      // Three times the straight run plus 2 s, measured from where the walker stands now. From
      // kStart to (-26, 27.4) is about 3.3 m, so 0.66 s of running gets a limit of about 3.98 s.
      const float limit = glm::length(target - flat()) / kSpeed * 3 + 2;
      float t = 0;
      while (glm::length(target - flat()) > kReach && t < limit) {
        const vec2 d = target - flat();
        // Full speed, but cut down when the target is nearer than one step would carry, so that
        // the walker doesn't overshoot and swing back and forth around it.
        const vec2 v = d / glm::length(d) * std::min(kSpeed, glm::length(d) / kDt);
        cc->Move(vec3(v.x, kFall, v.y) * kDt);
        engine::physics::StepWorld();
        t += kDt;
        // Leaves at once, since a falling walker would otherwise use up the whole time limit.
        if (player->position().y < kLowest) break;
      }
      // Tested before the distance, so a fall is reported as a fall and not as being stuck, even
      // if the walker dropped past the point within reach.
      if (player->position().y < kLowest) {
        ADD_FAILURE() << route.name << ": fell out of the world on the way to point " << k;
        ok = false;
      } else if (glm::length(target - flat()) > kReach) {
        // Being stuck is judged by distance and not by the clock: arriving on the very last step
        // still counts.
        const vec3 p = player->position();
        ADD_FAILURE() << route.name << ": stuck at " << p.x << " " << p.y << " " << p.z
                      << " on the way to point " << k << " (" << target.x << " " << target.y << ")";
        ok = false;
      }
    }
    // Settle, then check the floor it ended on.
    for (int i = 0; i < 10 && ok; i++) {
      // Straight down only, so the walker keeps its place while it sinks onto the floor from any
      // height left by the last move.
      cc->Move(vec3(0, kFall, 0) * kDt);
      engine::physics::StepWorld();
    }
    if (ok) {
      // The tolerance allows for small offsets over the floor, yet is far less than the 3 m
      // between the school's storeys.
      EXPECT_NEAR(player->position().y, route.floor, 0.12f) << route.name;
    }
    // Removed before the next route, so that two walkers never stand at kStart together.
    engine::DestroyNow(player);
    engine::physics::StepWorld();
  }
}

}  // namespace
}  // namespace bake::campus
