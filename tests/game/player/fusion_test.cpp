// Fusion, throwing, looks, sizes and formations: the tables as cases, and a small scene of a player
// with desks and a student for what the verb does to the carried list.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/fusion_placement.h"
#include "game/player/fusion_quests.h"
#include "game/player/player.h"
#include "game/player/player_fusion.h"
#include "game/player/player_resize.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using fusion_placement::SizeClass;
using V = engine::Vec3;

// ---- Placement tables

struct Avatar : Chara {};

TEST(FusionPlacement, RowsPickedByClassNameAndSpecies) {
  struct Case {
    const char* what;
    bool Chara::*species;
    const char* partner;
    fusion_placement::PartnerKind kind;
    bool matches;
    std::optional<float> model, partner_h, rotX;
    std::optional<V> camera;
  } cases[] = {
      {"chick on a chicken: the small group", &Chara::_isChick, "chicken", {}, true, {}, 0.19f, 10, {}},
      {"bear carries a boar on top", &Chara::_isBear, "wild_boar", {}, true, 0, 1.38f, 12, V{0, 1, -2.74f}},
      {"tiger has no wolf row", &Chara::_isTiger, "wolf", {}, false, {}, {}, {}, {}},
      {"hippo on a hippo", &Chara::_isHipo, "hipo", {}, true, 1.2f, -1.2f, 0.78f, V{0, 0.9f, -4}},
      {"hippo on a bear keeps the camera", &Chara::_isHipo, "bear", {}, true, 1.2f, -1.2f, {}, {}},
      {"elephant on a rhino",
       &Chara::_isElephant,
       "rhinoceros",
       {},
       true,
       1.28f,
       -1.28f,
       4.2f,
       V{0, 0.77f, -4.25f}},
      {"crocodile on a goat", &Chara::_isWani, "goat", {}, true, 0.9f, -0.9f, 10, {}},
      {"pig on a goat", &Chara::_isPig, "goat", {}, true, 0.7f, -0.7f, 10, {}},
      {"nothing listed", &Chara::_isBear, "SchoolDesk", {}, false, {}, {}, {}, {}},
      {"toucan with a student",
       &Chara::_isTucano,
       "f02_blazer",
       {true, true, false},
       true,
       0.768f,
       -0.762f,
       {},
       {}},
      {"large class, a student passenger",
       &Chara::_isHorse,
       "f02_blazer",
       {true, true, true},
       true,
       0,
       0.4f,
       {},
       V{0, 0.52f, -2.57f}},
  };
  for (const auto& c : cases) {
    Avatar player;
    player.*c.species = true;
    const auto* row = fusion_placement::Find(fusion_placement::ClassOf(player), c.partner, player, c.kind);
    ASSERT_EQ(row != nullptr, c.matches) << c.what;
    if (!row) continue;
    auto heightOr = [&](const std::optional<fusion_placement::Height>& h) {
      return h ? std::optional<float>(h->Of(player._kataY)) : std::nullopt;
    };
    EXPECT_EQ(heightOr(row->model), c.model) << c.what;
    EXPECT_EQ(heightOr(row->partner), c.partner_h) << c.what;
    EXPECT_EQ(row->cameraRot ? std::optional<float>(row->cameraRot->x) : std::nullopt, c.rotX) << c.what;
    EXPECT_EQ(row->cameraPos, c.camera) << c.what;
  }
}

TEST(FusionPlacement, SmallAnimalsSitOnTheShoulders) {
  Avatar racoon;
  racoon._isRacoon = true;
  racoon._kataY = 0.4f;
  // Any character on a racoon sits on its shoulders; a rabbit object uses the small group's row.
  const auto* onChara = fusion_placement::Find(SizeClass::kSmall, "bear", racoon, {true, false, false});
  ASSERT_TRUE(onChara);
  EXPECT_FLOAT_EQ(onChara->partner->Of(racoon._kataY), 0.4f);
  EXPECT_FALSE(onChara->model);
  Avatar goat;
  goat._isGoat = true;
  goat._kataY = 0.7f;
  const auto* rabbit = fusion_placement::Find(SizeClass::kMiddle, "rabbit", goat, {});
  ASSERT_TRUE(rabbit);
  EXPECT_FLOAT_EQ(rabbit->partner->Of(goat._kataY), 0.8f);
  EXPECT_EQ(fusion_placement::ClassOf(Avatar{}), SizeClass::kNone);
}

