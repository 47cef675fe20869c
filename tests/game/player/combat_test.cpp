// The player's fighting: what a blow costs by what the player is, the red panel, the last tapioca shot,
// ramming and the legendary sword.
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/text.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/shell/projectiles.h"
#include "tests/game/shell/shell_fixture.h"

namespace shell_testing {
namespace {

class CombatTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The blows, bursts and notices are made of templates with these parts.
    engine::physics::Install();
    engine::render::RegisterRenderTypes();
    engine::ui::RegisterUiComponents();
    Main::_isGame = true;
    Player::_t = Player::_player = engine::CreateObject("Player");
    Player::_this = Player::_t->Add<Player>();
    Player::_maxHp = 4;
    Player::_hp = 4;
    Player::_isDead = Player::_isAttack = false;
    Player::_mutekiTime = 0;
    GameManager::_this = engine::CreateObject("GameRoot")->Add<GameManager::Component>();
    store().SetInt("inGameDate", 2);
    GameManager::_damagePanel = engine::CreateObject("DamagePanel");
    GameManager::_damagePanel->Add<engine::ui::Image>()->color = engine::Color(0.9f, 0.1f, 0.1f, 0);
    Player::_slider_txt = engine::CreateObject("HpText")->Add<engine::ui::Label>();
    npc_ = engine::CreateObject("Script")->Add<NPCHuman>();
    npc_->_m = npc_->_t = engine::CreateObject("Rika");
    npc_->_atk = 3;
  }
  void TearDown() override {
    Main::_isGame = false;
    NPC::_attackCubeList.clear();
    Player::_t = Player::_player = nullptr;
    Player::_this = nullptr;
    Player::_slider_txt = nullptr;
    GameManager::_damagePanel = nullptr;
    ShellTest::TearDown();
  }
  engine::Ref<engine::Object> Cube() {
    auto cube = engine::CreateObject("Attack_NPC_1");
    NPC::_attackCubeList[cube.id()] = npc_;
    return cube;
  }
  engine::Ref<NPCHuman> npc_;
};

TEST(CombatRules, ABlowCostsByWhatThePlayerIs) {
  struct Case {
    const char* what;
    bool car, heri, tank;
    int roll, damage;
  } cases[] = {
      {"on foot, the attacker's power", false, false, false, 0, 3},
      {"a car takes 1", true, false, false, 0, 1},
      {"a helicopter takes 1", false, true, false, 5, 1},
      {"a tank's armour holds", true, false, true, 3, 0},
      {"one blow in ten goes through", true, false, true, 9, 1},
      {"a tank that is not also a car", false, false, true, 9, 3},
  };
  Player p;
  for (const auto& c : cases) {
    p._isCar = c.car, p._isHeri = c.heri, p._isTank = c.tank;
    EXPECT_EQ(p.CubeDamage(3, c.roll), c.damage) << c.what;
  }
}

TEST(CombatRules, TheScreenReddensAsHpRunsOut) {
  struct Case {
    int hp;
    float alpha;
  } cases[] = {{10, 0}, {5, 0}, {4, 0.2f}, {1, 0.5f}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Player::DamagePanelAlpha(c.hp, 10), c.alpha) << c.hp;
}

TEST_F(CombatTest, OnlyAListedCubeOutsideTheInvincibleTimeHurts) {
  EXPECT_FALSE(Player::_this->StartPlayerDamage(engine::CreateObject("Attack_NPC_9")));
  Player::_mutekiTime = 2;
  EXPECT_FALSE(Player::_this->StartPlayerDamage(Cube()));
  EXPECT_EQ(Player::_hp, 4);

  Player::_mutekiTime = 0;
  Player::_hp = 1;
  EXPECT_EQ(Player::_this->StartPlayerDamage(Cube()), npc_);
  EXPECT_EQ(Player::_hp, -2) << "HP has no floor";
  EXPECT_EQ(Player::_slider_txt->text(), "-2/4");
  EXPECT_TRUE(Player::_isDead);
  Player::_this->StartPlayerDamage(Cube());
  EXPECT_EQ(Player::_hp, -2) << "a fallen player takes no more blows";
  Seconds(6);
  EXPECT_FLOAT_EQ(GameManager::_damagePanel->Get<engine::ui::Image>()->color.a, 1);
  EXPECT_FLOAT_EQ(GameManager::_damagePanel->Get<engine::ui::Image>()->color.r, 0.9f)
      << "the panel stays red";
}

