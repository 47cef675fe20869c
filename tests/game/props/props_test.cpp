// The campus's furniture and vehicles in a small scene with stand-in templates.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/hud/warp.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/props/furniture.h"
#include "game/props/vehicles.h"
#include "game/quests/quest.h"
#include "game/shell/main.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

using engine::Vec3;

// CountNamed finds pieces through their Rigidbody, so a template without this component would
// never be counted.
constexpr const char* kBody = R"({"type": "Rigidbody", "mass": 4})";

class PropsTest : public chara_testing::CharaTest {
 protected:
  // Runs once, before the first test. The type has to be registered under the name the template
  // JSON uses, or the loader could not turn "Rigidbody" into a component.
  static void SetUpTestSuite() {
    CharaTest::SetUpTestSuite();
    // The bodies only, without a world that would drop them.
    engine::RegisterComponentType<engine::Rigidbody>("Rigidbody");
  }
  void SetUp() override {
    CharaTest::SetUp();
    for (const char* t : {"SchoolDesk", "SchoolChair", "TeacherDesk", "SchoolBag_M", "SchoolBag_F",
                          "SuccerBall", "SmallTire", "CardboardBox", "TankSensya"})
      Write(std::string("Prefab/") + t,
            std::string(R"({"name": ")") + t + R"(", "components": [)" + kBody + "]}");
    Main::_GameRoot = engine::CreateObject("GameRoot");
  }
  void TearDown() override {
    Main::_GameRoot = nullptr;
    Player::_t = nullptr;
    CharaTest::TearDown();
  }
  static int CountNamed(std::string_view piece) {
    // Matches part of the owner's name, because the pieces are numbered: "Ball" counts Ball1 and
    // its fellows alike.
    int n = 0;
    for (auto& o : engine::FindComponents<engine::Rigidbody>(true))
      if (o->owner().name().find(piece) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(PropsTest, ClassroomsAreFurnishedByTheirTable) {
  // The expected totals are 92 desks and 104 chairs. Both lists are filled warehouse first, so
  // index 0 is a loose piece and index 20 the first one in a classroom; the checks below depend on
  // that order.
  GameManager::InitSchoolDeskChair();
  // 20 warehouse pairs, 8 rooms of 9 pairs and 12 chairs alone.
  EXPECT_EQ(GameManager::_desksList.size(), 20u + 8 * 9);
  EXPECT_EQ(GameManager::_chairsList.size(), 20u + 8 * 9 + 12);
  EXPECT_EQ(GameManager::_desksList[20]->name(), "SchoolDesk1_1_21");  // the warehouse took 1 to 20
  EXPECT_EQ(GameManager::_chairsList[20]->name(), "SchoolChair1_1_21");
  EXPECT_EQ(CountNamed("Ball"), 20);
  EXPECT_EQ(CountNamed("Tire"), 16);
  EXPECT_EQ(CountNamed("TeacherDesk"), 12);  // none in 3-2
  EXPECT_FALSE(engine::Find("SchoolDeskChair2_1"));
  EXPECT_FALSE(engine::Find("SchoolDeskChair3_5"));
  EXPECT_FALSE(engine::Find("TeacherDesk3_2"));
  // Classroom desks wait frozen for a hit; the warehouse ones lie loose.
  auto classDesk = GameManager::_desksList[20]->Get<engine::Rigidbody>();
  EXPECT_EQ(classDesk->constraints(), engine::kFreezeAll);
  EXPECT_EQ(GameManager::_desksList[0]->Get<engine::Rigidbody>()->constraints(), engine::kFreezeNone);
  // The first row of 1-1 stands 2.1 in front of its room object, which stands 2.75 into the room.
  EXPECT_NEAR(GameManager::_desksList[20]->position().z, 0.65f, 1e-4f);
  // Classroom furniture is on layer 29, whereas the player's own pieces and the cardboard boxes
  // are expected on 31.
  EXPECT_EQ(GameManager::_desksList[20]->layer(), 29);
  // Balls are loose, in the room of 3-3.
  auto ball = engine::Find("Ball1");
  ASSERT_TRUE(ball);
  EXPECT_NEAR(ball->position().z, -2 + 30, 1e-4f);
}

TEST_F(PropsTest, ThePlayersOwnPiecesAreCappedOldestFirst) {
  std::vector<engine::Ref<engine::Object>> added;
  // One more than the limit, so that exactly one piece, the first added, has to go.
  for (int i = 0; i < GameManager::kMaxAddedDeskChairs + 1; ++i) {
    added.push_back(engine::CreateObject("AddedDesk" + std::to_string(i)));
    GameManager::UpdateDeskChairCache(added.back());
  }
  // Destruction takes effect with the frame, so one must pass before looking. The Ref kept in the
  // vector does not hold the object alive; it turns false once the object is gone.
  Frames(1);
  EXPECT_FALSE(added.front());
  EXPECT_TRUE(added[1]);
  EXPECT_EQ(int(GameManager::_addedDeskChairArray.size()), GameManager::kMaxAddedDeskChairs);
  EXPECT_EQ(added[1]->layer(), 31);
}

TEST_F(PropsTest, DoorsAreFoundInOrderAndAMissingOneStopsTheWalk) {
  for (int room = 1; room <= 5; ++room)
    engine::CreateObject(GameManager::FrontDoorName(1, room))->set_position({0, 0, float(room)});
  // Left at the origin, this door would be stored as (-2, 0.3, 0) if the walk reached it. A zero
  // entry therefore proves that the walk stopped at 2-1.
  engine::CreateObject(GameManager::FrontDoorName(2, 2));  // 2-1 is missing
  GameManager::InitAllFloorDoorPos();
  // The array is flat with five rooms to a floor, so room 2-1 is index 5 and 2-2 is index 6. Each
  // stored point is the door moved by (-2, 0.3, 0), here from z 1.
  EXPECT_EQ(GameManager::_allFloorFrontDoorPosArray[0], Vec3(-2, 0.3f, 1));
  EXPECT_EQ(GameManager::_allFloorFrontDoorPosArray[4], Vec3(-2, 0.3f, 5));
  EXPECT_EQ(GameManager::_allFloorFrontDoorPosArray[5], Vec3(0));
  EXPECT_EQ(GameManager::_allFloorFrontDoorPosArray[6], Vec3(0));
  EXPECT_EQ(GameManager::FrontDoorName(3, 4), "F3_Room04_FrontDoor_1");
}

TEST_F(PropsTest, ASunkVehicleComesBackButARiddenOneIsLeftAlone) {
  auto bus = engine::CreateObject("SchoolBus");
  // The height at the time of InitSchoolBus, -1.3, is the parked height that later positions are
  // measured against.
  bus->set_local_position({5, -1.3f, 40});
  GameManager::InitSchoolBus();
  bus->set_local_position({8, -1.8f, 40});  // 0.5 down still counts as parked
  Seconds(1.1);
  EXPECT_FLOAT_EQ(bus->local_position().y, -1.8f);
  // Now 0.7 below the parked height, which is too deep. Only the height is restored, to one above
  // parked, or -0.3; x keeps its 8.
  bus->set_local_position({8, -2, 40});
  Seconds(1);
  EXPECT_FLOAT_EQ(bus->local_position().x, 8);
  EXPECT_FLOAT_EQ(bus->local_position().y, -1.3f + 1);
  Player::_t = engine::CreateObject("Player");
  bus->SetParent(Player::_t, false);
  // This is 1.2 below the parked height, deep enough to be brought back if the bus were not under
  // the player.
  bus->set_local_position({0, -2.5f, 0});
  Seconds(1);
  EXPECT_FLOAT_EQ(bus->local_position().y, -2.5f);
  // Thrown, it hangs under another parent, and falling through the ground it still comes back.
  auto root = engine::CreateObject("GameRoot");
  bus->SetParent(root, false);
  bus->set_position({3, -50, 40});
  Seconds(1);
  EXPECT_FLOAT_EQ(bus->position().y, -1.3f + 1);
}

TEST_F(PropsTest, TheCarDrivesItsLoopAndWaitsWhileCarried) {
  auto car = engine::CreateObject("NormalCar");
  auto body = engine::CreateObject("Body", car);
  auto wheel = engine::CreateObject("Wheel_Left_Back", body);
  for (const char* w : {"Wheel_Left_Font", "Wheel_Right_Back", "Wheel_Right_Front"})
    engine::CreateObject(w, body);
  car->set_position(GameManager::kAICarRoute[0].pos);
  GameManager::InitAICar();
  // The car stands still for its first 5 s. After 4.9 s it has not moved, and at 20 s in total it
  // has driven 15 of the 30 s.
  Seconds(4.9);
  EXPECT_EQ(car->position(), GameManager::kAICarRoute[0].pos);
  Seconds(15.1);  // halfway along the 30 s leg to point 1
  Vec3 half = (GameManager::kAICarRoute[0].pos + GameManager::kAICarRoute[1].pos) * 0.5f;
  EXPECT_NEAR(car->position().x, half.x, 0.1f);
  EXPECT_NEAR(car->euler().y, 270, 0.1f);
  EXPECT_NE(wheel->local_euler(), Vec3(0));
  // Carried, it goes where the player goes; let go, it drives on to the point it was heading for.
  Player::_t = engine::CreateObject("Player");
  car->SetParent(Player::_t);
  Vec3 held = car->position();
  // Longer than the 15 s left on this leg, so a car that kept driving while carried would have
  // moved visibly.
  Seconds(20);
  EXPECT_EQ(car->position(), held);
  car->SetParent({});
  // Waits the full time of point 1's entry, not just the half that was left when the car was
  // picked up.
  Seconds(GameManager::kAICarRoute[1].sec + 0.05);
  EXPECT_NEAR(car->position().x, GameManager::kAICarRoute[1].pos.x, 0.5f);
}

TEST_F(PropsTest, CardboardBoxesAndTanks) {
  GameManager::InitCardboardBox();
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(engine::Find("CardboardBox" + std::to_string(i))) << i;
  EXPECT_EQ(engine::Find("CardboardBox3")->position(), Vec3(-69.27097f, 2.753971f, 128.5769f));
  EXPECT_EQ(engine::Find("CardboardBox1")->layer(), 31);
  // The tank counter is static and may already have been raised by earlier tests, so the names are
  // checked relative to its current value.
  int before = GameManager::_tankCount;
  auto a = GameManager::AddTank(1, 2, 3);
  auto b = GameManager::AddTank(4, 5, 6);
  EXPECT_EQ(a->name(), "TankSensya" + std::to_string(before + 1));
  EXPECT_EQ(b->name(), "TankSensya" + std::to_string(before + 2));
  EXPECT_EQ(b->position(), Vec3(4, 5, 6));
  // Only the campus's own tank waits for its rental; a placed one offers its touch menu.
  EXPECT_NE(b->tag(), "NotFusion");
}

TEST(RoofJump, OnlyAJumpOnTheScooterWithoutAWarpCounts) {
  struct Step {
    bool onRoof, onScooter;
    int warps;
    bool records;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"rides off the roof", {{true, true, 0, false}, {false, true, 0, true}}},
      {"warps off the roof", {{true, true, 0, false}, {false, true, 1, false}}},
      {"walks off the roof, then boards",
       {{true, false, 0, false}, {false, false, 0, false}, {false, true, 0, false}}},
      {"boards on the roof after a warp",
       {{true, false, 3, false}, {true, true, 3, false}, {false, true, 3, true}}},
  };
  for (const auto& c : cases) {
    // Both variables are passed by reference and carry memory from step to step. Leaving the roof
    // on the scooter and boarding below it pass the same arguments (false, true, 0), yet only the
    // first records. What matters about warps is a change since the roof: 0 to 1 cancels the jump,
    // while a steady 3 does not. They restart with each case.
    bool was = false;
    int seen = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      EXPECT_EQ(GameManager::CheckRoofJump(s.onRoof, s.onScooter, s.warps, was, seen), s.records)
          << c.what << " step " << i;
    }
  }
  // Being on the roof takes both height and place: 7.5 is high enough and 7 is not, while x = 4
  // lies outside even at height 8.
  EXPECT_TRUE(GameManager::IsOnSchoolRoof({0, 7.5f, 40}));
  EXPECT_FALSE(GameManager::IsOnSchoolRoof({0, 7, 40}));
  EXPECT_FALSE(GameManager::IsOnSchoolRoof({4, 8, 40}));
}

}  // namespace
