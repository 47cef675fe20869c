// Suspend and resume act once per suspension and never free the game from under an open dialog.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/platform/notifications.h"
#include "engine/platform/web_view.h"
#include "game/shell/pause.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

// Adds what the handlers act on: notifications that count their cancels, silent audio whose mute
// flag can be read, a Com component and a running game. ShellTest leaves the app marked as
// suspended.
class PauseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto n = std::make_unique<engine::platform::ScriptedNotifications>();
    // Kept before the move because the platform takes ownership; the pointer is only good while
    // that object stays installed.
    notifications_ = n.get();
    engine::platform::InstallNotifications(std::move(n));
    engine::audio::Init(engine::audio::Output::Silent);
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    Main::_isGame = true;
  }
  void TearDown() override {
    Main::_isGame = false;
    engine::audio::SetMuted(false);
    ShellTest::TearDown();
  }
  float Scale() const { return engine::time::Scale(); }

  engine::platform::ScriptedNotifications* notifications_ = nullptr;
};

TEST_F(PauseTest, EachPathActsOncePerSuspension) {
  Com::OnSuspend();  // before the first resume the app counts as suspended already
  EXPECT_FALSE(engine::audio::Muted());
  Com::OnResume();
  Com::OnResume();
  // Two resumes, one cancel: the first clears the suspended state and the second finds nothing to
  // do.
  EXPECT_EQ(notifications_->cancel_count, 1);
  Com::OnSuspend();
  EXPECT_TRUE(engine::audio::Muted());
  Com::OnSuspend();
  Com::OnResume();
  EXPECT_FALSE(engine::audio::Muted());
  EXPECT_EQ(notifications_->cancel_count, 2);
}

TEST_F(PauseTest, ResumeKeepsTheGameStoppedBehindAnOpenDialog) {
  for (const char* open : {"pause", "snack"}) {
    SCOPED_TRACE(open);
    // Forces a real resume, so each round starts from a running app and the suspend below takes
    // effect.
    Com::_isSuspended = true;
    Com::OnResume();
    engine::Ref<engine::Object> dialog =
        engine::CreateObject(std::string(open) == "pause" ? "Dialog(Clone)" : "DialogSnack(Clone)");
    // Only the pause dialog is also held by the component; the snack dialog can be found by its
    // object alone.
    if (std::string(open) == "pause") Com::_this->_dialog_pause = dialog;
    engine::time::SetScale(0);
    Com::OnSuspend();
    Com::OnResume();
    EXPECT_EQ(Scale(), 0.0f);
    engine::DestroyNow(dialog);
    Com::_this->_dialog_pause = nullptr;
  }
}

TEST_F(PauseTest, NoPauseOnceASceneLoadHasBegun) {
  for (bool loading : {true, false}) {
    SCOPED_TRACE(loading);
    // Reset each round, so a 0 at the end can only come from this resume. Ordinary play comes back
    // paused, while a scene being loaded keeps running at 1.
    engine::time::SetScale(1);
    Com::_isLoadStart = loading;
    Com::_isSuspended = true;
    Com::OnResume();
    EXPECT_EQ(Scale(), loading ? 1.0f : 0.0f);
  }
}

TEST_F(PauseTest, HidingTheWebViewFreesThePlayerOnlyWhenItShowed) {
  auto view = std::make_shared<engine::platform::ScriptedWebView>();
  Com::webView = view;
  Com::_isSuspended = false;
  for (bool showing : {false, true}) {
    SCOPED_TRACE(showing);
    view->SetVisible(showing);
    GameManager::_isUI = true;  // another panel holds the screen, or the page itself
    Com::OnSuspend();
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(GameManager::_isUI, !showing);
    // The suspend has just hidden the view, so it is put back to test the resume on its own.
    view->SetVisible(showing);
    GameManager::_isUI = true;
    Com::OnResume();
    EXPECT_EQ(GameManager::_isUI, !showing);
  }
}

}  // namespace
}  // namespace shell_testing
