#include "game/online/reminders.h"

namespace Com {

void setAllNotifications() {
  // TODO: what is missing: the nine reminders and their texts.
}

void InitNotification() {
  // TODO: what is missing: the channel with the application identifier.
}

}  // namespace Com
