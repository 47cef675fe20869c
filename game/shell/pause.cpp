#include "game/shell/pause.h"

#include <string>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/notifications.h"
#include "engine/platform/web_view.h"
#include "engine/ui/image.h"
#include "game/online/banner_manager.h"
#include "game/online/login_bonus.h"
#include "game/online/reminders.h"
#include "game/online/save_summary.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/world/game_manager.h"

namespace Com {
namespace {

constexpr std::string_view kSnackDialogName = "DialogSnack";
constexpr engine::Color kPauseBaseColor{1, 1, 1, 0.8f};

// Hiding the web view frees the player only when the page was what held the screen.
void HideWebView() {
  if (!webView) return;
  bool wasShowing = webView->Visible();
  webView->SetVisible(false);
  if (wasShowing) GameManager::_isUI = false;
}

// The snack break's dialog sits at the top level like every dialog.
bool SnackDialogOpen() {
  for (const auto& root : engine::Roots())
    if (root && root->name().find(kSnackDialogName) != std::string::npos) return true;
  return false;
}

bool PauseDialogOpen() { return _this && _this->_dialog_pause; }

// The notices that were rising when the game stopped stand still behind the see-through pause card,
// where they read as a blur over its title: they wait out of sight until play goes on.
void ShowRisingTexts(bool show) {
  for (const engine::Ref<engine::Object>& m : _AddAnimeTxtArray)
    if (m) m->SetActive(show);
}

std::string PauseText() {
  return fmt::format("<size=40>暂停</size>\n\n<size=24>{} {}/{}</size>",
                     _isEn ? "已完成任务 " : "クリアしたクエスト", Quest::GetEndQuestCount(),
                     Quest::GetQuestCount());
}

}  // namespace

void Pause() { engine::time::SetScale(0); }
void Resume() { engine::time::SetScale(1); }

void OnSuspend() {
  engine::log::Trace("OnSuspend _isSuspended = {}", _isSuspended);
  if (_isSuspended) return;
  _isSuspended = true;
  HideWebView();
  setAllNotifications();
  engine::audio::SetMuted(true);
  SaveSaver("suspend");
}

void OnResume() {
  engine::log::Trace("OnResume _isSuspended = {}", _isSuspended);
  if (!_isSuspended) return;
  _isSuspended = false;
  HideWebView();
  engine::audio::SetMuted(false);
  // An open pause or snack dialog keeps the game stopped until it is answered.
  if (!PauseDialogOpen() && !SnackDialogOpen()) engine::time::SetScale(1);
  engine::platform::LocalNotifications().CancelAll();
  CheckDailyLoginBonus();
  if (_this) _this->ShowPause();
}

void Component::ShowPause() {
  if (!Main::_isGame) return;
  // A scene load has begun: a pause now would start the next scene at time scale 0.
  if (_dialog_pause || engine::Find("/OpBanner") || GameManager::_isUI || _isLoadStart) return;
  engine::log::Trace("ShowPause");
  BannerManager::ShowFooterBanner();
  engine::time::SetScale(0);
  engine::Ref<Component> self = this;
  _dialog_pause = ShowDialog(PauseText(), [self] {
    engine::time::SetScale(1);
    if (self) self->_dialog_pause = nullptr;
    ShowRisingTexts(true);
    BannerManager::HideBanner();
  });
  if (!_dialog_pause) return;
  ShowRisingTexts(false);
  if (auto base = _dialog_pause->Find("Base"))
    if (auto image = base->Get<engine::ui::Image>()) image->color = kPauseBaseColor;
}

}  // namespace Com
