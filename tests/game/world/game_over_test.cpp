// The fall: the free revival of the first game, the game-over screen, the price of a retry, and the
// banner that must not outlive the screen.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shell/register.h"
#include "game/npc/npc.h"
#include "game/online/banner_manager.h"
#include "game/player/player.h"
#include "game/shell/anime_txt.h"
#include "game/shell/stored_settings.h"
#include "tests/game/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Drives the game-over flow of GameManager on a dead player and checks what it shows, what it
// stores and what it charges. SetUp builds the scene objects the flow works on and hands them over
// through static members; TearDown clears most of these before the base fixture ends. A test
// typically sets the store, calls ShowGameOver, lets time run with Seconds and then reads the
// store, the statics and the texts. The stored inGameDate picks the path: 1 offers the free
// revival, 2 goes straight to the screen.
class GameOverTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The dialogs and the screen are made of the shell's templates.
    game::RegisterShell();
    engine::ui::RegisterUiComponents();
    Main::_isGame = true;
    Player::_t = engine::CreateObject("Player");
    Player::_this = Player::_t->Add<Player>();
    Player::_maxHp = 4;
    Player::_hp = 0;
    Player::_isDead = true;
    Player::_mutekiTime = 0;
    GameManager::_this = engine::CreateObject("GameRoot")->Add<GameManager::Component>();
    GameManager::_GameOver = engine::CreateObject("GameOver");
    GameManager::_GameOver->Add<engine::ui::FadeGroup>();
    // GameOverTitle is found again by its name in the tests, so these names are part of the setup.
    for (const char* name : {"GameOverTitle", "BtnHome", "BtnRetry", "BtnGameOverRate"}) {
      auto m = engine::CreateObject(name, GameManager::_GameOver);
      m->Add<engine::ui::Label>();
      m->Add<engine::ui::Button>();
    }
    // Hidden from the start, so that a later active_self() proves that ShowGameOver opened the
    // screen.
    GameManager::_GameOver->SetActive(false);
    GameManager::_GameOverLoading = engine::CreateObject("GameOverLoading");
    engine::CreateObject("Tips", GameManager::_GameOverLoading)->Add<engine::ui::PlainText>();
    GameManager::_GameOverLoading->SetActive(false);
    // Comes after the screen, its children and the loading object are built and assigned, so that
    // it meets a complete tree.
    GameManager::InitGameOver();
    attacker_ = engine::CreateObject("Script")->Add<NPCHuman>();
    attacker_->_charaName = "Rika";
    // The banner is static: one left by an earlier test would upset the has_value() checks.
    BannerManager::_bannerViewLong.reset();
  }
  void TearDown() override {
    Main::_isGame = false;
    GameManager::_GameOver = GameManager::_GameOverLoading = nullptr;
    Player::_t = nullptr;
    Player::_this = nullptr;
    ShellTest::TearDown();
  }

  // The text of the first shown dialog, and a press of its OK.
  std::string DialogText() {
    // Other objects may also be named Text, so only one with "Dialog" in its path counts. With no
    // dialog the result is empty, and a search in it fails the expectation instead of crashing.
    for (auto& t : engine::FindAll("Text"))
      if (auto label = t->Get<engine::ui::Text>(); label && t->path().find("Dialog") != std::string::npos)
        return label->text();
    return {};
  }
  void PressOk() {
    auto ok = engine::Find("BtnOK");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ok);
    ok->Get<engine::ui::Button>()->Click();
    Seconds(0.1);
  }
  // What the screen's retry button does.
  void PressRetry() {
    GameManager::ShowRetryBanner();
    Seconds(0.1);
  }

  engine::Ref<NPCHuman> attacker_;
};

TEST_F(GameOverTest, TheFirstGameRevivesOnceThenTheScreenOpens) {
  store().SetInt("inGameDate", 1);
  GameManager::_this->_life = 1;
  GameManager::ShowGameOver(attacker_, "", false);
  Seconds(0.1);
  EXPECT_NE(DialogText().find("Rikaにより倒れましたが"), std::string::npos) << DialogText();
  EXPECT_NE(DialogText().find("のこりライフ x1"), std::string::npos)
      << "the life before the revival is shown";
  // The life is spent when the dialog opens, before OK is pressed: the text still says x1 while
  // the field is already 0.
  EXPECT_EQ(GameManager::_this->_life, 0);
  EXPECT_FALSE(GameManager::_GameOver->active_self());
  PressOk();
  EXPECT_FALSE(Player::_isDead);
  EXPECT_EQ(Player::_hp, 4);
  EXPECT_GT(Player::_mutekiTime, 3.5f) << "four seconds of invincibility, counting down";
  EXPECT_EQ(store().GetInt("retry"), 1);

  // Only the flag is set again. Health stays at the 4 the revival gave, as ShowGameOver is called
  // directly.
  Player::_isDead = true;
  GameManager::ShowGameOver(attacker_, "", false);
  Seconds(0.1);
  EXPECT_TRUE(GameManager::_GameOver->active_self());
  EXPECT_EQ(store().GetInt("gameOverCount"), 1);
  auto title = GameManager::_GameOver->Find("GameOverTitle")->Get<engine::ui::Text>()->text();
  // The title holds markup: the attacker's name ends with a closing colour tag, which is part of
  // the searched text.
  EXPECT_NE(title.find("Rika</color>に倒されました"), std::string::npos) << title;
}

