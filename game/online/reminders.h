// The login-bonus reminders, as local notifications scheduled while the app is away.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Com {

// Days after leaving the app at which a reminder fires.
inline constexpr std::array<int32_t, 9> kReminderDays{1, 2, 3, 7, 10, 20, 30, 50, 100};
constexpr int32_t kSecondsPerDay = 86400;

// Schedules the reminders unless the stored "isNotificationOff" is true.
void setAllNotifications();
// One reminder sec seconds from now, unless reminders are off.
void addNotification(int sec, std::string_view title, std::string_view msg);
// Registers the app's notification channel.
void InitNotification();

}  // namespace Com
