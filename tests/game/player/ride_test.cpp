// Riding: the look-up tables alone, then whole boardings in a small scene with a stand-in player.
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/player/fusion_placement.h"
#include "game/player/ride_tables.h"
#include "game/quests/quest.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::Vec3;
using ride::Kind;

// KindOf is fed both a prefab path and a flag. The chicken row comes before chick because its name
// contains the shorter one, so a plain substring search for "chick" would pick the wrong kind. The
// hippo row is the one case with the flag raised, and pig shows that an animal without a ride of
// its own yields Kind::None instead of an error.
TEST(RideTables, PartnerKindsByName) {
  struct Case {
    const char* name;
    bool hipo;
    Kind kind;
  } cases[] = {
      {"Animal/Prefabs/chicken", false, Kind::Chicken},  // not taken for a chick
      {"Animal/Prefabs/chick", false, Kind::Chick},
      {"Animal/Prefabs/box_turtle", false, Kind::BoxTurtle},
      {"Animal/Prefabs/comodo_dragon", false, Kind::ComodoDragon},
      {"Animal/Prefabs/cape_buffalo", false, Kind::CapeBuffalo},
      {"Animal/Prefabs/tucano_bird", false, Kind::Toucan},
      {"Animal/Prefabs/hippo_like", true, Kind::Hippo},
      {"Animal/Prefabs/pig", false, Kind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(ride::KindOf(c.name, c.hipo), c.kind) << c.name;
  EXPECT_TRUE(ride::IsBigAnimal(Kind::IndianElephant));
  EXPECT_FALSE(ride::IsBigAnimal(Kind::Tiger));  // fast and strong, but carried only when its box is big
}

TEST(RideTables, AnimalRideHeights) {
  // FindAnimalRide returns a pointer that is null for a kind without a row, as Wolf shows at the
  // end. Dereferencing it here relies on Horse, Rhinoceros and Tiger having rows.
  auto horse = *ride::FindAnimalRide(Kind::Horse);
  // The last argument stands in for a random roll, which keeps the outcome repeatable: 0.49 still
  // raises the horse's rider to 0.45, while 0.5 is already past the limit.
  EXPECT_EQ(ride::AnimalRideHeights(horse, true, false, 0.49f).model, 0.45f);
  EXPECT_FALSE(ride::AnimalRideHeights(horse, true, false, 0.5f).model);  // raised half the time only
  EXPECT_EQ(horse.kasoku, 1.3f);                                          // faster either way
  auto rhino = *ride::FindAnimalRide(Kind::Rhinoceros);
  // The two flags select different heights for the rhinoceros: the first lowers the partner to
  // -0.5, the second raises the model to 1.6, and with neither raised there is no model height.
  EXPECT_EQ(ride::AnimalRideHeights(rhino, true, false, 0).partner, -0.5f);
  EXPECT_EQ(ride::AnimalRideHeights(rhino, false, true, 0).model, 1.6f);
  EXPECT_FALSE(ride::AnimalRideHeights(rhino, false, false, 0).model);
  EXPECT_TRUE(ride::AnimalRideHeights(*ride::FindAnimalRide(Kind::Tiger), true, false, 0).partnerAtZero);
  EXPECT_EQ(ride::FindAnimalRide(Kind::Wolf), nullptr);
}

TEST(RideTables, SizeClassesAndHeadCarry) {
  struct Case {
    bool Chara::*flag;
    fusion_placement::SizeClass size;
  } cases[] = {
      {&Chara::_isChick, fusion_placement::SizeClass::kVerySmall},
      {&Chara::_isTucano, fusion_placement::SizeClass::kSmall},
      {&Chara::_isWolf, fusion_placement::SizeClass::kMiddle},
      {&Chara::_isPanda, fusion_placement::SizeClass::kLarge},
      {&Chara::_isCamel, fusion_placement::SizeClass::kVeryLarge},
      {&Chara::_isHuman, fusion_placement::SizeClass::kNone},
  };
  for (const auto& c : cases) {
    // A fresh Chara for each row keeps flags from piling up, so the class found comes from the
    // single flag raised through the member pointer.
    Chara ch;
    ch.*c.flag = true;
    EXPECT_EQ(fusion_placement::ClassOf(ch), c.size);
  }
  // Neither a prefix nor a substring test alone explains these names: Ball3 passes with its
  // number, findBigChair passes, yet SchoolBag_Mx fails although it starts with the accepted
  // SchoolBag_M.
  for (const char* n : {"SchoolDesk1_1_3", "TeacherDesk2_2", "SchoolBag_M", "Ball3", "findBigChair"})
    EXPECT_TRUE(ride::IsHeadCarried(n)) << n;
  for (const char* n : {"SchoolBag_Mx", "Tire1", "Helicopter"}) EXPECT_FALSE(ride::IsHeadCarried(n)) << n;
}

// A player root with its box, controller and body, the avatar under it and the camera under the pivot.
class RideTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Avatar and camera pivot are siblings under the root. Raising the avatar into a seat
    // therefore leaves the camera where it is, while moving the root carries both along.
    auto root = engine::CreateObject("Player");
    player_ = root->Add<Player>();
    auto& pl = *player_;
    pl._BoxCollider = root->Add<engine::BoxCollider>();
    pl._BoxCollider->set_size(pl._Collider_size);
    pl._BoxCollider->set_center(pl._Collider_center);
    pl._charactorController = root->Add<engine::CharacterController>();
    root->Add<engine::Rigidbody>();
    Player::_this = player_;
    Player::_t = Player::_player = root;
    Player::_Collider = pl._BoxCollider;
    Player::_fbx = engine::CreateObject("Avatar", root);
    auto pivot = engine::CreateObject("Camera Pivot", root);
    Com::_camera = engine::CreateObject("Main Camera", pivot)->Add<engine::Camera>();
    Player::_cameraPos_defo = {0.6f, 0.8f, -2.5f};
    Player::_cameraRot_defo = {10, 0, 0};
    Player::_fbxName = "f02_blazer_000_l";
    Player::_getItem = Player::_preGetItem = {};
    // The speed factor is static and outlives a test. The tank test leaves it at 3, so it has to
    // go back to 1 here before another test can expect the walking speed.
    Player::_kasoku = 1;
    Player::_atk = Player::_BASE_ATK;
    pl._isHuman = true;
  }
  void TearDown() override {
    // These statics would otherwise still refer to this scene's objects in the next test, so they
    // are dropped before the base fixture tears down.
    Player::_this = nullptr;
    Player::_t = Player::_player = Player::_fbx = Player::_getItem = {};
    Player::_Collider = nullptr;
    Com::_camera = nullptr;
    ShellTest::TearDown();
  }

  // What the shared fusion steps leave: the flags raised by the name, the partner under the avatar.
  engine::Ref<engine::Object> Board(const std::string& name) {
    auto& pl = *player_;
    auto p = engine::CreateObject(name);
    p->SetParent(Player::_fbx);
    // The flags are or-ed in and stay up across calls, so boarding PatoCar and then Helicopter
    // leaves the player being both. Tests that need a single ride call ClearRide between
    // boardings.
    pl._isHeri |= name == "Helicopter";
    pl._isPatoCar |= name == "PatoCar";
    pl._isBus |= name == "SchoolBus";
    pl._isNormalCar |= name.find("NormalCar") != std::string::npos;
    pl._isAmbulance |= name == "Ambulance";
    // A tank is left out of the car flag on purpose of the scene: RideFusion has to raise _isCar
    // for it by itself, which the tank test checks.
    pl._isCar |= pl._isPatoCar || pl._isNormalCar || pl._isBus || name == "Ambulance";
    pl._isTank |= name.find("TankSensya") != std::string::npos;
    pl._isCardboardBox |= name.find("CardboardBox") != std::string::npos;
    pl._rideList.push_back(p);
    Player::FusionPartner f;
    f.p = p;
    f.name = name;
    f.isGentuki = name == "Gentuki";
    // RideFusion comes last because the flags, the ride list and the parenting have to be in place
    // when it runs.
    Player::RideFusion(f);
    return p;
  }
  void ClearRide() {
    // Clears what Board accumulates, but not the partners still hanging under the avatar nor the
    // speed factor.
    auto& pl = *player_;
    pl._isHeri = pl._isPatoCar = pl._isBus = pl._isNormalCar = pl._isCar = pl._isAmbulance = pl._isTank =
        pl._isCardboardBox = pl._isBike = false;
    pl._rideList.clear();
  }
  // Height of the avatar over the player root. A partner's local height is measured from the
  // avatar, so for the bus 0.9 and -0.95 add up to 0.05 below the root.
  static float ModelY() { return Player::_fbx->local_position().y; }
  static int Count(const char* label) { return Quest::LoadQuestDataCount(label); }

  engine::Ref<Player> player_;
};