TEST_F(GameOverTest, TheScreenSendsOffTheNoticesRisingOverTheGame) {
  store().SetInt("inGameDate", 2);
  Com::AddAnimeTxt("復活しました！");
  Seconds(0.5);
  ASSERT_FALSE(Com::_AddAnimeTxtArray.empty());
  // A reference of its own, taken before the screen opens. It turns false once the object is
  // destroyed, whatever happens to the array.
  const engine::Ref<engine::Object> rising = Com::_AddAnimeTxtArray.front();
  GameManager::ShowGameOver(attacker_, "", false);
  Seconds(0.1);
  EXPECT_TRUE(GameManager::_GameOver->active_self());
  EXPECT_FALSE(rising) << "the notice of the game went with it";
}

TEST_F(GameOverTest, ARetryCostsOneHundredCoinsOrAVideo) {
  struct Case {
    int coins;
    bool revived;
    int coinsAfter;
  } cases[] = {{100, true, 0}, {250, true, 150}, {99, false, 99}};
  for (const auto& c : cases) {
    store().SetInt("inGameDate", 2);
    store().SetInt("coin", c.coins);
    // A successful retry in the previous case clears the flag, so each case sets the fall up
    // afresh.
    Player::_isDead = true;
    Player::_hp = 0;
    GameManager::ShowGameOver(attacker_, "", false);
    Seconds(0.6);
    PressRetry();
    EXPECT_EQ(!Player::_isDead, c.revived) << c.coins;
    EXPECT_EQ(GameManager::_GameOver->active_self(), !c.revived) << c.coins;
    EXPECT_EQ(store().GetInt("coin"), c.coinsAfter) << c.coins;
    GameManager::Retry(false);  // leaves the screen for the next case
  }
}

TEST_F(GameOverTest, TheLongBannerShowsOnlyWhileTheScreenIsOpen) {
  store().SetInt("inGameDate", 2);
  GameManager::ShowGameOver({}, "", false);
  Seconds(1.5);
  EXPECT_TRUE(BannerManager::_bannerViewLong.has_value()) << "the banner comes with the screen";
  auto title = GameManager::_GameOver->Find("GameOverTitle")->Get<engine::ui::Text>()->text();
  EXPECT_EQ(title.find("\n"), std::string::npos) << "no attacker, no reason line: " << title;

  GameManager::Retry(false);
  // Drops the banner of the first half, so that one found at the end could only come from the
  // second opening.
  BannerManager::_bannerViewLong.reset();
  Player::_isDead = true;
  GameManager::ShowGameOver({}, "", false);
  Seconds(0.5);
  GameManager::Retry(false);
  // Together with the 0.5 seconds before the retry this makes 1.5 seconds since the opening, the
  // time after which the first half found a banner. A late one would have appeared by now.
  Seconds(1);
  EXPECT_FALSE(BannerManager::_bannerViewLong.has_value()) << "a quick retry leaves no banner over the game";
}

TEST_F(GameOverTest, GoingHomeShowsAHintInTheLanguage) {
  struct Case {
    bool isEn;
    const char* prefix;
  } cases[] = {{false, "ヒント："}, {true, "Hint:"}};
  for (const auto& c : cases) {
    Com::_isEn = c.isEn;
    GameManager::ShowLoadingGameToEdit();
    EXPECT_TRUE(GameManager::_GameOverLoading->active_self());
    auto tips = GameManager::_GameOverLoadingTips->Get<engine::ui::Text>()->text();
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(tips.rfind(c.prefix, 0), 0u) << tips;
    // Sizes are in bytes. The Japanese prefix is 4 characters of 3 bytes, so the text must be
    // longer than 18; the English one has 5 bytes, so longer than 11.
    EXPECT_GT(tips.size(), std::string(c.prefix).size() + 6) << "a hint follows: " << tips;
  }
}

TEST_F(GameOverTest, ARetryNearTheSnackBreakPutsItOffToFiftyNineSeconds) {
  struct Case {
    float left;
    int leftAfter;
  } cases[] = {{10, 59}, {100, 100}};
  for (const auto& c : cases) {
    auto& gm = *GameManager::_this;
    // Backdates the last banner so that c.left of the 300 seconds remain: for 10 it was shown 290
    // seconds ago and the retry raises the rest to 59, for 100 it was 200 seconds ago and the rest
    // is kept.
    gm._lastSnackBannerTime = float(engine::time::Game()) - (300 - c.left);
    GameManager::Retry(false);
    EXPECT_EQ(gm.GetNextSnackLimit(), c.leftAfter) << c.left;
  }
}

}  // namespace
}  // namespace shell_testing
