// The one-second game tick and the snack break that it counts down to.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "game/online/banner_manager.h"
#include "game/player/player.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/temp_save.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"
#include "game/world/place.h"

namespace GameManager {
namespace {

constexpr int kSnackPeriodSec = 300;
constexpr float kTickSec = 1;
constexpr int kSnackAdvertGapSec = 60;  // no advert sooner after the last one
constexpr int kSecondsPerMinute = 60;
constexpr float kInsteMinGapSec = 60, kInsteMaxGapSec = 240;
constexpr std::array kMinuteNotices = {300, 240, 180, 120, 60};
constexpr std::array kSecondNotices = {30, 10, 5, 4, 3, 2, 1};

bool Among(int a, const auto& list) { return std::find(list.begin(), list.end(), a) != list.end(); }

std::string SnackNotice(int a) {
  if (a >= kSecondsPerMinute && Among(a, kMinuteNotices)) {
    int m = a / kSecondsPerMinute;
    return Com::_isEn ? fmt::format("{} 分钟后点心时间", m) : fmt::format("おにぎりタイムまであと{}分", m);
  }
  if (a < kSecondsPerMinute && Among(a, kSecondNotices))
    return Com::_isEn ? fmt::format("{} 秒后点心时间", a) : fmt::format("おにぎりタイムまであと{}秒", a);
  return {};
}

const char* SnackText() {
  return Com::_isEn
             ? "<size=30>点心时间!</size>\n你吃了点心. 你现在很饱!\n<size=14>※如果程序未关闭会自动保存\n"
               "(每5分钟一次)\n你找到学习宝石x1!</size>"
             : "<size=28>おにぎりタイム</size>\n<size=20>小腹がすいたので食事をして一休み\nパクパクパク・・・"
               "お腹が回復！</size>\n<size=14>※落ちても大丈夫なようにオートセーブしました(5分に1回)</size>\n"
               "学校石1個発見！";
}

void Tick() {
  auto gm = _this;
  if (!gm || Player::_hp < 1) return;
  int a = gm->GetNextSnackLimit();
  // TODO: what is missing: the street crowd of the electric town (needs the character managers); it
  // adds one member only when the countdown changed, so a paused game does not pile them up.
  if (a != gm->_prebOyatuLimit) {
    std::string notice = SnackNotice(a);
    if (!notice.empty())
      Com::AddAnimeTxt("<size=18><color=#FFFFFF>" + notice + "</color></size>", 0.16f, 4, 0, true, false, 0,
                       0.7f, false);
    if (a <= 0 && !gm->_isShowOnigiriDialog) {
      gm->_isShowOnigiriDialog = true;
      gm->ShowSnackTimeDialog();
    }
  }
  gm->_prebOyatuLimit = a;
  gm->PopTakara();
  UpdatePlaceTxt();
}

}  // namespace

int Component::GetNextSnackLimit() const {
  // During a break the countdown stays below zero until the dialog is closed.
  if (_isShowOnigiriDialog) return -1;
  return kSnackPeriodSec - int(float(engine::time::Game()) - _lastSnackBannerTime);
}

void Component::InitInterval() { Com::SetInterval(Tick, kTickSec, true); }

void Component::ShowInsteGame() {
  Com::SaveTemp(false);
  float x = BannerManager::GetLastInterstitialDiffSec();
  // Only between one and four minutes after the last interstitial.
  if (x > kInsteMinGapSec && x < kInsteMaxGapSec)
    BannerManager::ShowInterstitialBanner({}, false, true, true, false, 0);
}

void Component::ShowSnackTimeDialog() {
  if (_snackDialog) return;
  Com::SaveTemp(false);
  engine::time::SetScale(0);
  _isUI = true;
  BannerManager::ShowFooterBanner();
  Com::_dialogPrefabPath = "Prefab/DialogSnack";
  Com::AddLocal("gem", 1);
  Sound::SndSE("VO_eat_manpuku");
  engine::Ref<Component> self = this;
  _snackDialog = Com::ShowDialog(SnackText(), [self] {
    if (!self) return;
    // TODO: what is missing: the one-time video-channel invitation and the store-review request that
    // may stand in for the advert.
    BannerManager::ShowInterstitialBanner({}, false, true, true, false, kSnackAdvertGapSec);
    self->_snackDialog = nullptr;
    engine::time::SetScale(1);
    _isUI = false;
    self->_lastSnackBannerTime = float(engine::time::Game());
    self->_isShowOnigiriDialog = false;
    BannerManager::HideBanner();
  });
}

}  // namespace GameManager
