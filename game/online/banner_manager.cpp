/*
 * Runs the game's banners, interstitials and reward videos over engine::platform::Ads and passes a
 * share of the full-screen ones to VideoAdsManager. Init adds the listener and starts the first
 * loads; after that HandleEvent reacts to advert events while the Show functions start requests. A
 * package interstitial travels as a shared Request through timer callbacks: load polling, the
 * show, a wait for closing, then its callback. _fullScreenOpen joins the two sides, since the
 * events set it and ShownCheck reads it. Init belongs before the other calls, because without the
 * listener no advert event reaches this state.
 */
#include "game/online/banner_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "game/online/advert_cards.h"
#include "game/online/app_info.h"
#include "game/online/video_ads_manager.h"
#include "game/shell/pause.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/temp_save.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"

namespace BannerManager {

namespace {

using engine::platform::AdEvent;
using engine::platform::AdEventType;
using engine::platform::AdKind;
using engine::platform::Ads;

constexpr float kLoadingTimeoutSec = 6;
// 25 waits of 0.5 s would last 12.5 s, so a request's own 6 s time-out normally ends the polling
// first.
constexpr int kLoadPolls = 25;
constexpr float kLoadPollSec = 0.5f;
constexpr float kShownCheckSec = 0.2f;
// Minimum time between the show call and the end of the request. It leaves room for the Opened
// event to arrive and set _fullScreenOpen.
constexpr double kShownHoldSec = 1;
constexpr float kVideoAdsMinGapSec = 120;
constexpr float kCloseAllDelaySec = 7;

// Permission to show, given by each new request and withdrawn when a load poll runs out before its
// request is done.
bool _isOkInterstitial = false;
int _interstitalShowCount = 0;
int _logCount = 0;
// A package full-screen advert is on screen: on a phone the game's loop stands still meanwhile,
// so the steps that follow it wait for it to close.
bool _fullScreenOpen = false;

std::string Setting(std::string_view key, std::string_view def) {
  return engine::settings::Current().String(key, def);
}

// One interstitial request: its callback runs exactly once, whichever of the time-out, the show
// or the end of the load poll comes first.
struct Request {
  std::function<void()> callBack;
  bool done = false;
  engine::Timer deadline;
  // The callback is moved out before it runs and done is already set, so a nested or later Finish
  // returns at the top.
  void Finish() {
    if (done) return;
    done = true;
    deadline.Kill();
    auto cb = std::move(callBack);
    if (cb) cb();
  }
};

void Log(const std::string& s) {
  ++_logCount;
  engine::log::Trace("{} : {}", _logCount, s);
}

// Creates a banner and remembers it in the slot for its type; a type other than "Rectangle" or
// "Long" becomes the normal footer. The remembered unit and position are what ShowExisting and
// Hide use later.
std::optional<Banner> ShowBanner(std::string_view type, std::string_view pos) {
  Banner b;
  b.position = engine::platform::BannerPositionFromName(pos);
  b.unit = type == "Rectangle" ? UnitRectangle() : type == "Long" ? UnitFooterLong() : UnitFooter();
  Ads().ShowBanner(b.unit, b.position);
  if (type == "Long") return _bannerViewLong = b;
  if (type == "Rectangle") return _bannerViewRectangle = b;
  return _bannerView = b;
}

void ShowExisting(const std::optional<Banner>& b) {
  if (b) Ads().ShowBanner(b->unit, b->position);
}

void Hide(const std::optional<Banner>& b) {
  if (b) Ads().HideBanner(b->unit);
}

void loadRewardVideo() { Ads().Load(AdKind::RewardedVideo, UnitReward()); }

// The first footer load brings the long banner (hidden), and its load the first interstitial.
void HandleOnAdLoaded() {
  if (!_bannerViewLong) {
    ShowFooterLongBanner();
    Hide(_bannerViewLong);
  } else if (!_interstitial) {
    LoadInterstitial();
  }
}

void PayHeldReward(double amount) {
  // Cleared before it pays, so a later failed reload cannot pay the same request again.
  auto pay = std::move(_rewardCallBack);
  _rewardCallBack = nullptr;
  if (pay) pay(amount);
}

// Falls back to a package interstitial, with diff 0 so that no minimum gap can skip it. When that
// request ends, with or without an advert shown, a held reward is paid with amount 1; if none is
// held, PayHeldReward does nothing.
void HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  ShowInterstitialBanner([] { PayHeldReward(1); }, false, true, true, false, 0);
  Log("reward video failed to load: " + message);
}

void HandleEvent(const AdEvent& e) {
  bool reward = e.kind == AdKind::RewardedVideo;
  bool inste = e.kind == AdKind::Interstitial;
  switch (e.type) {
    case AdEventType::Loaded:
      if (reward)
        Log("reward video loaded");
      else
        HandleOnAdLoaded();
      break;
    case AdEventType::Failed:
      Log(std::string(engine::platform::AdKindName(e.kind)) + " failed: " + e.message);
      if (reward) HandleRewardBasedVideoFailedToLoad(e.message);
      break;
    case AdEventType::Opened:
      if (reward) {
        // The package's video starts as it opens.
        engine::audio::SetMuted(true);
        // No suspend here, unlike the interstitial below: ShowRewardVideo has already called
        // Com::OnSuspend before the show.
        if (_callBackMovieStart) _callBackMovieStart();
        _fullScreenOpen = true;
      } else if (inste) {
        engine::audio::SetMuted(true);
        Com::OnSuspend();
        _fullScreenOpen = true;
      }
      break;
    case AdEventType::Rewarded:
      if (!reward) break;
      // Has to happen before Closed, which clears the held callback.
      PayHeldReward(e.amount);
      // A paid video also restarts the interstitial gap, so a request with a diff soon afterwards
      // is skipped.
      _lastMovieTime = Com::GetUnixTime();
      _lastInterstitialTime = Com::GetUnixTime();
      break;
    case AdEventType::Closed:
      if (reward) {
        _fullScreenOpen = false;
        // The request ends with its video, paid or closed early: a failed reload must not pay it.
        _rewardCallBack = nullptr;
        Com::OnResume();
        // Fetches the next video at once, so that one can be ready for the next ShowRewardVideo.
        loadRewardVideo();
      } else if (inste) {
        _fullScreenOpen = false;
        Com::OnResume();
      }
      break;
  }
}

// Reschedules itself every 0.2 s until the advert is closed and at least one second has passed. If
// the show starts at 10.0 and nothing opens, the first check at or after 11.0 finishes the
// request; if an advert opens, the request waits for its Closed event.
void ShownCheck(double startTime, std::shared_ptr<Request> req) {
  if (_fullScreenOpen || engine::time::Unscaled() - startTime < kShownHoldSec) {
    Com::SetTimeout([startTime, req] { ShownCheck(startTime, req); }, kShownCheckSec);
    return;
  }
  DestroyLoadingPanel(0);
  req->Finish();
}

void ShowInterstitialOK(std::shared_ptr<Request> req) {
  // The show now owns the end of the request; its time-out no longer applies.
  req->deadline.Kill();
  // A refused or failed show still goes on to ShownCheck, so the caller gets its callback after
  // about a second.
  if (_isOkInterstitial && _interstitial && Ads().Show(AdKind::Interstitial, *_interstitial))
    _IsReloadInterstitial = true;
  double startTime = engine::time::Unscaled();
  Com::SetTimeout([startTime, req] { ShownCheck(startTime, req); }, kShownCheckSec);
}

// Each call uses up one poll: a counter of 25 allows 25 waits, and the call that receives 0 ends
// the request.
void LoadPoll(int counter, std::shared_ptr<Request> req) {
  --counter;
  if (counter < 0 || req->done) {
    // A request that already called back (its time-out) ends here: an advert popping up over a
    // game that has moved on would be a surprise. The loaded advert waits for the next request.
    if (!req->done) _isOkInterstitial = false;
    DestroyLoadingPanel(0);
    req->Finish();
    return;
  }
  Com::SetTimeout(
      [counter, req] {
        // Checks done again because the time-out may have fired during the wait; LoadPoll then
        // takes its closing branch.
        if (IsLoaded_interstitial() && !req->done)
          ShowInterstitialOK(req);
        else
          LoadPoll(counter, req);
      },
      kLoadPollSec);
}

void ShowInterstitialBannerBody(std::function<void()> callBack) {
  // Stamped when the request starts, not when an advert appears, so a request that shows nothing
  // also restarts the gap.
  _lastInterstitialTime = Com::GetUnixTime();
  _isOkInterstitial = true;
  auto req = std::make_shared<Request>();
  req->callBack = std::move(callBack);
  if (!_SimpleLoading) {
    _SimpleLoading = Com::AddChild("Prefab/SimpleLoading");
    _insteLoadTimeout.Kill();
  }
  // Every request has its own time-out, so one made while the panel is up also ends.
  req->deadline = Com::SetTimeout(
      [req] {
        DestroyLoadingPanel(0);
        req->Finish();
      },
      kLoadingTimeoutSec);
  _insteLoadTimeout = req->deadline;
  // An interstitial left over from an earlier request is used at once, without a new load.
  if (IsLoaded_interstitial()) {
    ShowInterstitialOK(req);
    return;
  }
  LoadInterstitial();
  LoadPoll(kLoadPolls, req);
}

std::string Unit(std::string_view key, std::string_view def, std::string_view sampleKey,
                 std::string_view sampleDef) {
  if (_isTest) return Setting(sampleKey, sampleDef);
  return Setting(key, def);
}

}  // namespace

