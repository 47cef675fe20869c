// The advert manager: banners, one interstitial at a time behind a loading panel, and the reward
// video, over the phone's advert package; a share of the full-screen adverts goes to the video-ads
// network (video_ads_manager.h). Around the package's full-screen adverts the game is suspended as
// if it had gone to the background. All state lives for the whole process.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/adverts.h"
#include "engine/tween/timer.h"

namespace BannerManager {

struct Banner {
  std::string unit;
  engine::platform::BannerPosition position = engine::platform::BannerPosition::Bottom;
};

// Test mode: the provider's sample units stand in for ours. Nothing sets it.
inline bool _isTest = false;
inline bool _IsReloadInterstitial = false;
inline float _adRate_mobileAds = 0.666f;
inline float _adRate_videoAds = 0.333f;
// Unix seconds of the last interstitial flow (or paid package video) and of the last paid video.
inline int64_t _lastInterstitialTime = -60;
inline int64_t _lastMovieTime = std::numeric_limits<int64_t>::min();
inline engine::Ref<engine::Object> _SimpleLoading;
inline std::optional<Banner> _bannerView, _bannerViewLong, _bannerViewRectangle;
// The current interstitial's unit; replaced by every load.
inline std::optional<std::string> _interstitial;
inline std::function<void(double)> _rewardCallBack;
inline std::function<void()> _callBackMovieStart, _callBackMovieSkip;
inline engine::Ref<engine::Object> _rectangleBannerBase;
inline bool _isInited = false;
inline engine::Timer _insteLoadTimeout;

// The package's units, from the settings (sample ones in test mode).
std::string AppId();
std::string UnitFooter();
std::string UnitFooterLong();
std::string UnitRectangle();
std::string UnitInterstitial();
std::string UnitReward();

void Init();
std::optional<Banner> ShowFooterBanner();
std::optional<Banner> ShowFooterLongBanner();
std::optional<Banner> ShowRectangleBanner(std::string pos, std::function<void()> callBack, bool isShowBase);
void HideBanner();
void LoadInterstitial();
bool IsLoaded_interstitial();
float GetLastInterstitialDiffSec();
// Shows an interstitial, then calls callBack exactly once. With diff, no advert within diff seconds
// of the last one (callBack at once). isLoadAndShow has no effect.
void ShowInterstitialBanner(std::function<void()> callBack = {}, bool isShowFooterbanner = false,
                            bool isLoadAndShow = true, bool isForceMobileAds = false,
                            bool isForceVideoAds = false, int diff = 0);
// A reward video; callBack gets the reward amount, at most once per payment.
void ShowRewardVideo(std::function<void(double)> callBack, std::function<void()> callBackMovieStart = {},
                     std::function<void()> callBackMovieSkip = {});
void DestroyLoadingPanel(float delSec);
void do_callBackMovieSkip();

}  // namespace BannerManager
