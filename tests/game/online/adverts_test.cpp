// Adverts as the player meets them: every interstitial request ends in exactly one callback, a
// reward video pays 255 to 777 coins once (a failed reload pays nothing more), the login bonus pays
// once a day and a video doubles it, and a shortfall offers a video.
#include "game/online/login_bonus.h"
#include "game/online/reward_videos.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

using Ending = AdScript::Ending;

class Adverts : public OnlineTest {
 protected:
  void Start() {
    BannerManager::Init();
    Seconds(1);  // the footer, the long banner and the first interstitial have loaded
  }
};

TEST_F(Adverts, EveryInterstitialRequestCallsBackExactlyOnce) {
  struct Case {
    const char* name;
    AdScript script;
    int requests;
  };
  const Case cases[] = {
      {"loads at once", {false, 0.2, Ending::Completes, 0.5}, 1},
      {"loads after the time-out", {false, 8, Ending::Completes, 0.5}, 1},
      {"never loads", {true, 0.2, Ending::Completes, 0}, 1},
      {"second request while the panel is up", {false, 3, Ending::Completes, 0.5}, 2},
      {"shown and closed at once", {false, 0, Ending::Skipped, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAdverts();
    ads_->Script(AdKind::Interstitial, c.script);
    Start();
    BannerManager::_interstitial.reset();  // the request has to fetch its own
    std::vector<int> calls(size_t(c.requests), 0);
    for (int i = 0; i < c.requests; ++i)
      BannerManager::ShowInterstitialBanner([&calls, i] { ++calls[size_t(i)]; }, false, true, true, false, 0);
    EXPECT_TRUE(BannerManager::_SimpleLoading) << "the loading panel is up";
    Seconds(20);
    for (int n : calls) EXPECT_EQ(n, 1);
    EXPECT_FALSE(BannerManager::_SimpleLoading) << "the loading panel went";
    EXPECT_FLOAT_EQ(engine::time::Scale(), 1);
  }
}

TEST_F(Adverts, TimeGateCallsBackAtOnceWithoutAnAdvert) {
  Start();
  BannerManager::_lastInterstitialTime = Com::GetUnixTime() - 59;
  int calls = 0;
  BannerManager::ShowInterstitialBanner([&] { ++calls; }, false, true, true, false, 60);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(BannerManager::_SimpleLoading);
}

TEST_F(Adverts, RewardVideoPaysOnceOnEitherNetwork) {
  struct Case {
    const char* name;
    float videoShare;  // 0: the phone's package, 1: the video network
    Ending ending;
    bool pays;
  };
  const Case cases[] = {
      {"package, watched", 0, Ending::Completes, true},
      {"package, closed early", 0, Ending::Skipped, false},
      {"video network, watched", 1.01f, Ending::Completes, true},
      {"video network, skipped", 1.01f, Ending::Skipped, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAdverts();
    ads_->Script(AdKind::RewardedVideo, {false, 0.1, c.ending, 2});
    video_->Script(AdKind::RewardedVideo, {false, 0.1, c.ending, 2});
    ads_->Script(AdKind::Interstitial, {false, 0.1, Ending::Completes, 0.5});
    Start();
    BannerManager::_adRate_videoAds = c.videoShare;
    store().SetInt("coin", 100);
    Com::ShowRewardBanner({}, false, true);
    Seconds(4);
    int paid = store().GetInt("coin") - 100;
    if (c.pays) {
      EXPECT_GE(paid, Com::kRewardCoinMin);
      EXPECT_LE(paid, Com::kRewardCoinMax);
    } else {
      EXPECT_EQ(paid, 0);
    }
    // An unpaid package video leaves its pending reward for the next scene start to drop.
    EXPECT_EQ(store().Has("rewardCoin"), !c.pays && c.videoShare == 0);
    // The next reload fails: an interstitial stands in, and the request is not paid again.
    ads_->Script(AdKind::RewardedVideo, {true, 0.1, Ending::Completes, 0});
    ads_->Load(AdKind::RewardedVideo, BannerManager::UnitReward());
    Seconds(20);
    EXPECT_EQ(store().GetInt("coin") - 100, paid);
  }
}

TEST_F(Adverts, LoginBonusPaysOnceADayAndAVideoDoublesIt) {
  ads_->Script(AdKind::RewardedVideo, {false, 0.1, Ending::Completes, 1});
  Start();
  engine::CreateObject("EditRoot");
  const int64_t now = Com::GetUnixTime();
  store().SetInt("coin", 12345);
  store().SetInt("gem", 7);
  store().SetInt("inGameDate", 3);
  store().SetLong("lastLogoutSec", now - Com::kLoginBonusIntervalSec + 1);
  int ended = 0;
  Com::CheckDailyLoginBonus([&] { ++ended; });
  EXPECT_EQ(ended, 1) << "a second short of a day";
  EXPECT_EQ(store().GetInt("coin"), 12345);

  Frames(1);  // the clock may have passed a whole second
  const int64_t later = Com::GetUnixTime();
  store().SetLong("lastLogoutSec", later - Com::kLoginBonusIntervalSec);
  Com::CheckDailyLoginBonus([&] { ++ended; });
  Com::CheckDailyLoginBonus([&] { ++ended; });  // the same frame: no second bonus
  EXPECT_EQ(ended, 2);
  int bonus = store().GetInt("coin") - 12345;
  EXPECT_GE(bonus, Com::kLoginBonusCoinMin);
  EXPECT_LE(bonus, Com::kLoginBonusCoinMax);
  EXPECT_EQ(store().GetInt("gem"), 7 + 13);
  EXPECT_EQ(store().GetLong("lastLogoutSec"), later);

  Press(Root("DialogPanelOnly"), "Btn2");
  Seconds(4);
  EXPECT_EQ(store().GetInt("coin"), 12345 + 2 * bonus);
  EXPECT_EQ(store().GetInt("gem"), 7 + 2 * 13);
  EXPECT_FALSE(store().Has("rewardCoin"));
  Press(Root("Dialog"), "BtnOK");
  EXPECT_EQ(ended, 3);
}

TEST_F(Adverts, ShortfallOffersAVideo) {
  Start();
  EXPECT_NE(Com::CoinErrorText(1234, false).find("<color=#000000>1,234</color>"), std::string::npos);
  Com::ShowCoinError(1234);
  Ref<engine::Object> shortfall = Root("DialogRewardMovie");
  Press(shortfall, "BtnOK");
  Ref<engine::Object> offer = Root("Dialog2");
  ASSERT_TRUE(offer) << "the offer of a video follows";
  Press(offer, "BtnCancel");
}

}  // namespace
}  // namespace online_testing
