// What the home screen says after its set-up: one hint a visit after a game, in order, and the store
// link only for a newer version.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/home/edit_manager.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "tests/game/shell/ui_services_fixture.h"

namespace {

TEST(HomeVersionTest, TheStoreLinkNeedsANewerVersionReadAsANumber) {
  struct Case {
    const char *latest, *app;
    bool newer;
  };
  const Case cases[] = {{"1.5", "1.45", true}, {"1.45", "1.5", false}, {"1.10", "1.9", false},
                        {"", "1.0", false},    {"1.0", "1.0", false},  {"soon", "1.0", false}};
  for (const Case& c : cases) EXPECT_EQ(EditManager::IsNewerVersion(c.latest, c.app), c.newer) << c.latest;
}

class HomeNoticeTest : public shell_testing::UiServicesTest {
 protected:
  // The message of the dialog on show, which is then closed; empty when none is shown.
  std::string DialogText() {
    for (auto& root : engine::Roots())
      if (root->name().find("Dialog") != std::string::npos) {
        auto t = root->GetInChildren<engine::ui::PlainText>(true);
        std::string text = t ? t->text() : "";
        engine::DestroyNow(root);
        return text;
      }
    return "";
  }
};

TEST_F(HomeNoticeTest, VisitsAfterAGameShowTheHintsOneByOneThenNothing) {
  Main::_isFromSplash = false;
  Com::Storage().SetInt("isEndYouTubeDialog", 1);  // the invitation has had its visit
  std::vector<std::string> shown;
  for (int visit = 0; visit < 7; visit++) {
    EditManager::ShowNotice();
    shown.push_back(DialogText());
  }
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_NE(shown[0].find("クエストをクリアすると"), std::string::npos);
  EXPECT_NE(shown[1].find("動画を見ると"), std::string::npos);
  EXPECT_NE(shown[5].find("ヤンデレちゃん"), std::string::npos);
  EXPECT_EQ(shown[6], "");
  EXPECT_TRUE(Com::Storage().GetBool("isShowHintYandere"));
}

TEST_F(HomeNoticeTest, TheVisitAfterTheSplashShowsNoHint) {
  Main::_isFromSplash = true;
  EditManager::ShowNotice();
  EXPECT_EQ(DialogText(), "");
  EXPECT_FALSE(Com::Storage().Has("isShowHintQuest"));
}

}  // namespace
