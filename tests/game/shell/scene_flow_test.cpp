// The real scenes: the first launch boots through the splash into the home scene, the start of a
// game loads the game scene behind the percentage, and leaving it goes home again.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/platform/analytics.h"
#include "engine/platform/services.h"
#include "engine/render/renderer.h"
#include "engine/ui/cover.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shell/dialogs.h"
#include "game/shell/register.h"
#include "game/shell/scene_components.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "engine/animation/animator.h"
#include "engine/physics/world.h"
#include "game/characters/register.h"
#include "game/player/player.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

class SceneFlowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    game::RegisterShell();
    game::RegisterCharacters();
    RegisterPlayer();
    engine::physics::Install();
    engine::InstallAnimation();
    engine::ui::RegisterUiComponents();
    engine::render::RegisterRenderTypes();
    engine::audio::RegisterComponentTypes();
    engine::audio::Init(engine::audio::Output::Silent);
    engine::platform::InstallServiceHooks();
    engine::platform::InstallAnalytics(std::make_unique<engine::platform::ScriptedAnalytics>());
    // The baked content, where the scenes' sounds are.
    const char* baked = std::getenv("ZELMORIX_CONTENT");
    engine::resources::SetRoot(baked ? std::filesystem::path(baked)
                                     : std::filesystem::current_path() / "build/content");
    missingBefore_ = engine::resources::MissingCount();
    Main::_Main = nullptr;
  }
  // Frames until done() holds; false after about two seconds. The analytics check answers from
  // another thread, so the frames leave it real time too.
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000; ++i) {
      if (done()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  size_t missingBefore_ = 0;
  bool RunUntilScene(const std::string& name) {
    return RunUntil([&] { return engine::CurrentSceneName() == name; });
  }
};

TEST_F(SceneFlowTest, FirstLaunchThenGameAndBack) {
  engine::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntilScene("Splash"));
  Frames(2);
  EXPECT_TRUE(Main::_isSplash);
  ASSERT_TRUE(RunUntilScene("Start"));
  Frames(2);
  auto& s = store();
  EXPECT_EQ(s.GetInt("bootCount"), 1);
  EXPECT_EQ(s.GetInt("coin"), 500);
  EXPECT_EQ(s.GetString("uid").size(), 10u);
  EXPECT_EQ(Main::_nowGameCount, 1);
  EXPECT_FALSE(Main::_isFromSplash) << "the home set-up has taken the splash's word";
  EXPECT_FALSE(Main::_isSplash);
  EXPECT_FALSE(Main::_isGame);
  EXPECT_TRUE(Main::_EditRoot);
  ASSERT_TRUE(Main::_Main);
  EXPECT_TRUE(Com::_this);
  EXPECT_EQ(Com::_phase, 1);
  EXPECT_EQ(s.GetString("dailyMissionStr", "x"), "");

  // Start a game behind the home screen's loading panel, as its start button does: the home screen
  // goes, the percentage stays in view.
  ASSERT_TRUE(Com::_LoadPanel);
  Com::ShowLoading();
  auto txtObject = Com::_LoadPanel->Find("Text");
  ASSERT_TRUE(txtObject);
  auto txt = txtObject->Get<engine::ui::Text>();
  ASSERT_TRUE(txt);
  Main::_Main->LoadGame(txt, "");
  EXPECT_FALSE(Main::_EditRoot->active_self());
  EXPECT_TRUE(txtObject->active_in_hierarchy()) << "the loading text is hidden with the home screen";
  // It covers no home screen any more: notices that waited for one do not wait on into the campus.
  auto cover = Com::_LoadPanel->Get<engine::ui::Cover>();
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cover->enabled());
  std::vector<std::string> shown;
  for (int i = 0; i < 600 && engine::CurrentSceneName() != "Game"; ++i) {
    Frames(1);
    if (txt && (shown.empty() || shown.back() != txt->text())) shown.push_back(txt->text());
  }
  ASSERT_EQ(engine::CurrentSceneName(), "Game");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_NE(shown.front().find("加载中...3.0 %"), std::string::npos) << shown.front();
  EXPECT_NE(shown.back().find("加载中...99.9 %"), std::string::npos) << shown.back();
  Frames(2);
  EXPECT_TRUE(Main::_isGame);
  EXPECT_EQ(Main::_nowGameCount, 2);
  EXPECT_EQ(Com::_phase, 2);
  ASSERT_TRUE(GameManager::_this);
  ASSERT_TRUE(Com::_camera);
  EXPECT_FLOAT_EQ(Com::_camera->near_plane, 9999.0f) << "nothing shows behind the opening panel";
  auto capture = engine::Find("/OpBanner/LoadingUsageCapture");
  ASSERT_TRUE(capture);
  EXPECT_TRUE(capture->active_self()) << "first school day";

  Main::_Main->LoadEdit();
  EXPECT_FALSE(GameManager::_this);
  ASSERT_TRUE(RunUntilScene("Start"));
  Frames(2);
  EXPECT_EQ(Com::_phase, 3);
  EXPECT_EQ(s.GetInt("bootCount"), 1) << "one count a process";
  EXPECT_EQ(engine::resources::MissingCount(), missingBefore_) << "every sound the scenes name is baked";
  EXPECT_TRUE(Sound::_soundList.contains("VO_girl_goodmorning"));
}

TEST_F(SceneFlowTest, SecondLaunchOnlyCountsAndPaysAPendingReward) {
  FirstBoot::Init();
  auto& s = store();
  s.SetInt("coin", 42);
  s.SetInt("rewardGem", 5);
  s.Save();
  FirstBoot::_accessCount = 0;  // the next start of the app
  engine::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntilScene("Splash"));
  ASSERT_TRUE(RunUntil([&] { return !s.Has("rewardGem"); }));
  EXPECT_EQ(s.GetInt("bootCount"), 2);
  EXPECT_EQ(s.GetInt("gem"), 5);
  EXPECT_EQ(s.GetInt("coin"), 42);
}

// A scene's loading bar: its panel shows, the bar follows the load of "Load1", which forwards to the
// home scene; that scene runs at 60 frames a second, as its SetFPS says.
TEST_F(SceneFlowTest, TheLoadingBarFollowsLoad1OnToTheHomeScene) {
  FirstBoot::Init();
  auto panel = engine::CreateObject("LoadPanel");
  panel->SetActive(false);
  auto slider = engine::CreateObject("LoadBar")->Add<engine::ui::Slider>();
  auto loading = engine::CreateObject("Holder")->Add<Loading>();
  loading->loadUI = panel;
  loading->slider = slider;
  loading->NextScene();
  EXPECT_TRUE(panel->active_self());
  std::vector<float> bar;
  ASSERT_TRUE(RunUntil([&] {
    if (slider) bar.push_back(slider->value());
    return engine::CurrentSceneName() == "Load1";
  }));
  ASSERT_FALSE(bar.empty());
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_GT(bar.back(), 0.5f);
  EXPECT_LE(bar.back(), 1.0f);
  ASSERT_TRUE(RunUntilScene("Start"));
  Frames(3);
  EXPECT_EQ(engine::time::TargetFrameRate(), SetFPS::kFrameRate);
}

}  // namespace
}  // namespace shell_testing