// ---- Collection quests

TEST(FusionQuests, CountedOverEverythingCarried) {
  Avatar rabbit, police;
  rabbit._isRabbit = true;
  police._isPolice = true;
  using Names = std::vector<std::string>;
  using Charas = std::vector<const Chara*>;
  struct Case {
    const char* what;
    Names names;
    Charas charas;
    Names labels;
  } cases[] = {
      {"five chairs", Names(5, "SchoolChair"), {}, {"Fusion5Chairs"}},
      {"five rabbits win over five chairs", Names(5, "SchoolChair"), Charas(5, &rabbit), {"fusion_5rabbits"}},
      {"six balls earn both", Names(6, "SuccerBall"), {}, {"Fusion2Balls", "Fusion6Balls"}},
      {"a cardboard box is no ball", {"CardboardBox_ball", "BasketBall"}, {}, {}},
      {"two police officers and four desks",
       Names(4, "SchoolDesk_3"),
       Charas(2, &police),
       {"Fusion_2_polices"}},
      {"three teacher's desks", Names(3, "TeacherDesk"), {}, {"Fusion3TearchersDesks"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fusion_quests::CollectionLabels(c.names, c.charas), c.labels) << c.what;
}

// ---- Aim, sizes and formations

TEST(Throwing, AimRisesOnlyWhenTheCameraLooksUp) {
  struct Case {
    float pitch, up;
  } cases[] = {{0, -0.01f}, {360, -0.01f}, {20, -0.01f}, {350, 0.3f}, {330, 0.9f}};
  for (const auto& c : cases) EXPECT_NEAR(player_fusion::AimUp(c.pitch), c.up, 1e-4f) << c.pitch;
}

TEST(Sizes, GrowAndShrinkMoveThingsBetweenLayers) {
  using player_resize::LayerAfterGrow;
  using player_resize::LayerAfterShrink;
  EXPECT_FLOAT_EQ(player_resize::Grown(V(4.8f)).x, 5.05f);
  EXPECT_EQ(LayerAfterGrow(5.05f), 30);
  EXPECT_EQ(LayerAfterGrow(0.75f), std::nullopt);
  EXPECT_EQ(LayerAfterGrow(1.25f), 31);
  EXPECT_EQ(LayerAfterShrink(0.25f * 0.75f), 29);
  EXPECT_EQ(LayerAfterShrink(0.3f * 0.75f), 31);
  EXPECT_EQ(LayerAfterShrink(6), std::nullopt);
}

TEST(Sizes, MenuOffersOnlyTheWayBackAtTheLimits) {
  V s(1);
  for (int i = 0; i < 17; ++i) s = player_resize::Shrunk(s);
  auto tiny = player_resize::BuildSizeMenu(s.x, false, false);
  EXPECT_EQ(tiny.labels, std::vector<std::string>{"大きく"});
  EXPECT_EQ(tiny.largeIndex, 0);
  s = V(1);
  for (int i = 0; i < 197; ++i) s = player_resize::Grown(s);
  auto huge = player_resize::BuildSizeMenu(s.x, true, true);
  EXPECT_EQ(huge.labels, (std::vector<std::string>{"变小", "投掷"}));
  EXPECT_EQ(huge.largeIndex, 1);  // no bigger button: index 0 shrinks
  EXPECT_EQ(huge.throwIndex, 1);
  EXPECT_EQ(player_resize::BuildSizeMenu(1, false, false).throwIndex, -1);
}

TEST(Formations, LayOutAroundTheAvatar) {
  const V p{10, 0, 20};
  const std::vector<V> sizes = {{1, 1, 1}, {1, 2, 1}, {2, 1, 0.5f}, {1, 1, 1}};
  auto side = player_resize::Layout(player_resize::kSide, p, sizes);
  EXPECT_EQ(side[0], (V{9.4f, 0, 20}));  // left, one step of its own width
  EXPECT_EQ(side[1], (V{10.6f, 0, 20}));
  EXPECT_EQ(side[2], (V{7.6f, 0, 20}));  // left again, two steps of 1.2
  EXPECT_EQ(side[3], (V{11.2f, 0, 20}));
  auto up = player_resize::Layout(player_resize::kVertical, p, sizes);
  EXPECT_NEAR(up[1].y, 1.8f, 1e-5f);  // 0.6 of the first plus 0.6 of the second's height
  EXPECT_NEAR(up[1].z, 19.88f, 1e-5f);
  auto back = player_resize::Layout(player_resize::kBack, p, sizes);
  EXPECT_NEAR(back[2].z, 20 - 1.5f, 1e-5f);
  for (const V& v : player_resize::Layout(player_resize::kCentre, p, sizes)) EXPECT_EQ(v, p);
  EXPECT_EQ(player_resize::FormationNotice(1, true), "Formation 2/4 side");
  EXPECT_EQ(player_resize::FormationNotice(3, false), "フォーメーション 4/4 センター");
}

// ---- A player with things to carry

class FusionTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Main::_GameRoot = engine::CreateObject("GameRoot");
    auto gm = engine::CreateObject("Manager", Main::_GameRoot);
    GameManager::_this = gm->Add<GameManager::Component>();
    GameManager::_this->_BtnFormation = engine::CreateObject("BtnFormation");
    GameManager::_this->_BtnFormation->SetActive(false);
    auto root = engine::CreateObject("Player", Main::_GameRoot);
    Player::_this = root->Add<Player>();
    Player::_t = Player::_m = Player::_player = root;
    Player::_fbx = engine::CreateObject("Avatar", root);
    Player::_hp = 4;
    Player::_preGetItem = Player::_getItem = Player::_throwItem = nullptr;
    Player::_rideNPC = nullptr;
  }
  void TearDown() override {
    Player::_this = nullptr;
    Player::_preGetItem = Player::_getItem = Player::_throwItem = nullptr;
    GameManager::_this = nullptr;
    GameManager::_allNPCMap.clear();
    ShellTest::TearDown();
  }

  static engine::Ref<engine::Object> Thing(const std::string& name, const std::string& shader = "toon") {
    auto m = engine::CreateObject(name, Main::_GameRoot);
    m->Add<engine::BoxCollider>();
    m->Add<engine::Rigidbody>();
    auto r = m->Add<engine::render::MeshRenderer>();
    r->materials.push_back({});
    r->materials[0].name = "body";
    r->materials[0].shader = shader;
    return m;
  }
  static const std::string& Shader(const engine::Ref<engine::Object>& m) {
    return m->Get<engine::render::MeshRenderer>()->materials[0].shader;
  }
  static void Fuse(engine::Ref<engine::Object> m) {
    Player::_preGetItem = m;
    Player::GetAndThrow(false);
  }
  static std::vector<engine::Ref<engine::Object>>& Carried() { return Player::_this->_rideList; }
  bool FormationShown() const { return GameManager::_this->_BtnFormation->active_self(); }
};