std::string AppId() { return Setting("adverts.app_id", "zelmorix-desktop-app"); }
std::string UnitFooter() {
  return Unit("adverts.footer", "footer", "adverts.sample_banner", "sample-banner");
}
std::string UnitFooterLong() {
  return Unit("adverts.footer_long", "footer-long", "adverts.sample_banner", "sample-banner");
}
std::string UnitRectangle() {
  return Unit("adverts.rectangle", "rectangle", "adverts.sample_banner", "sample-banner");
}
// In test mode the sample alternates with the load count. LoadInterstitial increments before it
// asks, so load 1 gets the video sample and load 2 the plain one.
std::string UnitInterstitial() {
  if (_isTest && _interstitalShowCount % 2 == 1)
    return Setting("adverts.sample_video_interstitial", "sample-video-interstitial");
  return Unit("adverts.interstitial", "interstitial", "adverts.sample_interstitial", "sample-interstitial");
}
std::string UnitReward() {
  return Unit("adverts.reward", "reward", "adverts.sample_reward", "sample-reward");
}

void Init() {
  if (_isInited) return;
  _isInited = true;
  _adRate_mobileAds = 0.666f;
  _adRate_videoAds = 0.333f;
  AdvertCards::Install();
  Ads().Initialize(AppId());
  // Added before the loads below, so that their events find a listener.
  Ads().AddListener(HandleEvent);
  loadRewardVideo();
  ShowFooterBanner();
  // The footer is shown only to start its load and is hidden again at once. Its Loaded event sets
  // off the chain in HandleOnAdLoaded.
  HideBanner();
  VideoAdsManager::Init();
}

