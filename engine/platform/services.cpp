/*
 * Calls Update on adverts, notifications and analytics in turn, fetching the services anew so a
 * replaced notifications form is used at once.
 */
#include "engine/platform/services.h"

#include "engine/core/loop.h"
#include "engine/platform/adverts.h"
#include "engine/platform/analytics.h"
#include "engine/platform/notifications.h"

namespace engine::platform {

void UpdateServices() {
  Ads().Update();
  LocalNotifications().Update();
  Tracking().Update();
}

void InstallServiceHooks() { AddPhaseHook(Phase::Input, "platform services", UpdateServices); }

}  // namespace engine::platform
