// The character controller as a table of situations: each builds a little world, walks the mover
// through it and checks where it ended up.
#include <cmath>
#include <functional>

#include "tests/engine/physics/fixture.h"

namespace engine::physics::test {
namespace {

// A constant speed, not an acceleration: at 0.02 s a step it presses the mover down 0.04 m per
// move, which is what keeps the ground contact reported while it walks.
constexpr float kFall = -2;  // m/s, the mover's own gravity while walking
// Player() sets no radius, so this has to equal the controller's default; the distances to walls
// below are worked out from it.
constexpr float kRadius = 0.1f;

// A row holds functions instead of objects because the table is initialised before any test runs,
// while the world may be filled only after SetUp. The flags given to check are those of the last
// step's move, not a union over the walk.
struct MoverCase {
  const char* name;
  std::function<void()> build;
  Vec3 start;  // feet
  Vec3 velocity;
  float seconds;
  std::function<void(const Object& player, uint32_t flags)> check;
};

// A wall 0.1 m thick whose face towards -x is at x = face.
void ThinWall(float face) { PhysicsTest::Box("Wall", {face + 0.05f, 1, 0}, {0.1f, 4, 20}); }

// The lambdas capture nothing and reach the world through the fixture's public static helpers, so
// a new row needs no access to the running test.
const MoverCase kCases[] = {
    {"stands on ground",
     [] { PhysicsTest::Ground(); },
     {0, 0.5f, 0},
     {0, kFall, 0},
     1,
     [](const Object& p, uint32_t flags) {
       EXPECT_NEAR(p.position().y, 0, 0.02f);
       EXPECT_TRUE(flags & kCollidedBelow);
     }},
    {"climbs stairs of 0.3 m",
     [] {
       PhysicsTest::Ground();
       // Risers of 0.3 m and treads of 0.5 m from x = 1; each stair a block running on to x = 10.
       for (int i = 0; i < 5; ++i) {
         // For i = 0 the block starts at x = 1 and is 0.3 high; for i = 4 it starts at x = 3 and
         // is 1.5 high. Running all of them on to x = 10 leaves no gap behind a riser.
         float from = 1 + 0.5f * i, top = 0.3f * (i + 1);
         PhysicsTest::Box("Stair", {(from + 10) / 2, top / 2, 0}, {10 - from, top, 2});
       }
     },
     {0, 0, 0},
     {2, kFall, 0},
     3,
     [](const Object& p, uint32_t flags) {
       // Unhindered, 2 m/s for 3 s would cover 6 m. Past x = 3.5 the mover is beyond the last
       // riser at x = 3, so its feet must be at 5 * 0.3 = 1.5.
       EXPECT_GT(p.position().x, 3.5f);
       EXPECT_NEAR(p.position().y, 1.5f, 0.03f);
       EXPECT_TRUE(flags & kCollidedBelow);
     }},
    {"slides along a wall at 45 degrees",
     [] {
       PhysicsTest::Ground();
       PhysicsTest::Box("Wall", {2, 1, 0}, {0.2f, 2, 20}, {0, 45, 0});
     },
     {0, 0, 0},
     {3, kFall, 0},
     2,
     [](const Object& p, uint32_t) {
       // The wall runs through (2, 0) at 45 degrees; the mover keeps to its side and slides along.
       Vec3 n = SafeNormalize(Vec3(-1, 0, 1));
       // Signed distance from the wall's middle plane, positive on the starting side. The closest
       // allowed is half the 0.2 m thickness plus the radius. Sliding turns (3, 0) into (1.5, 1.5)
       // in x and z, so after about 0.6 s of approach some 2 m of z remain to be gained.
       float side = glm::dot(p.position() - Vec3(2, 0, 0), n);
       EXPECT_GT(side, 0.1f + kRadius - 0.01f);
       EXPECT_GT(p.position().z, 1.5f);
     }},
    {"never tunnels through a 0.1 m wall at 54 m/s",
     [] {
       PhysicsTest::Ground();
       ThinWall(3);
     },
     {0, 0, 0},
     {54, kFall, 0},
     1,
     [](const Object& p, uint32_t flags) {
       // One step covers 54 * 0.02 = 1.08 m, ten times the wall's thickness, so testing just the
       // end point of a move would miss it. The lower bound also rejects a mover that stops well
       // short of the wall.
       EXPECT_LT(p.position().x, 3 - kRadius + 0.001f);
       EXPECT_GT(p.position().x, 3 - kRadius - 0.05f);
       EXPECT_TRUE(flags & kCollidedSides);
     }},
    {"never tunnels through a 0.1 m floor falling at 54 m/s",
     [] {
       PhysicsTest::Box("Slab", {0, -0.05f, 0}, {4, 0.1f, 4});
     },
     {0, 20, 0},
     {0, -54, 0},
     1,
     [](const Object& p, uint32_t flags) {
       // The 20 m drop takes about 19 steps of 1.08 m; the rest of the second shows that the mover
       // stays on the slab, which has nothing beneath it.
       EXPECT_NEAR(p.position().y, 0, 0.02f);
       EXPECT_TRUE(flags & kCollidedBelow);
     }},
    {"started inside a box frees itself",
     [] {
       PhysicsTest::Ground();
       PhysicsTest::Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
     },
     {0.2f, 0.1f, 0.1f},
     {0, kFall, 0},
     0.5f,
     [](const Object& p, uint32_t) {
       // Which way out is left open: past a side by the radius (0.598 with the tolerance) or on
       // top of the crate (0.998).
       Vec3 at = p.position();
       bool outside = std::abs(at.x) >= 0.5f + kRadius - 0.002f ||
                      std::abs(at.z) >= 0.5f + kRadius - 0.002f || at.y >= 1 - 0.002f;
       EXPECT_TRUE(outside) << at.x << " " << at.y << " " << at.z;
     }},
    {"walks through what is on a layer that does not collide with it",
     [] {
       PhysicsTest::Ground();
       // This changes the shared layer matrix; the fixture's SetUp resets it, so later tests are
       // not affected.
       SetLayersCollide(28, kPlayerLayer, false);
       PhysicsTest::Box("Ghost", {2, 1, 0}, {0.5f, 2, 4})->set_layer(28);
     },
     {0, 0, 0},
     {3, kFall, 0},
     1,
     [](const Object& p, uint32_t) { EXPECT_GT(p.position().x, 2.9f); }},
};

class MoverTest : public PhysicsTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(MoverTest, EndsWhereExpected) {
  const MoverCase& c = GetParam();
  c.build();
  auto player = Player(c.start);
  Steps(1);
  uint32_t flags = Walk(player, c.velocity, c.seconds);
  c.check(*player, flags);
}

// gtest accepts just letters, digits and underscores in these names, so "climbs stairs of 0.3 m"
// becomes climbs_stairs_of_0_3_m. Names must stay unique after that replacement. The cast is there
// because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Situations, MoverTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoverCase>& info) {
                           std::string name;
                           for (char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

using MoverTeleport = PhysicsTest;

// The first walk gives the controller a position of its own at the origin; the second must start
// from the written one, so 0.5 s at 1 m/s ends at x = 10.5.
TEST_F(MoverTeleport, WritingTheTransformMovesTheMover) {
  Ground();
  auto player = Player({0, 0, 0});
  Walk(player, {0, kFall, 0}, 0.2f);
  player->set_position({10, 0, 5});
  Walk(player, {1, kFall, 0}, 0.5f);
  EXPECT_NEAR(player->position().x, 10.5f, 0.02f);
  EXPECT_NEAR(player->position().z, 5, 0.001f);
  // Others find it where it now is.
  RaycastHit hit;
  // The ray comes from above, so it meets the player before the ground. Had the player's shape
  // stayed behind at the origin, the hit would be the ground.
  ASSERT_TRUE(Raycast({player->position().x, 5, 5}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.object, player);
}

}  // namespace
}  // namespace engine::physics::test
