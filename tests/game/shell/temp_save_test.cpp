// The temporary save keeps the player's place, HP and the bosses, and deletes all of it at once.
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/stored_settings.h"
#include "game/shell/temp_save.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

// Sets up the statics that SaveTemp and ResumeTemp work on: a running game, a player, and a
// manager that knows just one boss.
class TempSaveTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // SaveTemp writes nothing while this is false, so without it the tests that save would find no
    // keys.
    Main::_isGame = true;
    Player::_t = engine::CreateObject("Player");
    Player::_this = Player::_t->Add<Player>();
    GameManager::_this = engine::CreateObject("GameRoot")->Add<GameManager::Component>();
    auto boss = engine::CreateObject("Script")->Add<NPCHuman>();
    // The boss component sits on "Script" while its place is that of a separate object, so the
    // tests move and check _t.
    boss->_t = engine::CreateObject("yandere");
    GameManager::_this->_yandereNPC = boss;
  }
  void TearDown() override {
    // These statics outlive a test, so they are reset before the next one runs.
    Main::_isGame = false;
    Player::_t = nullptr;
    Player::_this = nullptr;
    ShellTest::TearDown();
  }
};

TEST_F(TempSaveTest, SavesRestoresAndDeletes) {
  Player::_t->set_position({3, 0, -7});
  // Zero HP is raised to 1 both in the live player and in the store.
  Player::_hp = 0;
  Player::_maxHp = 12;
  auto boss = GameManager::_this->_yandereNPC;
  boss->_hp = 40;
  boss->_t->set_position({1, 2, 3});
  Com::SaveTemp(false);
  EXPECT_EQ(Player::_hp, 1) << "a save never keeps a dead player";
  EXPECT_EQ(store().GetInt("saveHp"), 1);
  EXPECT_FALSE(store().Has("saveOchimusyaHp")) << "a boss that is not there leaves its keys alone";

  // Each value checked below, except _maxHp, is changed after the save, so a match can come only
  // from the store.
  Player::_t->set_position({0, 0, 0});
  Player::_hp = 5;
  boss->_hp = 2;
  boss->_t->set_position({0, 0, 0});
  // _maxHp still holds 12 here, so restoring the stored 0 would show.
  store().SetInt("saveMaxHp", 0);  // present but 0: not restored
  Com::ResumeTemp();
  EXPECT_EQ(Player::_t->position(), engine::Vec3(3, 0, -7));
  EXPECT_EQ(Player::_hp, 1);
  EXPECT_EQ(Player::_maxHp, 12);
  EXPECT_EQ(boss->_hp, 40);
  EXPECT_EQ(boss->_t->position(), engine::Vec3(1, 2, 3));

  Com::SaveTempReward(10, 2);
  // Written by hand, as the fixture sets up no such boss: RemoveTemp has to delete the key all the
  // same.
  store().SetVector("saveBeastMasterPos", {1, 1, 1});
  Com::RemoveTemp();
  for (auto key : {"savePos", "saveRot", "saveHp", "saveMaxHp", "saveTapioka", "saveYandereHp",
                   "saveYanderePos", "saveBeastMasterPos", "saveRewardCoin", "saveRewardGem"})
    EXPECT_FALSE(store().Has(key)) << key;
}

TEST_F(TempSaveTest, EmptyHandsForgetTheCarriedThing) {
  Player::_getItem = engine::CreateObject("Helicopter");
  Com::SaveTemp(false);
  EXPECT_EQ(store().GetString("saveFusionName"), "Helicopter");
  // The second save must delete the key left by the first, not merely skip writing it.
  Player::_getItem = nullptr;
  Com::SaveTemp(false);
  EXPECT_FALSE(store().Has("saveFusionName")) << "the next game would pick the helicopter up again";
}

TEST_F(TempSaveTest, APlaceThatIsNoVectorIsSkipped) {
  Player::_t->set_position({3, 0, -7});
  Player::_t->set_euler({0, 90, 0});
  auto boss = GameManager::_this->_yandereNPC;
  boss->_t->set_position({1, 2, 3});
  // Three wrong types in turn: a text that looks like coordinates, an int and a float. Each read
  // must leave the current place or turn as it was.
  store().SetString("savePos", "12,0,5");
  store().SetInt("saveRot", 180);
  store().SetFloat("saveYanderePos", 4);
  Com::ResumeTemp();
  EXPECT_EQ(Player::_t->position(), engine::Vec3(3, 0, -7)) << "a number or text is no place to warp to";
  EXPECT_FLOAT_EQ(Player::_t->euler().y, 90);
  EXPECT_EQ(boss->_t->position(), engine::Vec3(1, 2, 3));
}

TEST_F(TempSaveTest, NothingIsWrittenOutsideTheGame) {
  // The player and boss still stand, so the flag alone has to stop the write.
  Main::_isGame = false;
  Com::SaveTemp(false);
  EXPECT_FALSE(store().Has("savePos"));
}

}  // namespace
}  // namespace shell_testing
