// Texts in both languages, and the relabelling of a running scene.
#include "engine/ui/text.h"
#include "game/shell/lang.h"
#include "game/shell/splash.h"
#include "game/shell/stored_settings.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

using LangTest = ShellTest;

TEST_F(LangTest, SharedTextsInBothLanguages) {
  struct Case {
    bool isEn;
    std::string teachersRoom, univGate, secret, heri, coin;
  };
  for (const Case& c : {Case{false, "職員室", "大学正門", "謎の小部屋", "ヘリ", "コイン"},
                        Case{true, "TeachersRoom", "大学大门", "MecretRoom", "Helicopter", "coin"}}) {
    // The shared texts are plain statics filled for one language at a time, so the flag must be
    // set before UpdateRoomNames runs; changing the flag alone is not what this test relies on.
    Com::_isEn = c.isEn;
    Lang::UpdateRoomNames();
    EXPECT_EQ(Lang::_TEACHERS_ROOM, c.teachersRoom);
    EXPECT_EQ(Lang::_UNIVERCITY_MAIN_GATE, c.univGate);
    EXPECT_EQ(Lang::_SECRET_ROOM, c.secret);
    EXPECT_EQ(Lang::_HERI, c.heri);
    EXPECT_EQ(Com::_COIN, c.coin);
  }
  // The motion table keeps a key and both languages side by side in one row, so these checks hold
  // whichever language the loop above ended with.
  const auto& drunk = Lang::_motionBtnNames[13];
  EXPECT_EQ(drunk[Lang::kMotionKey], "Drunk");
  EXPECT_EQ(drunk[Lang::kMotionEn], "混乱");
  EXPECT_EQ(drunk[Lang::kMotionJp], "カオス");
  EXPECT_EQ(Lang::_qualityArray[1][0], "中(正常速度)");
  EXPECT_EQ(Lang::_qualityArray[1][1], "中(普通)");
}

TEST_F(LangTest, SettingsLabels) {
  // Levels count from 1: 2 turns the second choice yellow and leaves the others white.
  EXPECT_EQ(Lang::QualityText(2, false),
            "<size=22>〇</size> 画質 <color=#FFFFFF>低(高速)</color> / <color=#FFFF00>中</color> / "
            "<color=#FFFFFF>高(低速)</color>");
  // 0 matches no level, so all three choices stay white.
  EXPECT_EQ(Lang::QualityText(0, true),
            "<size=22>〇</size> Quality <color=#FFFFFF>Low</color> / <color=#FFFFFF>Middle</color> / "
            "<color=#FFFFFF>High</color>");
  // The argument means "off": false lights the first choice, true the second.
  EXPECT_EQ(Lang::NoticeText(false), "通知　<color=#FFFF00>开</color>/<color=#FFFFFF>关</color>");
  EXPECT_EQ(Lang::NoticeText(true), "通知　<color=#FFFFFF>开</color>/<color=#FFFF00>关</color>");
  // With 0 coins the coin line is left out altogether instead of reading +0; 120 coins put it
  // above the stones.
  EXPECT_EQ(Splash::RewardText(0, 5, false), "動画ボーナスを補てんしました！\n+5 学校石");
  EXPECT_EQ(Splash::RewardText(120, 5, true), "弥补视频奖励!\n\n+120 金币\n+5 宝石");
}

// The object's name is what matters here, since UpdateLang is handed no labels and has to find
// them in the scene itself.
engine::Ref<engine::ui::Text> Labelled(engine::Ref<engine::Object> parent, const std::string& name) {
  return engine::CreateObject(name, parent)->Add<engine::ui::Label>();
}

TEST_F(LangTest, RelabelsTheGameSceneAndLeavesTheSettingsPanelAsItWas) {
  Main::_isGame = true;
  auto setting = engine::CreateObject("UI_Setting");
  auto quality = Labelled(setting, "BtnQualityText");
  auto version = Labelled(setting, "VersionTxt");
  // The panel is closed before the update, as in a running game. UpdateLang has to reach the
  // labels inside it and still leave it closed, which the end of each pass checks.
  setting->SetActive(false);
  Com::_Setting = setting;
  GameManager::_Warp = engine::CreateObject("UI_Warp");
  auto warpTitle = Labelled(GameManager::_Warp, "WarpTitle");
  GameManager::_GameBtn = engine::CreateObject("GameBtn");
  auto action = engine::CreateObject("BtnAction", GameManager::_GameBtn);
  auto jp = engine::CreateObject("BtnActionText_jp", action);
  auto en = engine::CreateObject("BtnActionText_en", action);
  auto banner = engine::CreateObject("OpBanner");
  auto bannerText = Labelled(banner, "OpBannerText");
  auto info = Labelled(banner, "OpBannerInfoText");
  // A marker text shows whether the update touched this label: the first pass must leave it, the
  // second must replace it.
  info->set_text("kept");
  Com::Storage().SetInt("quality", 3);

  struct Case {
    bool isEn;
    int day;
    std::string warp, banner;
    bool infoReplaced;
  };
  // Both passes work on the same scene, so their order counts: once the info text has been
  // replaced, "kept" is gone and a pass expecting it untouched could no longer succeed.
  for (const Case& c : {Case{false, 1, "ワープ", "登校 1日目", false},
                        Case{true, 2, "区域移动", "<size=20>第2 天</size>", true}}) {
    Com::_isEn = c.isEn;
    Com::Storage().SetInt("inGameDate", c.day);
    Lang::UpdateLang();
    EXPECT_EQ(warpTitle->text(), c.warp);
    EXPECT_EQ(bannerText->text(), c.banner);
    EXPECT_EQ(info->text() != "kept", c.infoReplaced);
    // This button has one object per language, and the update switches between them instead of
    // changing a text.
    EXPECT_EQ(jp->active_self(), !c.isEn);
    EXPECT_EQ(en->active_self(), c.isEn);
    EXPECT_EQ(quality->text(), Lang::QualityText(3, c.isEn)) << "found while the panel was opened for it";
    EXPECT_EQ(version->text(), c.isEn ? "Zelmorix模拟器 Ver1.0" : "Zelmorixシミュレーター Ver1.0");
    EXPECT_FALSE(setting->active_self());
  }
  // These statics outlive the test; left set, they would lead later tests to this scene's objects.
  Main::_isGame = false;
  Com::_Setting = GameManager::_Warp = GameManager::_GameBtn = nullptr;
}

}  // namespace
}  // namespace shell_testing
