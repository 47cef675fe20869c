// The game's own advert cards on the desktop package: a full-screen card holds the game still and
// ends with exactly one closing event however it goes (a click, the end of the video, the close
// control, a scene change taking it away); a reward card pays only when watched to the end.
#include <cstdlib>

#include "engine/ui/capture.h"
#include "engine/ui/ui_system.h"
#include "game/online/advert_cards.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

using engine::platform::AdEvent;
using engine::platform::AdEventType;

class Cards : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // The base SetUp has put in the scripted networks, so the desktop package comes after it and
    // replaces them; the cards and the listener are then hung on the package that Ads() now
    // returns.
    engine::platform::InstallAdverts(std::make_unique<engine::platform::DesktopAdverts>());
    AdvertCards::InstallOn(engine::platform::Ads());
    engine::platform::Ads().AddListener([this](const AdEvent& e) { events_.push_back(e.type); });
  }
  // Writes the current picture as a PNG, but only when the variable names a folder; otherwise
  // nothing is drawn.
  void Look(const std::string& name) {
    if (const char* out = std::getenv("ZELMORIX_LOOK_DIR"))
      engine::ui::WritePng(engine::ui::Rasterize(engine::ui::BuildDrawList(), kWindow),
                           std::string(out) + "/" + name + ".png");
  }
  int Count(AdEventType t) const { return int(std::count(events_.begin(), events_.end(), t)); }
  std::vector<AdEventType> events_;
};

TEST_F(Cards, FullScreenCardsAlwaysCloseOnce) {
  enum class End { Click, Watch, CloseEarly, SceneChange };
  struct Case {
    const char* name;
    AdKind kind;
    End end;
    int rewards;
  };
  const Case cases[] = {
      {"interstitial, clicked", AdKind::Interstitial, End::Click, 0},
      {"interstitial, scene change", AdKind::Interstitial, End::SceneChange, 0},
      {"reward, watched", AdKind::RewardedVideo, End::Watch, 1},
      {"reward, closed early", AdKind::RewardedVideo, End::CloseEarly, 0},
      {"reward, scene change", AdKind::RewardedVideo, End::SceneChange, 0},
  };
  auto& ads = engine::platform::Ads();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the counts below belong to one showing.
    events_.clear();
    ads.Load(c.kind, "unit");
    Seconds(1);
    ASSERT_TRUE(ads.Show(c.kind, "unit"));
    Frames(2);
    Ref<engine::Object> card = Root("AdvertCard");
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(engine::time::Scale(), 0) << "the game stands still";
    if (std::string_view(c.name) == "interstitial, clicked") Look("card_interstitial");
    if (std::string_view(c.name) == "reward, watched") Look("card_reward");
    switch (c.end) {
      case End::Click:
        card->Get<engine::ui::Button>()->Click();
        break;
      case End::Watch:
        // The card runs on while the time scale is 0, so its length is not measured in scaled game
        // time; the extra half second takes the test past its end.
        Seconds(AdvertCards::kRewardCardSec + 0.5);
        break;
      case End::CloseEarly:
        Seconds(2);
        Press(card, "BtnClose");
        break;
      case End::SceneChange:
        // Taken away with no button pressed and its end not reached, the card must still send its
        // closing event and let time run again.
        engine::DestroyNow(card);
        break;
    }
    // A further second gives a second closing event time to arrive, so the count of 1 also rules
    // out a double.
    Seconds(1);
    EXPECT_FALSE(Root("AdvertCard"));
    EXPECT_EQ(Count(AdEventType::Closed), 1);
    EXPECT_EQ(Count(AdEventType::Rewarded), c.rewards);
    EXPECT_FLOAT_EQ(engine::time::Scale(), 1);
  }
}

TEST_F(Cards, BannerTakesNoClick) {
  engine::platform::Ads().ShowBanner("footer", engine::platform::BannerPosition::Bottom);
  Frames(2);
  Ref<engine::Object> banner = Root("AdvertBanner");
  ASSERT_TRUE(banner);
  engine::ui::BuildDrawList();
  // The point lies half way across the window and 5 above its lower edge, in the bottom banner's
  // place.
  EXPECT_FALSE(engine::ui::HitTest({kWindow.x / 2, kWindow.y - 5}))
      << "a click under the banner goes through";
  Look("banner");
  engine::platform::Ads().HideBanner("footer");
  Frames(2);
  // The hidden banner is kept and only switched off, so the reference taken earlier is still read
  // here.
  EXPECT_FALSE(banner->active_self());
}

}  // namespace
}  // namespace online_testing
