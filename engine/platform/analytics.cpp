/*
 * Holds events back until a background check says the service is ready. The worker thread only
 * stores its answer in atomics; Update, on the main thread, joins it, sends the waiting events and
 * then runs the callback.
 */
#include "engine/platform/analytics.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/installed.h"

namespace engine::platform {

Analytics::~Analytics() = default;

// Derived destructors must call this: the worker uses their Check override, and destroying a
// joinable std::thread ends the program.
void Analytics::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

void Analytics::CheckReadiness(std::function<void()> on_ready) {
  on_ready_ = std::move(on_ready);
  if (worker_.joinable() || ready_) return;  // one check runs at a time; a second ask waits for it
  worker_ = std::thread([this] {
    // The answer is stored before checked_, so an Update that sees checked_ reads the finished
    // result.
    ready_ = Check();
    checked_ = true;
  });
}

void Analytics::LogEvent(AnalyticsEvent event) {
  if (!ready_announced_) {
    waiting_.push_back(std::move(event));
    return;
  }
  Send(event);
}

void Analytics::Update() {
  if (!checked_ || ready_announced_) return;
  JoinWorker();
  checked_ = false;
  if (!ready_) {
    log::Trace("analytics not ready; events stay here");
    return;
  }
  ready_announced_ = true;
  for (const AnalyticsEvent& event : waiting_) Send(event);
  waiting_.clear();
  if (on_ready_) Guard("analytics ready", on_ready_);
}

void DesktopAnalytics::Send(const AnalyticsEvent& event) {
  std::string line = event.name;
  for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
  log::Trace("analytics {}", line);
}

Analytics& Tracking() {
  return detail::InstalledOr<Analytics>([] { return std::make_unique<DesktopAnalytics>(); });
}

void InstallAnalytics(std::unique_ptr<Analytics> analytics) {
  detail::Installed<Analytics>() = std::move(analytics);
}

}  // namespace engine::platform
