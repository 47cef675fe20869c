// Links count where they lead without keeping mail addresses; the review prompts and the channel
// invitation ask once and only when due; reminders follow the player's switch; the lettered server
// time reads back.
#include "engine/platform/notifications.h"
#include "game/online/links.h"
#include "game/online/login_bonus.h"
#include "game/online/reminders.h"
#include "game/online/reward_videos.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/key_table.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

class Services : public OnlineTest {};

TEST_F(Services, MailLinksCountUnderOneKey) {
  const std::string mail = "mailto:help@example.org?subject=Report&body=uid%3D0123456789%20device%3DDesktop";
  Com::GetURL(mail);
  Com::GetURL(mail);
  EXPECT_EQ(store().GetInt("mailto"), 2);
  EXPECT_FALSE(store().Has(mail));
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{mail, mail}));
  Com::GetURL("https://play.example.org/store/apps/details?id=org.example.zelmorix");
  EXPECT_EQ(store().GetInt("AndroidStore"), 1);
  // Every key a link counts under is a known stored setting.
  for (const std::string& url : {mail, std::string("https://example.org/page")})
    EXPECT_TRUE(Com::IsKnownKey(Com::LinkCountKey(url))) << url;
}

TEST_F(Services, ReviewPromptsAndTheChannelInvitationAskOnceWhenDue) {
  // The iOS review without force: not on the first school day, then once.
  store().SetInt("inGameDate", 1);
  Com::ShowIOSReview(false);
  EXPECT_FALSE(store().Has("isShowIosRequestStoreReview"));
  store().SetInt("inGameDate", 3);
  Com::ShowIOSReview(false);
  EXPECT_TRUE(store().GetBool("isShowIosRequestStoreReview"));

  // The repeated-play prompt: never in the first scene of a run, then once per installation.
  Main::_nowGameCount = 1;
  EXPECT_FALSE(Com::CheckAndroidRateDialog());
  Main::_nowGameCount = 2;
  EXPECT_TRUE(Com::CheckAndroidRateDialog());
  EXPECT_FALSE(Com::CheckAndroidRateDialog());

  // The 100-quest prompt stores its time before it asks, so a cancelled one is not asked again.
  Quest::_questArray.reset();
  store().SetInt("endQuestCount", 99);
  EXPECT_FALSE(Com::ShowAndroidRateDialog());
  EXPECT_FALSE(store().Has("showAndroidRateDialogTime"));
  store().SetInt("endQuestCount", 100);
  EXPECT_TRUE(Com::ShowAndroidRateDialog());
  EXPECT_TRUE(store().Has("showAndroidRateDialogTime"));
  EXPECT_FALSE(Com::ShowAndroidRateDialog());

  // The channel invitation is not offered to a player who has opened the channel already.
  Com::LoadLinks();
  Com::GetURL(Com::_URL_YouTube);
  EXPECT_FALSE(Com::ShowYouTubeDialog());
  EXPECT_FALSE(store().Has("isEndYouTubeDialog"));
  store().Delete(Com::_URL_YouTube);
  EXPECT_TRUE(Com::ShowYouTubeDialog());
  EXPECT_FALSE(Com::ShowYouTubeDialog());
  Main::_nowGameCount = 0;
}

TEST_F(Services, RemindersFollowTheSwitch) {
  auto& n = engine::platform::LocalNotifications();
  Com::InitNotification();
  Com::setAllNotifications();
  ASSERT_EQ(n.Pending().size(), Com::kReminderDays.size());
  EXPECT_NEAR(n.Pending()[0].fire_at, engine::time::WallClock() + Com::kSecondsPerDay, 1);
  EXPECT_NEAR(n.Pending().back().fire_at, engine::time::WallClock() + 100.0 * Com::kSecondsPerDay, 1);
  n.CancelAll();
  store().SetBool("isNotificationOff", true);
  Com::setAllNotifications();
  EXPECT_TRUE(n.Pending().empty());
}

TEST_F(Services, LoginTimeReads) {
  struct Case {
    const char* text;
    int64_t time;
  };
  const Case cases[] = {{"1700000000\n", 1700000000}, {"mxkkkkkkkk\n", 1700000000}, {"", -1}, {"12a4", -1}};
  for (const Case& c : cases) EXPECT_EQ(Com::ConvertTime(c.text), c.time) << c.text;
}

}  // namespace
}  // namespace online_testing