TEST_F(RideTest, EachVehiclePlacesTheRiderAndCountsItsRide) {
  struct Case {
    const char* name;
    bool hippo;
    float model, partner;
    const char* label;
  } cases[] = {
      {"SchoolBus", false, 0.9f, -0.95f, "rideSchoolBus"},
      {"SchoolBus", true, 1.2f, -0.95f, "rideSchoolBus"},
      {"PatoCar", false, 1.4f, -1.3f, "ridePatoCar"},
      {"Ambulance", true, 1.6f, -0.13f, "rideAmbulance"},
      {"NormalCar", false, 0.9f, -0.95f, "rideNormalCar"},
      {"TankSensya", false, 1.6f, -1.6f, "ride"},
      {"Gentuki", false, 0.2f, -0.2f, "ride"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.hippo ? " by a hippo" : ""));
    ClearRide();
    player_->_isHuman = !c.hippo;
    player_->_isHipo = c.hippo;
    // SchoolBus is boarded twice in this table, so the count is compared with its value just
    // before boarding and not with a fixed number.
    int before = Count(c.label);
    auto p = Board(c.name);
    EXPECT_FLOAT_EQ(ModelY(), c.model);
    EXPECT_FLOAT_EQ(p->local_position().y, c.partner);
    // The label "ride" marks the rows whose quest count is not checked here, the tank and Gentuki.
    if (std::string(c.label) != "ride") {
      EXPECT_EQ(Count(c.label), before + 1);
    }
    EXPECT_EQ(Player::_getItem, p);
    EXPECT_FALSE(Player::_preGetItem);
  }
  EXPECT_TRUE(player_->_isBike);  // the last one was the scooter
}

