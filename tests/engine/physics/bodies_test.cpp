// Rigid bodies, shapes that follow their transforms, queries, joints and the fixed step.
#include <cmath>

#include "engine/core/loop.h"
#include "engine/physics/joints.h"
#include "tests/engine/physics/fixture.h"

namespace engine::physics::test {
namespace {

using BodiesTest = PhysicsTest;

Ref<Object> Crate(std::string name, Vec3 pos, float size = 1) {
  auto o = PhysicsTest::Box(std::move(name), pos, Vec3(size));
  PhysicsTest::Body(o);
  return o;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(BodiesTest, SettingsDecideHowABodyMoves) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> set;
    std::function<void(const Object&, Rigidbody&)> check;
  };
  const Case cases[] = {
      {"falls", [](Rigidbody&) {},
       [](const Object& o, Rigidbody& rb) {
         EXPECT_NEAR(o.position().y, 10 - 0.5f * 9.81f, 0.15f);
         EXPECT_NEAR(rb.velocity().y, -9.81f, 0.1f);
       }},
      {"floats without gravity", [](Rigidbody& rb) { rb.set_use_gravity(false); },
       [](const Object& o, Rigidbody&) { EXPECT_NEAR(o.position().y, 10, 1e-3f); }},
      {"kinematic stays", [](Rigidbody& rb) { rb.set_kinematic(true); },
       [](const Object& o, Rigidbody&) { EXPECT_NEAR(o.position().y, 10, 1e-4f); }},
      {"frozen in y slides only sideways",
       [](Rigidbody& rb) {
         rb.set_constraints(kFreezePositionY);
         rb.set_velocity({2, 0, 0});
       },
       [](const Object& o, Rigidbody&) {
         EXPECT_NEAR(o.position().y, 10, 1e-4f);
         EXPECT_NEAR(o.position().x, 2, 0.05f);
       }},
      {"an impulse is a change of momentum",
       [](Rigidbody& rb) {
         rb.set_use_gravity(false);
         rb.set_mass(2);
         rb.AddImpulse({0, 0, 4});
       },
       [](const Object& o, Rigidbody& rb) {
         EXPECT_NEAR(rb.velocity().z, 2, 1e-3f);
         EXPECT_NEAR(o.position().z, 2, 0.05f);
       }},
      {"drag slows it down",
       [](Rigidbody& rb) {
         rb.set_use_gravity(false);
         rb.set_drag(1);
         rb.set_velocity({4, 0, 0});
       },
       [](const Object&, Rigidbody& rb) {
         // 1 / (1 + 1 * 0.02) a step for 50 steps.
         EXPECT_NEAR(rb.velocity().x, 4 * std::pow(1 / 1.02f, 50.0f), 0.05f);
       }},
      {"an explosion throws it away from the centre",
       [](Rigidbody& rb) {
         rb.set_use_gravity(false);
         rb.AddExplosionForce(10, {-1, 10, 0}, 5, 0, ForceMode::Impulse);
       },
       [](const Object&, Rigidbody& rb) {
         EXPECT_NEAR(rb.velocity().x, 10 * (1 - 1 / 5.0f), 0.05f);
         EXPECT_NEAR(rb.velocity().y, 0, 1e-3f);
       }},
      {"an explosion out of reach does nothing",
       [](Rigidbody& rb) {
         rb.set_use_gravity(false);
         rb.AddExplosionForce(10, {-6, 10, 0}, 5, 0, ForceMode::Impulse);
       },
       [](const Object&, Rigidbody& rb) { EXPECT_EQ(rb.velocity(), Vec3(0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = Crate("Crate", {0, 10, 0});
    auto rb = o->Get<Rigidbody>();
    c.set(*rb);
    Steps(50);
    c.check(*o, *rb);
    DestroyAllObjects();
  }
}

// Sliding and rolling on the ground at 8 m/s: the body's friction times the scenery's 0.5 stops a
// sliding box; a rolling resistance stops a ball that would otherwise roll on and on.
TEST_F(BodiesTest, FrictionDecidesHowFarAThingGoesOnTheGround) {
  struct Case {
    const char* name;
    bool ball;
    float friction, rolling, least, most;  // metres gone in 4 s
    bool rests;                            // and no longer moving by then
  };
  const Case cases[] = {
      {"a box on the default friction slides far", false, 0.5f, 0, 11, 14, true},
      {"a box of high friction skids a few metres", false, 2.5f, 0, 2.5f, 4.5f, true},
      {"a ball with no rolling resistance rolls on", true, 0.5f, 0, 20, 30, false},
      // It slides some 6 m before it rolls, then slows by about g * 0.025 / 0.11.
      {"a ball with rolling resistance stops", true, 0.5f, 0.05f, 9, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground();
    auto o = CreateObject("Thing");
    o->set_position({0, c.ball ? 0.11f : 0.5f, 0});
    if (c.ball)
      o->Add<SphereCollider>()->set_radius(0.11f);
    else
      o->Add<BoxCollider>()->set_size(Vec3(1));
    auto rb = Body(o);
    rb->set_friction(c.friction);
    rb->set_rolling_friction(c.rolling);
    Steps(5);
    rb->set_velocity({8, 0, 0});
    Steps(200);
    EXPECT_GE(o->position().x, c.least);
    EXPECT_LE(o->position().x, c.most);
    EXPECT_EQ(glm::length(rb->velocity()) < 0.05f, c.rests);
    DestroyAllObjects();
  }
  // Both come from a template's settings.
  auto rb = CreateObject("Loaded")->Add<Rigidbody>();
  rb->Load(Props::Parse(R"({"friction": 2.5, "rollingFriction": 0.05})", "template"));
  EXPECT_FLOAT_EQ(rb->friction(), 2.5f);
  EXPECT_FLOAT_EQ(rb->rolling_friction(), 0.05f);
}

TEST_F(BodiesTest, RestingBodiesSleepAndWakeWhenPushed) {
  Ground();
  auto o = Crate("Crate", {0, 0.5f, 0});
  auto rb = o->Get<Rigidbody>();
  Steps(150);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(o->position().y, 0.5f, 0.02f);
  rb->AddImpulse({3, 0, 0});
  Steps(1);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_GT(o->position().x, 0.01f);
}

TEST_F(BodiesTest, ContinuousCollisionStopsAFastThrow) {
  Box("Wall", {5, 0, 0}, {0.1f, 4, 4});
  auto ball = CreateObject("Ball");
  ball->Add<SphereCollider>()->set_radius(0.1f);
  auto rb = Body(ball, 0.2f);
  rb->set_use_gravity(false);
  rb->set_continuous(true);
  rb->set_velocity({150, 0, 0});  // 3 m a step against a wall a thirtieth of that
  Steps(20);
  EXPECT_LT(ball->position().x, 5);
}

TEST_F(BodiesTest, WritingTheTransformTeleportsABody) {
  auto o = Crate("Crate", {0, 10, 0});
  Steps(10);
  o->set_position({20, 30, 0});
  Steps(1);
  EXPECT_NEAR(o->position().x, 20, 1e-3f);
  EXPECT_NEAR(o->position().y, 30, 0.1f);
}

TEST_F(BodiesTest, AFollowerPushesWhenItMovesButNotWhenItIsPutSomewhere) {
  struct Case {
    const char* what;
    float start_x;  // where the kinematic box waits before it comes beside the crate
    bool pushes;
  };
  for (const Case& c : {Case{"a step's move", -1.05f, true}, Case{"a warp", -30, false}}) {
    SCOPED_TRACE(c.what);
    auto crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    Body(crate)->set_use_gravity(false);
    auto mover = Box("Mover", {c.start_x, 0, 0}, {1, 1, 1});
    Body(mover)->set_kinematic(true);
    Steps(3);
    mover->set_position({-0.95f, 0, 0});  // a little into the crate
    Steps(10);
    float moved = crate->position().x;
    if (c.pushes)
      EXPECT_GT(moved, 0.05f);
    else
      EXPECT_LT(moved, 0.5f) << "a warp next to a body must not fling it";
    DestroyNow(crate);
    DestroyNow(mover);
    Steps(1);
  }
}

TEST_F(BodiesTest, AFrozenBodyFollowsAMovingParent) {
  auto parent = CreateObject("Arm");
  auto bone = Box("Hand", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  bone->SetParent(parent, false);
  Body(bone)->set_constraints(kFreezeAll);
  Steps(5);
  EXPECT_EQ(bone->position(), Vec3(0));
  parent->set_position({3, 0, 0});
  Steps(1);
  EXPECT_NEAR(bone->position().x, 3, 1e-5f) << "physics never writes a follower";
  RaycastHit hit;
  ASSERT_TRUE(Raycast({3, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.object, bone);
  EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
}

TEST_F(BodiesTest, ShapesScaleWithTheirTransformAndResizeAtRunTime) {
  auto o = Box("Block", {0, 0, 0}, {1, 1, 1});
  auto hit_x = [] {
    RaycastHit hit;
    return Raycast({60, 0, 0}, {-1, 0, 0}, &hit) ? hit.point.x : -1.0f;
  };
  Steps(1);
  EXPECT_NEAR(hit_x(), 0.5f, 1e-3f);
  o->set_local_scale({50, 1, 0.5f});
  Steps(1);
  EXPECT_NEAR(hit_x(), 25, 1e-2f);
  o->Get<BoxCollider>()->set_size({0.5f, 1, 1});
  Steps(1);
  EXPECT_NEAR(hit_x(), 12.5f, 1e-2f);
  o->set_local_scale(Vec3(0));
  Steps(1);
  EXPECT_LT(hit_x(), 0.01f);

  // A falling body of scale 0 stays finite.
  auto dot = Crate("Dot", {0, 5, 0});
  dot->set_local_scale(Vec3(0));
  Steps(10);
  EXPECT_TRUE(Finite(dot->position()));
}

// Scenery that has stood still for a while is left out of the step's sync; whatever changes it later
// must still reach the world, and a body taking it in must still carry it.
TEST_F(BodiesTest, StillSceneryTakesEveryLaterChange) {
  auto holder = CreateObject("Holder");
  auto wall = Box("Wall", {5, 0, 0}, {0.2f, 1, 1});
  wall->SetParent(holder);
  auto wall_x = [](QueryOptions filter = {}) {
    RaycastHit hit;
    return Raycast({0, 0, 0}, {1, 0, 0}, &hit, kInfinity, filter) ? hit.point.x : -1.0f;
  };
  Steps(5);
  EXPECT_NEAR(wall_x(), 4.9f, 1e-3f);

  holder->set_position({2, 0, 0});  // only the parent moves
  Steps(1);
  EXPECT_NEAR(wall_x(), 6.9f, 1e-3f);

  const QueryOptions layer_5{LayerBit(5), true};
  EXPECT_LT(wall_x(layer_5), 0);
  wall->set_layer(5);
  Steps(1);
  EXPECT_NEAR(wall_x(layer_5), 6.9f, 1e-3f);

  wall->SetActive(false);
  Steps(1);
  EXPECT_LT(wall_x(), 0);
  wall->SetActive(true);
  Steps(1);
  EXPECT_NEAR(wall_x(), 6.9f, 1e-3f);

  // A body on the parent takes the wall in: it falls with it.
  Body(holder);
  Steps(30);
  EXPECT_LT(holder->position().y, -0.5f);
  EXPECT_LT(wall_x(), 0);
}

TEST_F(BodiesTest, OverlapsSeparateGently) {
  Ground();
  auto a = Crate("A", {0, 0.5f, 0});
  auto b = Crate("B", {0.5f, 0.5f, 0});  // half inside A
  float fastest = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    fastest = std::max({fastest, glm::length(a->Get<Rigidbody>()->velocity()),
                        glm::length(b->Get<Rigidbody>()->velocity())});
  }
  EXPECT_GT(std::abs(b->position().x - a->position().x), 0.98f);
  EXPECT_LT(fastest, 2.0f);
}

TEST_F(BodiesTest, QueriesSeeWhatTheirMaskAllows) {
  // Three blocks along +x: a wall, a trigger and a block on layer 5.
  Box("Near", {2, 0, 0}, {0.2f, 1, 1});
  auto zone = Box("Zone", {4, 0, 0}, {0.2f, 1, 1});
  zone->Get<BoxCollider>()->set_trigger(true);
  Box("Far", {6, 0, 0}, {0.2f, 1, 1})->set_layer(5);
  auto ball = CreateObject("Ball");
  ball->set_position({6, 3, 0});
  ball->Add<SphereCollider>()->set_radius(0.5f);

  // No step yet: what was just made is seen at once.
  RaycastHit hit;
  ASSERT_TRUE(Raycast({0, 0, 0}, {1, 0, 0}, &hit));
  EXPECT_EQ(hit.object->name(), "Near");
  EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  EXPECT_FALSE(Raycast({0, 0, 0}, {1, 0, 0}, &hit, 1.5f));
  EXPECT_FALSE(Raycast({0, 0, 0}, {0, 0, 0}, &hit));

  auto all = RaycastAll({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object->name(), "Near");
  EXPECT_EQ(all[1].object->name(), "Zone");
  EXPECT_EQ(all[2].object->name(), "Far");
  EXPECT_EQ(RaycastAll({0, 0, 0}, {1, 0, 0}, kInfinity, {LayerBit(5), true}).size(), 1u);
  EXPECT_EQ(RaycastAll({0, 0, 0}, {1, 0, 0}, kInfinity, {kAllLayers, false}).size(), 2u);

  ASSERT_TRUE(SphereCast({6, 10, 0}, 0.25f, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.object, ball);
  EXPECT_NEAR(hit.distance, 10 - 3 - 0.5f - 0.25f, 0.01f);

  auto near_far = OverlapSphere({6, 1, 0}, 1.6f);
  ASSERT_EQ(near_far.size(), 2u);  // Far (reaching y 0.5) and the ball (down to 2.5)
  EXPECT_EQ(OverlapSphere({6, 1, 0}, 1.6f, {LayerBit(5), true}).size(), 1u);
  EXPECT_TRUE(OverlapSphere({20, 0, 0}, 1).empty());
}

TEST_F(BodiesTest, AMeshColliderIsSolidScenery) {
  auto floor = CreateObject("Floor");
  floor->Add<MeshCollider>()->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                      {0, 2, 1, 0, 3, 2, 9, 9, 9});
  floor->set_local_scale({2, 1, 2});
  auto ball = CreateObject("Ball");
  ball->set_position({8, 2, 8});  // over the floor only because of its scale
  ball->Add<SphereCollider>()->set_radius(0.25f);
  Body(ball);
  Steps(120);
  EXPECT_NEAR(ball->position().y, 0.25f, 0.03f);
}

TEST_F(BodiesTest, AConeTwistJointHoldsALimbToItsBody) {
  auto torso = Box("Torso", {0, 5, 0}, {0.4f, 0.6f, 0.3f});
  Body(torso, 3)->set_constraints(kFreezePosition);  // the pelvis: held, free to turn
  auto arm = CreateObject("Arm");
  arm->set_position({0.45f, 5.2f, 0});
  auto cap = arm->Add<CapsuleCollider>();
  cap->set_direction(CapsuleCollider::kX);
  cap->set_radius(0.06f);
  cap->set_height(0.5f);
  Body(arm, 1.25f);
  auto joint = arm->Add<ConeTwistJoint>();
  joint->set_connected_body(torso->Get<Rigidbody>());
  joint->set_anchor({-0.25f, 0, 0});  // the shoulder, in the arm's space
  joint->set_axis({1, 0, 0});
  joint->set_swing_axis({0, 0, 1});
  joint->set_twist_limits(-70, 10);
  joint->set_swing1(50);
  Steps(150);
  EXPECT_NEAR(torso->position().y, 5, 1e-3f);
  // The torso turns as the arm pulls it; the shoulder stays where it was on the torso.
  Vec3 on_arm = arm->TransformPoint({-0.25f, 0, 0});
  Vec3 on_torso = torso->TransformPoint({0.2f, 0.2f, 0});
  EXPECT_LT(glm::distance(on_arm, on_torso), 0.03f) << "the arm hangs from the shoulder";
  EXPECT_LT(arm->position().y, 5.2f) << "and swings down";
  // Without the joint it falls away.
  DestroyNow(Ref<Component>(joint));
  Steps(30);
  EXPECT_LT(arm->position().y, 4);
}

TEST_F(BodiesTest, TheFrameLoopStepsAtTheFixedRateAndNotAtTimeScaleZero) {
  double now = 0;
  time::SetUnscaledSource([&] { return now; });
  RunFrame();
  uint64_t before = StepCount();
  for (int i = 0; i < 10; ++i) {
    now += 0.05;
    RunFrame();
  }
  EXPECT_NEAR(double(StepCount() - before), 25, 1);
  time::SetScale(0);
  before = StepCount();
  for (int i = 0; i < 10; ++i) {
    now += 0.05;
    RunFrame();
  }
  EXPECT_EQ(StepCount(), before);
  time::SetScale(1);
  time::SetUnscaledSource(nullptr);
}

}  // namespace
}  // namespace engine::physics::test
