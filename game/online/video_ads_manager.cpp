/*
 * Plays the reward and full-screen videos of the second advert network and boils the network's
 * events down to one result for a reward video. Init connects HandleEvent to the package and asks
 * for the first adverts; Update delivers the events, and the shared State carries a show from its
 * start to its close or failure. HandleShowResult then pays, reports a skip or falls back to an
 * interstitial. Init must run before a show, since the listener comes from it.
 */
#include "game/online/video_ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/store/settings.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"

namespace VideoAdsManager {

namespace {

using engine::platform::AdEvent;
using engine::platform::AdEventType;
using engine::platform::AdKind;

struct State {
  std::unique_ptr<engine::platform::Adverts> package;
  bool initialized = false;
  bool rewarded = false;  // the reward video on screen reached its end
  bool showing = false;   // a reward video was asked for and has not ended
  bool listening = false;
};

State& S() {
  static State s;
  return s;
}

std::string_view PlacementOf(std::string_view type) {
  return type == kRewardPlacement ? kRewardPlacement : kDefaultPlacement;
}

AdKind KindOf(std::string_view placement) {
  return placement == kRewardPlacement ? AdKind::RewardedVideo : AdKind::Interstitial;
}

void Load(std::string_view placement) { Package().Load(KindOf(placement), placement); }

// The package keeps one advert of each placement ready and fetches the next after each show.
void HandleEvent(const AdEvent& e) {
  bool reward = e.kind == AdKind::RewardedVideo;
  switch (e.type) {
    // The reward is just noted here and settled at Closed: with the flag set the result is
    // Finished, without it Skipped.
    case AdEventType::Rewarded:
      if (reward) S().rewarded = true;
      break;
    case AdEventType::Closed:
      if (reward && S().showing) {
        S().showing = false;
        HandleShowResult(S().rewarded ? ShowResult::Finished : ShowResult::Skipped);
      }
      Load(reward ? kRewardPlacement : kDefaultPlacement);
      break;
    case AdEventType::Failed:
      engine::log::Trace("video ads: {} failed: {}", engine::platform::AdKindName(e.kind), e.message);
      if (reward && S().showing) {
        S().showing = false;
        HandleShowResult(ShowResult::Failed);
      }
      break;
    default:
      break;
  }
}

}  // namespace

engine::platform::Adverts& Package() {
  if (!S().package) S().package = std::make_unique<engine::platform::DesktopAdverts>();
  return *S().package;
}

// A new package has neither our listener nor any load requested, so both flags drop and Init has
// to run again. The former package is destroyed; references got from Package() die with it.
void InstallPackage(std::unique_ptr<engine::platform::Adverts> package) {
  S().package = std::move(package);
  S().initialized = false;
  S().listening = false;
  S().rewarded = false;
}

void Update() {
  // Reads the pointer directly, because Package() would create a desktop package just to update
  // it.
  if (S().package) S().package->Update();
}

void Init() {
  Package().Initialize(engine::settings::Current().String("adverts.video_game_id", "zelmorix-video-game"));
  if (!S().listening) {
    // Added before the first loads, so that their events already reach HandleEvent.
    Package().AddListener(HandleEvent);
    S().listening = true;
  }
  engine::AddPhaseHook(engine::Phase::Input, "video ads", Update);
  if (!S().initialized) {
    S().initialized = true;
    Load(kRewardPlacement);
    Load(kDefaultPlacement);
  }
}

bool IsInitialized() {
  engine::log::Trace("video ads initialised: {}", S().initialized);
  return S().initialized;
}

bool IsReady(std::string_view type) {
  std::string_view placement = PlacementOf(type);
  return Package().IsLoaded(KindOf(placement), placement);
}

void ShowRewardVideo(std::function<void(double)> callBack) {
  _Finished = std::move(callBack);
  bool ready = IsReady(kRewardPlacement);
  engine::log::Trace("video ads reward ready: {}", ready);
  if (!ready) return;
  BannerManager::_lastMovieTime = Com::GetUnixTime();
  S().rewarded = false;
  // Set before Show, because HandleEvent drops the result of a reward video that isn't marked as
  // showing.
  S().showing = true;
  if (!Package().Show(AdKind::RewardedVideo, kRewardPlacement)) {
    S().showing = false;
    HandleShowResult(ShowResult::Failed);
  }
}

void ShowFullScreen(std::function<void()> /*callBack*/) {
  bool ready = IsReady(kDefaultPlacement);
  engine::log::Trace("video ads full screen ready: {}", ready);
  if (!ready) return;
  BannerManager::_lastMovieTime = Com::GetUnixTime();
  // No result follows: HandleEvent reports reward videos alone, and for this kind a close just
  // loads the next advert.
  Package().Show(AdKind::Interstitial, kDefaultPlacement);
}

void HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Finished: {
      // Cleared as it pays, so nothing can pay the same video twice.
      auto pay = std::move(_Finished);
      // A moved-from std::function may still hold something, so it is emptied by hand. Doing so
      // before paying also lets pay start another video without losing the new callback.
      _Finished = nullptr;
      if (pay) pay(1);
      BannerManager::_lastMovieTime = Com::GetUnixTime();
      engine::log::Trace("The ad was successfully shown.");
      break;
    }
    case ShowResult::Skipped:
      if (_Skipped) _Skipped(1);
      BannerManager::do_callBackMovieSkip();
      engine::log::Trace("The ad was skipped before reaching the end.");
      break;
    case ShowResult::Failed:
      // The payment waits for the banner's callback, which takes _Finished when it runs and not
      // now.
      BannerManager::ShowInterstitialBanner(
          [] {
            auto pay = std::move(_Finished);
            _Finished = nullptr;
            if (pay) pay(1);
          },
          false, true, true, false, 0);
      engine::log::Warn("The ad failed to be shown.");
      break;
  }
}

}  // namespace VideoAdsManager