std::optional<Banner> ShowFooterBanner() {
  if (Com::IsPad()) return ShowFooterLongBanner();
  if (_bannerView)
    ShowExisting(_bannerView);
  else
    ShowBanner("", "");
  return _bannerView;
}

std::optional<Banner> ShowFooterLongBanner() {
  if (_bannerViewLong)
    ShowExisting(_bannerViewLong);
  else
    ShowBanner("Long", "");
  return _bannerViewLong;
}

// pos counts only when the rectangle is first created; later calls reuse the remembered position.
// callBack belongs to the close buttons, so it is ignored when isShowBase is false.
std::optional<Banner> ShowRectangleBanner(std::string pos, std::function<void()> callBack, bool isShowBase) {
  HideBanner();
  if (_bannerViewRectangle)
    ShowExisting(_bannerViewRectangle);
  else
    ShowBanner("Rectangle", pos);
  if (isShowBase) {
    engine::DestroyNow(_rectangleBannerBase);
    _rectangleBannerBase = Com::AddChild("Prefab/RectangleBannerBase");
    // Shared by both close buttons and the delayed binding, so a finished panel ignores later
    // clicks.
    auto ended = std::make_shared<bool>(false);
    auto close = [ended, callBack] {
      if (*ended) return;
      Sound::SE_ok();
      engine::DestroyNow(_rectangleBannerBase);
      _rectangleBannerBase = nullptr;
      if (callBack) callBack();
      *ended = true;
      HideBanner();
      ShowFooterBanner();
    };
    auto bind = [close](std::string_view child) {
      if (!_rectangleBannerBase) return;
      if (auto o = _rectangleBannerBase->Find(std::string(child)))
        if (auto b = o->Get<engine::ui::Button>()) b->AddListener(close);
    };
    bind("Base/BtnClose");
    engine::Ref<engine::Object> base = _rectangleBannerBase;
    // BtnCloseAll starts to work only after 7 seconds, and only if this same panel is still there.
    Com::SetTimeout(
        [ended, base, bind] {
          if (!*ended && base) bind("BtnCloseAll");
        },
        kCloseAllDelaySec);
  }
  return _bannerViewRectangle;
}

