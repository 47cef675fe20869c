// The one-second game tick and the snack break that it counts down to.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/random.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc_manager.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/links.h"
#include "game/online/reward_videos.h"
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
constexpr std::array kMinuteNotices = {300, 240, 180, 120, 60};
constexpr std::array kSecondNotices = {30, 10, 5, 4, 3, 2, 1};
constexpr float kCrowdAheadM = 17;  // street crowd members appear this far in front of the player
constexpr int kCrowdLimit = 100;
constexpr float kCrowdAnimalChance = 0.5f;
constexpr int kCrowdFloorAndRoom = 777;  // the street has no floor or room of the school
constexpr float kReviewAfterSec = 540;   // a store review is asked for only after this much play
constexpr float kInsteMinSec = 60, kInsteMaxSec = 240;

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

// What one game scene's tick remembers: the street crowd members added so far.
struct TickState {
  int akibaChara = 0;
};

// One member of the electric town's street crowd, a random animal or student walking in ahead.
void AddCrowdMember(TickState& state) {
  if (!Player::_t) return;
  int n = ++state.akibaChara;
  engine::Vec3 pos = Player::_t->local_position() + kCrowdAheadM * Player::_t->forward();
  if (_this && !_this->_isOnlyHuman && engine::random::Value() < kCrowdAnimalChance)
    AnimalManager::AddRadAnimal(fmt::format("Akiba_Animal_{}", n), pos);
  else
    NPCManager::AddRandomNPC(true, kCrowdFloorAndRoom, kCrowdFloorAndRoom, fmt::format("Akiba_Human_{}", n),
                             pos, true);
}

void Tick(TickState& state) {
  auto gm = _this;
  if (!gm || Player::_hp < 1) return;
  int a = gm->GetNextSnackLimit();
  bool changed = a != gm->_prebOyatuLimit;
  // Only on a new count: a paused countdown stands still, and would otherwise add one every second.
  if (changed && a >= 0 && a % 10 == 9 && IsAkihabara() && state.akibaChara < kCrowdLimit)
    AddCrowdMember(state);
  if (changed) {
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

void ShowBreakInterstitial() {
  BannerManager::ShowInterstitialBanner({}, false, true, true, false, kSnackAdvertGapSec);
}

// After a break: the one-time channel invitation, else a store review when one is due, else an advert.
void OfferBreakAdvert() {
  if (Com::ShowYouTubeDialog(ShowBreakInterstitial)) return;
  if (Com::IsIOS() || Com::CheckAndroidRateDialog()) {
    auto& s = Com::Storage();
    if (float(engine::time::Game()) > kReviewAfterSec &&
        !s.GetBool("isSuccessIosRequestStoreReview", false) &&
        !s.GetBool("isShowIosRequestStoreReview", false))
      Com::ShowIOSReview(false);
    return;
  }
  ShowBreakInterstitial();
}

}  // namespace

int Component::GetNextSnackLimit() const {
  // During a break the countdown stays below zero until the dialog is closed.
  if (_isShowOnigiriDialog) return -1;
  return kSnackPeriodSec - int(float(engine::time::Game()) - _lastSnackBannerTime);
}

void Component::InitInterval() {
  auto state = std::make_shared<TickState>();
  Com::SetInterval([state] { Tick(*state); }, kTickSec, true);
}

void Component::ShowInsteGame() {
  Com::SaveTemp(false);
  float x = BannerManager::GetLastInterstitialDiffSec();
  if (x > kInsteMinSec && x < kInsteMaxSec)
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
  if (!BannerManager::IsLoaded_interstitial()) BannerManager::LoadInterstitial();
  Sound::SndSE("VO_eat_manpuku");
  engine::Ref<Component> self = this;
  _snackDialog = Com::ShowDialog(SnackText(), [self] {
    if (!self) return;
    OfferBreakAdvert();
    self->_snackDialog = nullptr;
    engine::time::SetScale(1);
    _isUI = false;
    self->_lastSnackBannerTime = float(engine::time::Game());
    self->_isShowOnigiriDialog = false;
    BannerManager::HideBanner();
  });
}

}  // namespace GameManager