TEST_F(RideTest, TheTankNeedsNoCarFlagButSetsIt) {
  Board("TankSensya");
  EXPECT_TRUE(player_->_isCar);
  EXPECT_EQ(Player::_kasoku, 1);  // the speed of a car comes with the next fusion
  // A desk raises no vehicle flag in Board. The speed of 3 and the seat height of 1.6 therefore
  // come from the flags the tank left behind.
  Board("SchoolDesk1_1_3");
  EXPECT_EQ(Player::_kasoku, 3);
  EXPECT_FLOAT_EQ(ModelY(), 1.6f);  // still sitting high in the tank
}

TEST_F(RideTest, TwoVehiclesTogetherAreAQuestOfTheirOwn) {
  Board("PatoCar");
  EXPECT_EQ(Count("fusion_patocar_heri"), 0);
  Board("Helicopter");
  EXPECT_EQ(Count("fusion_patocar_heri"), 1);
  EXPECT_EQ(Count("fusion_tank_heri"), 0);
  EXPECT_EQ(Count("gattai_heri"), 0);  // already a car: the car's label is kept
  EXPECT_EQ(Count("rideHelicopter"), 0);
}

TEST_F(RideTest, TheHelicopterLiftsOffThenLandsThePlayerWhereItGot) {
  auto p = Board("Helicopter");
  EXPECT_EQ(Count("gattai_heri"), 1);
  EXPECT_EQ(Count("rideHelicopter"), 1);
  EXPECT_NEAR(p->local_position().z, 1.610048f, 1e-5f);
  EXPECT_FLOAT_EQ(Com::_gameCameraNear, 0.01f);
  EXPECT_FALSE(Player::_player->Get<engine::Rigidbody>()->use_gravity());
  // Total time matters here: at 0.4 s the root is still on the ground, and at 3.4 s it has reached
  // a height of 4.
  Seconds(0.4);
  EXPECT_NEAR(Player::_t->position().y, 0, 1e-4f);  // it waits a moment before rising
  Seconds(3);
  EXPECT_NEAR(Player::_t->position().y, 4, 1e-3f);
  // The camera ends on the helicopter's view.
  auto cam = Com::_camera->object()->local_position();
  // The local position is compared because the pivot has risen with the root, which would shift a
  // world position.
  EXPECT_NEAR(cam.z, -6.93f, 1e-3f);
}

