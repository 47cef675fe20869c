/*
 * Schedules a series of login-bonus reminders as local notifications, each at a fixed number of
 * days from now. InitNotification must run first, because it sets the channel id that
 * addNotification puts on each notification.
 */
#include "game/online/reminders.h"

#include <string>

#include "engine/core/time.h"
#include "engine/platform/notifications.h"
#include "engine/store/settings.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"

namespace Com {

namespace {

constexpr std::string_view kTitle = "Zelmorix";
constexpr std::string_view kIcon = "icon_1";

std::string AppIdentifier() {
  return engine::settings::Current().String("app.identifier", "org.example.zelmorix");
}

}  // namespace

void InitNotification() {
  _notification_channel_id = AppIdentifier();
  std::string name = _isEn ? "ZelmorixSimulator" : "Zelmorixシミュレーター";
  engine::platform::LocalNotifications().RegisterChannel(
      {_notification_channel_id, name, name, engine::platform::NotificationImportance::High});
}

// Days become seconds before scheduling, so 3 days pass 259200. The language is settled here, and
// reminders already scheduled keep their text.
void setAllNotifications() {
  std::string_view msg = _isEn ? "Login bonus is ready! You can x2" : "ログボが貯まったよ☆動画で2倍!";
  for (int32_t days : kReminderDays) addNotification(days * kSecondsPerDay, kTitle, msg);
}

void addNotification(int sec, std::string_view title, std::string_view msg) {
  // Tested here and not in the loop above, so single reminders obey the switch too.
  if (Storage().GetBool("isNotificationOff")) return;
  engine::platform::Notification n;
  n.channel = _notification_channel_id;
  n.title = std::string(title);
  n.text = std::string(msg);
  n.icon = std::string(kIcon);
  n.fire_at = engine::time::WallClock() + sec;
  engine::platform::LocalNotifications().Schedule(n);
}

}  // namespace Com
