// Contact begins and ends: one of each a pair, both sides, relays after the object's own components,
// steady through flicker, and safe when a handler destroys its own object.
#include "tests/engine/physics/fixture.h"

namespace engine::physics::test {
namespace {

using ContactsTest = PhysicsTest;

Ref<Object> Crate(std::string name, Vec3 pos) {
  auto o = PhysicsTest::Box(std::move(name), pos, Vec3(1));
  PhysicsTest::Body(o);
  return o;
}

Ref<Object> FrozenPillar() {
  auto pillar = PhysicsTest::Box("Pillar", {1, 1, 0}, {1, 2, 1});
  PhysicsTest::Body(pillar)->set_constraints(kFreezeAll);
  return pillar;
}

TEST_F(ContactsTest, StandingAgainstAFrozenBodyGivesOneBeginAndWalkingOffOneEnd) {
  Ground();
  auto pillar = FrozenPillar();
  std::vector<std::string> log;
  auto player = Player({-0.5f, 0, 0});
  auto own = player->Add<Counter>(&log, "player");
  auto watcher = CreateObject("Watcher");
  auto relay = watcher->Add<Counter>(&log, "relay");
  AddContactRelay(player, relay);
  auto seen_by_pillar = pillar->Add<Counter>();

  Walk(player, {1, -2, 0}, 10);  // into the pillar, and on pressing against it
  EXPECT_EQ(own->begins["Pillar"], 1);
  EXPECT_EQ(own->ends["Pillar"], 0);
  EXPECT_EQ(seen_by_pillar->begins["Player"], 1);
  EXPECT_EQ(own->last.own_collider->owner().name(), "Player");
  EXPECT_LT(player->position().x, 0.5f - 0.1f + 0.01f) << "the controller stops at the pillar";

  Walk(player, {-1, -2, 0}, 1);
  EXPECT_EQ(own->begins["Pillar"], 1);
  EXPECT_EQ(own->ends["Pillar"], 1);
  EXPECT_EQ(seen_by_pillar->ends["Player"], 1);
  EXPECT_EQ(relay->begins["Pillar"], 1);
  EXPECT_EQ(relay->ends["Pillar"], 1);
  // The pusher reports the scenery it passes through too, but not the floor it hovers over.
  EXPECT_EQ(own->begins.count("Ground"), 0u);
  // The object's own component hears each event before the relay does.
  auto first_begin = std::find(log.begin(), log.end(), "player begin Pillar");
  auto relay_begin = std::find(log.begin(), log.end(), "relay begin Pillar");
  EXPECT_LT(first_begin, relay_begin);
}

TEST_F(ContactsTest, ThePlayersBoxPushesLooseThings) {
  Ground();
  auto crate = Box("Crate", {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  Body(crate, 1);
  auto player = Player({0, 0, 0});
  auto own = player->Add<Counter>();
  Walk(player, {1.5f, -2, 0}, 2);
  EXPECT_GT(crate->position().x, 1.5f);
  EXPECT_EQ(own->begins["Crate"], 1);
}

TEST_F(ContactsTest, FlickerKeepsOnePairUntilApartForSeveralSteps) {
  auto wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
  auto seen = wall->Add<Counter>();
  auto pusher = Box("Pusher", {0.8f, 0, 0}, {1, 1, 1});
  auto rb = Body(pusher);
  rb->set_kinematic(true);
  rb->set_reports_all_contacts(true);
  for (int i = 0; i < 20; ++i) {  // in and out of touch every step
    pusher->set_position({i % 2 ? 0.8f : 1.2f, 0, 0});
    Steps(1);
  }
  EXPECT_EQ(seen->begins["Pusher"], 1);
  EXPECT_EQ(seen->ends["Pusher"], 0);
  pusher->set_position({3, 0, 0});
  Steps(kEndAfterApartSteps);
  EXPECT_EQ(seen->ends["Pusher"], 1);
  EXPECT_EQ(TouchingPairCount(), 0u);
}

// Standing at a machine (scenery, no body), the player's box keeps its one pair whatever it does
// there short of leaving: a begin that repeated would reopen the machine's menu.
TEST_F(ContactsTest, ThePlayersBoxKeepsItsPairWhileItRestsOrChangesSize) {
  struct Case {
    const char* what;
    float scale_per_step;  // applied for kResizeSteps, as a drink's tween does
  };
  constexpr int kResizeSteps = 25;
  for (Case c : {Case{"stands still", 1}, Case{"grows", 1.016f}, Case{"shrinks", 0.989f}}) {
    SCOPED_TRACE(c.what);
    Ground();
    auto machine = Box("Machine", {1, 1, 0}, {1, 2, 1});
    auto seen = machine->Add<Counter>();
    auto player = Player({-0.5f, 0, 0});
    auto own = player->Add<Counter>();
    Walk(player, {1, -2, 0}, 1);
    ASSERT_EQ(own->begins["Machine"], 1);
    for (int i = 0; i < kResizeSteps; ++i) {
      player->set_local_scale(player->local_scale() * c.scale_per_step);
      Steps(1);
    }
    Steps(kEndAfterApartSteps * 4);
    EXPECT_EQ(own->begins["Machine"], 1);
    EXPECT_EQ(own->ends["Machine"], 0);
    EXPECT_EQ(seen->begins["Player"], 1);
    EXPECT_EQ(seen->ends["Player"], 0);
    Walk(player, {-3, -2, 0}, 1);
    EXPECT_EQ(own->ends["Machine"], 1) << "walking off still ends it";
    DestroyAllObjects();
    Steps(1);
  }
}

// Destroys its own object from inside the contact handler.
class SelfDestruct : public Component {
 public:
  void OnContactBegin(const Contact&) override { DestroyNow(object()); }
};

TEST_F(ContactsTest, AHandlerThatDestroysItsOwnObjectIsClean) {
  std::vector<std::string> log;
  auto ground = Ground();
  ground->Add<Counter>(&log, "ground");
  auto box = Box("Crate", {0, 0.6f, 0}, {1, 1, 1});
  Body(box);
  box->Add<SelfDestruct>();
  box->Add<Counter>(&log, "crate");  // after the destroyer: must not be called on a dead object
  for (int i = 0; i < 60 && box; ++i) Steps(1);
  EXPECT_FALSE(box);
  FlushDestroyed();
  Steps(5);
  // The ground hears the pair whole or not at all, depending on which side was told first.
  auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
  EXPECT_EQ(count("ground begin Crate"), count("ground end (gone)"));
  EXPECT_EQ(count("ground begin Crate") + count("ground begin (gone)"), count("ground end (gone)"));
  for (auto& line : log) EXPECT_EQ(line.rfind("crate", 0), std::string::npos) << line;
  EXPECT_EQ(TouchingPairCount(), 0u);
}

TEST_F(ContactsTest, TriggersReportWithoutPushing) {
  auto zone = Box("Zone", {0, 2, 0}, {2, 1, 2});
  zone->Get<BoxCollider>()->set_trigger(true);
  auto seen = zone->Add<Counter>();
  auto ball = CreateObject("Ball");
  ball->set_position({0, 4, 0});
  ball->Add<SphereCollider>()->set_radius(0.2f);
  Body(ball);
  Steps(100);  // two seconds of falling: straight through
  EXPECT_LT(ball->position().y, 0);
  EXPECT_EQ(seen->begins["Ball"], 1);
  EXPECT_EQ(seen->ends["Ball"], 1);
  EXPECT_TRUE(seen->last.trigger);
}

TEST_F(ContactsTest, ATriggerOnASolidBodySensesWithoutHoldingItUp) {
  Ground();
  auto npc = Box("Npc", {0, 2, 0}, {1, 1, 1});
  Body(npc);
  auto sense = CreateObject("Sense", npc);
  auto sphere = sense->Add<SphereCollider>();
  sphere->set_radius(2);
  sphere->set_trigger(true);
  auto seen = sense->Add<Counter>();
  auto crate = Crate("Crate", {1.8f, 0.5f, 0});
  Steps(100);
  EXPECT_NEAR(npc->position().y, 0.5f, 0.02f) << "it stands on its box, not on its trigger";
  EXPECT_NEAR(crate->position().x, 1.8f, 0.01f) << "the trigger pushes nothing";
  EXPECT_EQ(seen->begins["Crate"], 1);
  EXPECT_TRUE(seen->last.trigger);
}

TEST_F(ContactsTest, LayersThatDoNotCollidePassThroughEachOther) {
  SetLayersCollide(28, 0, false);
  auto ground = Ground();
  auto seen = ground->Add<Counter>();
  auto ghost = Box("Ghost", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  ghost->set_layer(28);
  Body(ghost);
  Steps(60);
  EXPECT_LT(ghost->position().y, -1);
  EXPECT_EQ(seen->begins.count("Ghost"), 0u);
}

}  // namespace
}  // namespace engine::physics::test
