#include "game/testscenes/banner_test.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/online/banner_manager.h"
#include "game/shell/buttons.h"
#include "game/shell/scene_objects.h"

namespace game {
namespace {

constexpr std::string_view kButton = "Canvas/Button";
constexpr std::string_view kButtonText = "Canvas/Button/Text";

// The platform's default number text: the shortest form that reads back as the same float.
std::string GameSeconds() { return fmt::format("{}", float(engine::time::Game())); }

}  // namespace

void BannerTest::OnStart() {
  BannerManager::Init();
  BannerManager::LoadInterstitial();
  Com::Btn(kButton, [this] { OnTest(); });
  BannerManager::ShowFooterBanner();
}

void BannerTest::OnTest() {
  Com::SetTxt(kButtonText, "Loading.." + GameSeconds());
  // No time gate (diff 0): every press runs the whole advert flow.
  BannerManager::ShowInterstitialBanner(
      [] {
        engine::log::Trace("BannerTest: interstitial callback");
        Com::SetTxt(kButtonText, "CallBack " + GameSeconds());
      },
      true, true, false, false, 0);
}

void BannerTest::OnPause(bool paused) {
  engine::log::Trace("BannerTest: {}", paused ? "paused" : "resumed");
  // An interstitial that was shown is used up; the next press needs a fresh one.
  if (!paused && BannerManager::_IsReloadInterstitial) BannerManager::LoadInterstitial();
}

void BannerTest::OnSuspend() {
  engine::log::Trace("BannerTest: suspended");
  _isSuspended = true;
}

}  // namespace game
