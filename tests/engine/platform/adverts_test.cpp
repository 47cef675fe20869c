/*
 * Runs the scripted and the desktop adverts through loading, showing and closing, and counts the
 * events their listeners receive. Time is simulated: AdvertRig owns the clock the adverts read,
 * and its Advance moves that clock and calls Update after every tick, so no test waits. The rig is
 * declared before the adverts in each test because their clock and listener point back into it.
 * The central rule checked is that a shown advert closes exactly once, whether it completes, is
 * skipped, fails or has a broken card.
 */
#include "engine/platform/adverts.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace engine::platform {
namespace {

// A hand-moved clock and a record of every event, as the game's advert manager would hear them.
struct AdvertRig {
  double now = 0;
  std::vector<AdEvent> events;
  Adverts::Clock clock() {
    // Captures this, so the rig must stay where it is for as long as the adverts may ask for the
    // time.
    return [this] { return now; };
  }
  void Listen(Adverts& ads) {
    ads.AddListener([this](const AdEvent& e) { events.push_back(e); });
  }
  // Rounding can add a tick: ten additions of 0.1 give slightly less than 1, so Advance(ads, 1)
  // makes 11 ticks and moves the clock 1.1 s. Zero or negative seconds do nothing.
  void Advance(Adverts& ads, double seconds, double step = 0.1) {
    for (double t = 0; t < seconds; t += step) {
      now += step;
      ads.Update();
    }
  }
  int Count(AdEventType type) const {
    int n = 0;
    for (const AdEvent& e : events) n += e.type == type;
    return n;
  }
};

TEST(ScriptedAdverts, EveryPathEndsExactlyOnce) {
  using Ending = AdScript::Ending;
  struct Case {
    const char* name;
    AdKind kind;
    AdScript script;
    // Expected number of events of each type. A failure to load gives Failed and no Closed, as
    // nothing was shown; a failure to show gives Loaded, Failed and Closed, without Opened.
    // Interstitials never reward.
    int loaded, failed, opened, rewarded, closed;
  };
  const Case cases[] = {
      {"video completes", AdKind::RewardedVideo, {}, 1, 0, 1, 1, 1},
      {"video skipped", AdKind::RewardedVideo, {.ending = Ending::Skipped}, 1, 0, 1, 0, 1},
      {"video fails to show", AdKind::RewardedVideo, {.ending = Ending::FailsToShow}, 1, 1, 0, 0, 1},
      {"video slow to load and to play",
       AdKind::RewardedVideo,
       {.load_seconds = 8, .show_seconds = 30},
       1,
       0,
       1,
       1,
       1},
      {"video fails to load", AdKind::RewardedVideo, {.load_fails = true, .load_seconds = 2}, 0, 1, 0, 0, 0},
      {"interstitial completes", AdKind::Interstitial, {.show_seconds = 1}, 1, 0, 1, 0, 1},
      {"interstitial slow fail",
       AdKind::Interstitial,
       {.load_seconds = 5, .ending = Ending::FailsToShow, .show_seconds = 3},
       1,
       1,
       0,
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdvertRig rig;
    ScriptedAdverts ads(rig.clock());
    rig.Listen(ads);
    // Set before Load, so that the scripted delay and failure are in place when the request
    // starts.
    ads.Script(c.kind, c.script);
    ads.Load(c.kind, "unit");
    // Slow loads are not done early.
    rig.Advance(ads, c.script.load_seconds - 0.5);
    EXPECT_FALSE(ads.IsLoaded(c.kind, "unit"));
    EXPECT_TRUE(rig.events.empty());
    // Crosses the load time from half a second before it: with load_seconds = 8 the clock goes
    // from about 7.5 to past 8.5.
    rig.Advance(ads, 1);
    EXPECT_EQ(ads.IsLoaded(c.kind, "unit"), !c.script.load_fails);
    const bool shown = ads.Show(c.kind, "unit");
    // True for the FailsToShow rows as well: Show reports that the advert was started, and the
    // failure arrives as an event.
    EXPECT_EQ(shown, !c.script.load_fails);
    EXPECT_FALSE(ads.IsLoaded(c.kind, "unit"));  // an advert is used up by showing it
    EXPECT_FALSE(ads.Show(c.kind, "unit"));
    // The extra minute gives a repeated or late event time to turn up and spoil the counts.
    rig.Advance(ads, c.script.show_seconds + 60);

    EXPECT_EQ(rig.Count(AdEventType::Loaded), c.loaded);
    EXPECT_EQ(rig.Count(AdEventType::Failed), c.failed);
    EXPECT_EQ(rig.Count(AdEventType::Opened), c.opened);
    EXPECT_EQ(rig.Count(AdEventType::Rewarded), c.rewarded);
    EXPECT_EQ(rig.Count(AdEventType::Closed), c.closed);
    if (c.closed) {
      EXPECT_EQ(rig.events.back().type, AdEventType::Closed);  // nothing follows the close
    }
  }
}

TEST(ScriptedAdverts, RecordsCallsAndKeepsBannersOnceLoaded) {
  AdvertRig rig;
  ScriptedAdverts ads(rig.clock());
  rig.Listen(ads);
  ads.Initialize("app");
  // The three calls come before any tick, so the banner is hidden and shown again while its load
  // is pending. The log therefore has one load, and the final show decides that the banner is
  // visible. An unknown position name gives 0, where "TL" gives 5.
  ads.ShowBanner("footer", BannerPositionFromName("TL"));
  ads.HideBanner("footer");
  ads.ShowBanner("footer", BannerPositionFromName("nowhere"));
  rig.Advance(ads, 1);
  EXPECT_TRUE(ads.BannerVisible("footer"));
  EXPECT_EQ(rig.Count(AdEventType::Loaded), 1);  // a banner is requested once, then reused
  EXPECT_EQ(ads.calls,
            (std::vector<std::string>{"initialize app", "show banner footer 5", "load banner footer",
                                      "hide banner footer", "show banner footer 0"}));
}

TEST(DesktopAdverts, TheGamesCardDecidesAndClosesOnce) {
  AdvertRig rig;
  DesktopAdverts ads(rig.clock());
  rig.Listen(ads);
  std::vector<AdFinish> cards;
  // The hook keeps a copy of each finish callback, which lets the test answer long after Show has
  // returned, as a player would.
  ads.SetCardHook([&](const AdCard& card, AdFinish finish) {
    EXPECT_EQ(card.unit, "reward");
    cards.push_back(finish);
  });
  ads.Load(AdKind::RewardedVideo, "reward");
  rig.Advance(ads, 1);
  ASSERT_TRUE(ads.Show(AdKind::RewardedVideo, "reward"));
  rig.Advance(ads, 10);
  EXPECT_EQ(rig.Count(AdEventType::Closed), 0);  // the card is still up: no time-out of our own
  // Stops the test here if the hook was not called once, since cards[0] would then be out of range
  // or the wrong card.
  ASSERT_EQ(cards.size(), 1u);
  cards[0](true);
  cards[0](false);  // a second answer from the card changes nothing
  rig.Advance(ads, 1);
  EXPECT_EQ(rig.Count(AdEventType::Opened), 1);
  EXPECT_EQ(rig.Count(AdEventType::Rewarded), 1);
  EXPECT_EQ(rig.Count(AdEventType::Closed), 1);

  // Closed early: no reward, still one close.
  rig.events.clear();
  // Showing used up the first advert, so another must be loaded; cards.back() is then the second
  // card's callback.
  ads.Load(AdKind::RewardedVideo, "reward");
  rig.Advance(ads, 1);
  ASSERT_TRUE(ads.Show(AdKind::RewardedVideo, "reward"));
  cards.back()(false);
  rig.Advance(ads, 1);
  EXPECT_EQ(rig.Count(AdEventType::Rewarded), 0);
  EXPECT_EQ(rig.Count(AdEventType::Closed), 1);
}

TEST(DesktopAdverts, ClosesWithoutACardAndWhenTheCardFails) {
  AdvertRig rig;
  DesktopAdverts ads(rig.clock());
  rig.Listen(ads);
  ads.Load(AdKind::RewardedVideo, "v");
  rig.Advance(ads, 1);
  ASSERT_TRUE(ads.Show(AdKind::RewardedVideo, "v"));
  // With no hook set the advert runs on its own timer and counts as watched to the end, so the
  // reward comes without any answer.
  rig.Advance(ads, DesktopAdverts::kRewardedSeconds + 1);
  EXPECT_EQ(rig.Count(AdEventType::Rewarded), 1);
  EXPECT_EQ(rig.Count(AdEventType::Closed), 1);

  rig.events.clear();
  // The exception must not escape Show, which still returns true, and the advert must close within
  // the next second although nobody will call its finish.
  ads.SetCardHook([](const AdCard&, AdFinish) { throw std::runtime_error("card broke"); });
  ads.Load(AdKind::Interstitial, "i");
  rig.Advance(ads, 1);
  ASSERT_TRUE(ads.Show(AdKind::Interstitial, "i"));
  rig.Advance(ads, 1);
  EXPECT_EQ(rig.Count(AdEventType::Closed), 1);
}

TEST(DesktopAdverts, ACardOutlivingItsAdvertsFinishesIntoNothing) {
  AdvertRig rig;
  AdFinish late;
  {
    // The inner scope destroys the adverts while late, declared outside, keeps the callback alive.
    // The rig is outside as well, so its clock and event list remain valid.
    DesktopAdverts ads(rig.clock());
    ads.SetCardHook([&](const AdCard&, AdFinish finish) { late = finish; });
    ads.Load(AdKind::Interstitial, "i");
    rig.Advance(ads, 1);
    ASSERT_TRUE(ads.Show(AdKind::Interstitial, "i"));
  }
  ASSERT_TRUE(late);
  late(true);  // must not touch the destroyed adverts
}

TEST(Adverts, AThrowingListenerDoesNotStopTheOthers) {
  AdvertRig rig;
  ScriptedAdverts ads(rig.clock());
  // Registered ahead of the rig on purpose: in the other order the rig would have its event before
  // the throw, and the test would prove nothing.
  ads.AddListener([](const AdEvent&) { throw std::runtime_error("handler broke"); });
  rig.Listen(ads);
  ads.Load(AdKind::Interstitial, "i");
  rig.Advance(ads, 1);
  EXPECT_EQ(rig.Count(AdEventType::Loaded), 1);
}

}  // namespace
}  // namespace engine::platform
