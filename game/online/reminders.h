// The login-bonus reminders, as local notifications.
#pragma once

namespace Com {

// Schedules the reminders unless the stored "isNotificationOff" is true.
void setAllNotifications();
// Registers the app's notification channel.
void InitNotification();

}  // namespace Com