void HideBanner() {
  Hide(_bannerView);
  Hide(_bannerViewLong);
  Hide(_bannerViewRectangle);
}

void LoadInterstitial() {
  ++_interstitalShowCount;
  // Keeps the exact unit requested, because the loaded check and the show must name the same one.
  _interstitial = UnitInterstitial();
  Ads().Load(AdKind::Interstitial, *_interstitial);
}

bool IsLoaded_interstitial() { return _interstitial && Ads().IsLoaded(AdKind::Interstitial, *_interstitial); }

float GetLastInterstitialDiffSec() { return float(Com::GetUnixTime() - _lastInterstitialTime); }

void ShowInterstitialBanner(std::function<void()> callBack, bool isShowFooterbanner, bool /*isLoadAndShow*/,
                            bool isForceMobileAds, bool isForceVideoAds, int diff) {
  // With diff 60 and the last flow 45 s ago, callBack runs at once and nothing is saved or hidden.
  if (diff != 0 && GetLastInterstitialDiffSec() < float(diff)) {
    if (callBack) callBack();
    return;
  }
  Com::SaveTemp(false);
  HideBanner();
  bool videoAds = isForceVideoAds;
  // Without a forced choice, the video network needs more than 120 s since the last flow and a
  // draw below 0.333. After 100 s the package is used whatever the draw.
  if (!isForceMobileAds && !isForceVideoAds)
    videoAds =
        GetLastInterstitialDiffSec() > kVideoAdsMinGapSec && engine::random::Value() < _adRate_videoAds;
  auto continuation = [callBack, isShowFooterbanner] {
    _insteLoadTimeout.Kill();
    if (callBack) callBack();
    if (isShowFooterbanner) ShowFooterBanner();
  };
  // A video choice that is not ready falls through to the package.
  if (VideoAdsManager::IsInitialized() && videoAds && VideoAdsManager::IsReady("fullScreen")) {
    _lastInterstitialTime = Com::GetUnixTime();
    VideoAdsManager::ShowFullScreen({});
    // Runs as soon as ShowFullScreen returns; this path has no Request and no loading panel.
    continuation();
    return;
  }
  ShowInterstitialBannerBody(continuation);
}

void ShowRewardVideo(std::function<void(double)> callBack, std::function<void()> callBackMovieStart,
                     std::function<void()> callBackMovieSkip) {
  Com::SaveTemp(false);
  _callBackMovieStart = std::move(callBackMovieStart);
  _callBackMovieSkip = std::move(callBackMovieSkip);
  // Copied rather than moved, because the other network may still need callBack below.
  _rewardCallBack = callBack;
  Com::AddLocal("rewardVideo", 1);
  float r = engine::random::Value();
  if (VideoAdsManager::IsInitialized()) {
    bool ready = VideoAdsManager::IsReady("rewardedVideo");
    if (r < _adRate_videoAds && ready) {
      // The other network pays through its own callback; this one must not pay the same request.
      _rewardCallBack = nullptr;
      VideoAdsManager::ShowRewardVideo(std::move(callBack));
      return;
    }
  }
  // With no video loaded nothing is called back here; callBack stays held until an event uses or
  // clears it, or the next call replaces it.
  if (Ads().IsLoaded(AdKind::RewardedVideo, UnitReward())) {
    Com::OnSuspend();
    Ads().Show(AdKind::RewardedVideo, UnitReward());
  }
}

void DestroyLoadingPanel(float delSec) {
  // Goes through a timer even for 0, so the panel is removed by the timer callback and not inside
  // this call.
  Com::SetTimeout(
      [] {
        _insteLoadTimeout = {};
        if (_SimpleLoading) engine::DestroyNow(_SimpleLoading);
        _SimpleLoading = nullptr;
      },
      delSec);
}

void do_callBackMovieSkip() {
  if (!_callBackMovieSkip) return;
  // Emptied before the call, so a skip runs at most once for each reward request.
  auto skip = std::move(_callBackMovieSkip);
  _callBackMovieSkip = nullptr;
  skip();
}

}  // namespace BannerManager
