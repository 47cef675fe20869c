// The online services against stand-ins: scripted advert networks, web view, address opener and
// notifications, a wall clock that moves with the test's frames, and the network hooks, so a test can
// put a server of its own on this machine and wait for its answers.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/platform/address_opener.h"
#include "engine/platform/adverts.h"
#include "engine/platform/notifications.h"
#include "engine/platform/services.h"
#include "engine/platform/web_view.h"
#include "engine/ui/button.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/server_client.h"
#include "game/online/video_ads_manager.h"
#include "game/shell/templates.h"
#include "tests/game/shell/ui_services_fixture.h"

namespace online_testing {

using engine::Ref;
using engine::platform::AdKind;
using engine::platform::AdScript;

class OnlineTest : public shell_testing::UiServicesTest {
 protected:
  // Start of the wall clock, in seconds; now_ is added to it, so with now_ at 90 the clock reads
  // 1,700,000,090.
  static constexpr double kEpoch = 1'700'000'000;

  void SetUp() override {
    UiServicesTest::SetUp();
    engine::time::SetWallClockSource([] { return kEpoch + now_; });
    engine::platform::InstallServiceHooks();
    engine::net::InstallNetHooks();
    auto ads = std::make_unique<engine::platform::ScriptedAdverts>();
    // The plain pointer is taken before the move, which empties ads. It stays for scripting, while
    // the package belongs to whoever it was handed to.
    ads_ = ads.get();
    engine::platform::InstallAdverts(std::move(ads));
    auto video = std::make_unique<engine::platform::ScriptedAdverts>();
    video_ = video.get();
    VideoAdsManager::InstallPackage(std::move(video));
    auto opener = std::make_unique<engine::platform::ScriptedAddressOpener>();
    opener_ = opener.get();
    engine::platform::InstallAddressOpener(std::move(opener));
    engine::platform::InstallNotifications(std::make_unique<engine::platform::ScriptedNotifications>());
    // A factory, not one view: after Com::webView is reset, the next page can get a new scripted
    // view.
    engine::platform::InstallWebViewFactory(
        [] { return std::make_unique<engine::platform::ScriptedWebView>(); });
    ResetAdverts();
  }
  void TearDown() override {
    Com::SetServerAccess(std::nullopt);
    UiServicesTest::TearDown();
    engine::time::SetWallClockSource({});
  }

  // BannerManager and VideoAdsManager keep their state in globals that outlive a test, so it is
  // put back here before each one; a test with several cases can call this between them.
  static void ResetAdverts() {
    using namespace BannerManager;
    _isInited = false;
    // At the test clock's start this is 1,700,000,060 s ago, so a gate of 60 s does not hold back
    // the first interstitial.
    _lastInterstitialTime = -60;
    _lastMovieTime = std::numeric_limits<int64_t>::min();
    _adRate_mobileAds = 0.666f;
    _adRate_videoAds = 0.333f;
    _bannerView.reset();
    _bannerViewLong.reset();
    _bannerViewRectangle.reset();
    _interstitial.reset();
    _rewardCallBack = nullptr;
    _callBackMovieStart = _callBackMovieSkip = nullptr;
    _SimpleLoading = nullptr;
    VideoAdsManager::_Finished = nullptr;
  }

  // Frames without moving the clocks, until every request has its answer (or 5 s of real time).
  void WaitNet() {
    // Real time, since the test clock stands still here. A time-out ends the wait without failing,
    // so the caller's own checks must notice it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::net::HttpInFlight() > 0 && std::chrono::steady_clock::now() < until) {
      engine::RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame for what the last answer has set going.
    engine::RunFrame();
  }

  // The first root whose name contains the part, or null. Dialog also matches Dialog2 and
  // DialogPanelOnly, so pass enough of the name to tell open dialogs apart.
  static Ref<engine::Object> Root(std::string_view part) {
    for (auto& r : engine::Roots())
      if (r && r->name().find(part) != std::string::npos) return r;
    return nullptr;
  }
  static void Press(const Ref<engine::Object>& dialog, std::string_view button) {
    ASSERT_TRUE(dialog);
    Ref<engine::Object> b = Com::FindChild(dialog, button);
    ASSERT_TRUE(b) << button;
    b->Get<engine::ui::Button>()->Click();
  }
  // Needs a web view to exist already and to come from the scripted factory: the cast is not
  // checked.
  engine::platform::ScriptedWebView& View() {
    return static_cast<engine::platform::ScriptedWebView&>(*Com::webView);
  }

  engine::platform::ScriptedAdverts* ads_ = nullptr;
  engine::platform::ScriptedAdverts* video_ = nullptr;
  engine::platform::ScriptedAddressOpener* opener_ = nullptr;
};

}  // namespace online_testing
