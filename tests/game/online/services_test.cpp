// Links count where they lead without keeping mail addresses; reminders follow the player's switch;
// the lettered server time reads back.
#include "engine/platform/notifications.h"
#include "game/online/links.h"
#include "game/online/login_bonus.h"
#include "game/online/reminders.h"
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