TEST_F(FusionTest, EachThingGetsItsOwnLookBack) {
  auto desk = Thing("SchoolDesk", "toon");
  auto ball = Thing("SuccerBall", "unlit");
  Player::setShader_silhouette(desk, false, true, false, false);
  Fuse(desk);
  EXPECT_EQ(Shader(desk), engine::render::shader::kSilhouette);
  // A second candidate highlighted and dropped again gets its own shader, not the desk's.
  Player::setShader_silhouette(ball, false, true, false, false);
  EXPECT_EQ(Shader(ball), engine::render::shader::kHighlight);
  Player::ResetSMR_pre(ball);
  EXPECT_EQ(Shader(ball), "unlit");
  // The carried desk touched again loses only its glow.
  Player::setShader_silhouette(desk, false, true, false, false);
  Player::ResetSMR_pre(desk);
  EXPECT_EQ(Shader(desk), engine::render::shader::kSilhouette);
  Player::GetAndThrow(true);
  EXPECT_EQ(Shader(desk), "toon");
}

TEST_F(FusionTest, ThrowReleasesTheThrownThingsOwnCharacter) {
  auto desk = Thing("SchoolDesk");
  auto student = Thing("f02_student");
  auto npc = student->Add<NPC>();
  npc->_isHuman = true;
  GameManager::_allNPCMap[student.id()] = npc;
  Fuse(desk);
  Fuse(student);
  ASSERT_EQ(Carried().size(), 2u);
  EXPECT_TRUE(npc->_isPlayerHand);
  Player::GetAndThrow(true);  // the first carried thing: the desk
  EXPECT_EQ(Player::_throwItem, desk);
  EXPECT_TRUE(npc->_isPlayerHand) << "the student fused last is still carried";
  ASSERT_EQ(Carried().size(), 1u);
  EXPECT_EQ(Carried()[0], student);
  EXPECT_EQ(Player::_getItem, student);
  EXPECT_EQ(Player::_rideNPC, npc);
  Player::GetAndThrow(true);
  EXPECT_FALSE(npc->_isPlayerHand);
  EXPECT_TRUE(npc->_isThrowing);
  EXPECT_TRUE(Carried().empty());
  EXPECT_EQ(student->parent(), Main::_GameRoot);
}