TEST_F(RideTest, InTheCardboardBoxTheAvatarHidesAndTheWorldCalmsDown) {
  // Switched on first, so that finding it off after boarding proves the box did it.
  GameManager::_isYandereMode = true;
  auto p = Board("CardboardBox2");
  EXPECT_EQ(Count("fusionCardboardBox"), 1);
  EXPECT_FALSE(GameManager::_isYandereMode);
  EXPECT_FLOAT_EQ(ModelY(), 0.93f);
  EXPECT_EQ(p->local_position(), Vec3(0));
  EXPECT_TRUE(p->active_self());
  Seconds(0.5);
  EXPECT_NEAR(Com::_camera->object()->local_euler().x, 17, 1e-2f);
}

TEST_F(RideTest, ADrivenCarsWheelsAreFoundUnderItsBodyAndTurn) {
  // Built by hand because Board creates a bare object, and the wheels must exist before RideFusion
  // looks for them. They sit two levels below the car, and their names must match the lookup
  // exactly, "Font" included.
  auto car = engine::CreateObject("NormalCar");
  auto body = engine::CreateObject("Body", car);
  for (const char* w : {"Wheel_Left_Back", "Wheel_Left_Font", "Wheel_Right_Back", "Wheel_Right_Front"})
    engine::CreateObject(w, body);
  player_->_isNormalCar = player_->_isCar = true;
  Player::FusionPartner f;
  car->SetParent(Player::_fbx);
  f.p = car;
  f.name = "NormalCar";
  Player::RideFusion(f);
  // An assertion that stops the test, since the next lines dereference the wheels.
  ASSERT_TRUE(player_->_Wheel_Right_Front);
  EXPECT_EQ(player_->_Wheel_Right_Front->parent(), body);
  player_->TurnRideWheels();
  EXPECT_NEAR(player_->_Wheel_Left_Back->local_euler().x, 10, 1e-3f);
}

// Riding a toucan flies as a toucan avatar does: each jump climbs faster than the last, where on
// foot every jump launches the same.
TEST_F(RideTest, RidingAToucanFliesSoEachJumpClimbsFaster) {
  auto bird = engine::CreateObject("tucano_bird");
  auto npc = bird->Add<NPC>();
  npc->_isTucano = true;
  Player::_rideNPC = npc;
  // Starting from 0 makes the build-up visible: two jumps on the bird leave 2.
  player_->_jumpSpeed = 0;
  Player::Jump(false);
  Player::Jump(false);
  EXPECT_FLOAT_EQ(player_->_jumpSpeed, 2);
  // TearDown does not clear _rideNPC, so this both ends the flight and keeps the pointer from
  // reaching a later test.
  Player::_rideNPC = nullptr;
  Player::Jump(false);
  EXPECT_FLOAT_EQ(player_->_jumpSpeed, 3);
}

}  // namespace