TEST_F(CombatTest, TheLastTapiocaShotTakesTheCupAndNoSwingFollows) {
  auto& p = *Player::_this;
  p._tapiocaShell = 1;
  p._tapiocaDrink = engine::CreateObject("TapiocaDrink");
  p.AttackPlayer();
  EXPECT_FALSE(engine::Find("/Attack_Player")) << "a shot is the whole attack";
  Frames(1);
  EXPECT_EQ(p._tapiocaShell, 0);
  EXPECT_FALSE(p._tapiocaDrink);
  EXPECT_FALSE(Player::_isAttack);
  EXPECT_TRUE(engine::Find("Tapioca(Clone)")) << "the shot flies";
}

TEST_F(CombatTest, AnEmptyCannonStillSwings) {
  struct Case {
    int shells, after;
    bool fires;
  } cases[] = {{2, 1, true}, {0, 0, false}};
  auto& p = *Player::_this;
  Player::_fbx = engine::CreateObject("Avatar", Player::_t);
  p._isTank = true;
  for (const auto& c : cases) {
    p._tankShell = c.shells;
    Player::_isAttack = false;
    p.AttackPlayer();
    EXPECT_TRUE(engine::Find("/Attack_Player")) << "a cannon shot does not stand in for the swing";
    Frames(1);
    EXPECT_EQ(p._tankShell, c.after) << c.shells;
    EXPECT_EQ(bool(engine::Find("Fx_FireBom(Clone)")), c.fires) << c.shells;
    Seconds(6);  // the swing and the burst are over
  }
  Player::_fbx = nullptr;
}

TEST_F(CombatTest, TheBlastHurtsCharactersAndSparesThePlayerAndTheTank) {
  auto body = [](engine::Ref<engine::Object> o, engine::Vec3 at) {
    o->set_position(at);
    o->Add<engine::BoxCollider>();
    auto rb = o->Add<engine::Rigidbody>();
    rb->set_mass(4);
    rb->set_constraints(engine::kFreezeAll);
    return rb;
  };
  auto npcBody = body(npc_->_m, {3, 0, 0});
  GameManager::_allNPCMap[npc_->_m.id()] = npc_;
  auto deskBody = body(engine::CreateObject("SchoolDesk"), {0, 0, 4});
  auto tankBody = body(engine::CreateObject("TankSensya"), {-3, 0, 0});
  Player::_m = Player::_t;
  auto playerBody = body(Player::_t, {0, 0, -3});
  auto farBody = body(engine::CreateObject("SchoolDesk"), {0, 0, 30});
  npc_->_hp = 5;
  Frames(2);
  Com::AddExplosionWind({0, 0, 0});
  EXPECT_EQ(npc_->_hp, 4);
  EXPECT_FLOAT_EQ(npcBody->mass(), 1);
  EXPECT_EQ(deskBody->constraints(), uint32_t(engine::kFreezeNone)) << "loose things fly";
  EXPECT_FLOAT_EQ(deskBody->mass(), 0.5f);
  for (auto& spared : {tankBody, playerBody, farBody}) {
    EXPECT_EQ(spared->constraints(), uint32_t(engine::kFreezeAll)) << spared->object()->name();
    EXPECT_FLOAT_EQ(spared->mass(), 4) << spared->object()->name();
  }
  GameManager::_allNPCMap.clear();
  Player::_m = nullptr;
}

TEST_F(CombatTest, RammingHurtsACharacterOnceInThreeSeconds) {
  npc_->_hp = 10;
  npc_->_lastDamageTime = -100;
  Player::_this->SetCarDamage(npc_);
  Player::_this->SetCarDamage(npc_);
  EXPECT_EQ(npc_->_hp, 9);
  Seconds(3.1);
  Player::_this->_isTank = true;
  Player::_this->SetCarDamage(npc_);
  EXPECT_EQ(npc_->_hp, 4) << "a tank rams for 5";
}

TEST_F(CombatTest, TheSwordHalvesHpAndStaysStuck) {
  struct Case {
    int hp, after;
  } cases[] = {{1, 0}, {7, 4}, {10, 5}};
  for (const auto& c : cases) {
    npc_->_hp = c.hp;
    auto sword = engine::CreateObject("DensetuSword");
    Player::HitDensetuSword(npc_, sword);
    EXPECT_EQ(npc_->_hp, c.after) << c.hp;
    EXPECT_EQ(sword->parent(), npc_->_m);
  }
}

}  // namespace
}  // namespace shell_testing