TEST_F(FusionTest, DestroyedThingsLeaveTheListBeforeAnyUse) {
  auto first = Thing("SchoolChair"), second = Thing("SchoolDesk");
  Fuse(first);
  Fuse(second);
  engine::DestroyNow(first);
  Player::GetAndThrow(true);
  EXPECT_EQ(Player::_throwItem, second);
  EXPECT_TRUE(Carried().empty());
}

TEST_F(FusionTest, FormationButtonOnlyWhileSomethingIsCarried) {
  auto tank = Thing("TankSensya");
  Fuse(tank);  // refused: no oil
  EXPECT_TRUE(Carried().empty());
  EXPECT_FALSE(FormationShown());
  Fuse({});  // refused: nothing to fuse
  EXPECT_FALSE(FormationShown());
  auto desk = Thing("SchoolDesk");
  Fuse(desk);
  EXPECT_TRUE(FormationShown());
  EXPECT_EQ(desk->parent(), Player::_fbx);
  EXPECT_EQ(Player::_preGetItem, nullptr);
  Player::GetAndThrow(true);
  EXPECT_FALSE(FormationShown());
}

TEST_F(FusionTest, ThrowFromTheCardboardBoxShowsTheThing) {
  auto desk = Thing("SchoolDesk");
  Fuse(desk);
  // Inside the box every part of the avatar is hidden, carried things included.
  Player::_this->_isCardboardBox = true;
  Player::HideInnnerObj(Player::_fbx, true);
  ASSERT_FALSE(desk->active_self());
  Player::GetAndThrow(true);
  EXPECT_TRUE(desk->active_self());
  EXPECT_FALSE(Player::_this->_isCardboardBox);
}

TEST_F(FusionTest, ThrownThingFliesWhereTheRootFaces) {
  auto ball = Thing("SuccerBall");
  Fuse(ball);
  Player::_t->set_local_euler({0, 90, 0});
  Player::GetAndThrow(true);
  auto body = ball->Get<engine::Rigidbody>();
  EXPECT_NEAR(body->velocity().x, 16, 1e-3f);
  EXPECT_NEAR(body->velocity().y, -0.16f, 1e-3f);
  EXPECT_TRUE(body->continuous());
  EXPECT_TRUE(body->use_gravity());
  EXPECT_GT(ball->position().x, 1.0f);
}

TEST_F(FusionTest, TheBerserkSpinWeighsTenfoldEveryThirdStepAndCountsTheVehicle) {
  auto body = Player::_t->Add<engine::Rigidbody>();
  body->set_mass(2);
  auto& pl = *Player::_this;
  pl._rideList = {Thing("SchoolDesk"), Thing("TankSensya")};  // the spin is the last fused one's
  pl._isRagDoll = true;
  struct Case {
    const char* what;
    bool student;
    int ragDollUses;
    bool spins;
  } cases[] = {
      {"an animal avatar spins whenever it is a rag doll", false, 1, true},
      {"a student avatar is a rubber doll on an odd use of the button", true, 1, false},
      {"and spins on an even one", true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().Delete("quest_Berserk_tankCount");
    pl._isHuman = c.student;
    GameManager::_ragDollCount = c.ragDollUses;
    pl._updateCount = 2;  // the next step is the third
    pl.OnStep();
    EXPECT_FLOAT_EQ(body->mass(), c.spins ? 20 : 2);
    EXPECT_EQ(store().GetInt("quest_Berserk_tankCount", 0), c.spins ? 1 : 0);
    pl.OnStep();
    EXPECT_FLOAT_EQ(body->mass(), 2);
    EXPECT_FALSE(pl._isBerserk);
  }
}

}  // namespace
