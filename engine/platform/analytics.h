// Analytics: a readiness check that completes in the background, then events. Nothing leaves the
// machine on the desktop; events become trace lines.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::platform {

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::string> parameters;
};

inline constexpr std::string_view kAppOpenEvent = "app_open";

class Analytics {
 public:
  virtual ~Analytics();
  // Starts the readiness check on another thread; Ready() turns true when it is done, and the
  // callback (if any) runs on the main thread from Update.
  void CheckReadiness(std::function<void()> on_ready = {});
  bool Ready() const { return ready_; }
  // A check has been started and its answer not yet taken in by Update.
  bool CheckPending() const { return worker_.joinable(); }
  // Events before readiness are kept and sent, in order, once it is reached.
  void LogEvent(AnalyticsEvent event);
  void LogAppOpen() { LogEvent({std::string(kAppOpenEvent), {}}); }
  void Update();  // main thread, every frame

 protected:
  // Runs on the worker thread; true when the service can take events.
  virtual bool Check() = 0;
  virtual void Send(const AnalyticsEvent& event) = 0;
  void JoinWorker();

 private:
  std::atomic<bool> ready_{false};
  std::atomic<bool> checked_{false};
  bool ready_announced_ = false;
  std::function<void()> on_ready_;
  std::vector<AnalyticsEvent> waiting_;
  std::thread worker_;
};

class DesktopAnalytics : public Analytics {
 public:
  ~DesktopAnalytics() override { JoinWorker(); }

 protected:
  bool Check() override { return true; }
  void Send(const AnalyticsEvent& event) override;
};

class ScriptedAnalytics : public Analytics {
 public:
  ~ScriptedAnalytics() override { JoinWorker(); }
  std::atomic<bool> check_result{true};
  std::vector<AnalyticsEvent> sent;

 protected:
  bool Check() override { return check_result; }
  void Send(const AnalyticsEvent& event) override { sent.push_back(event); }
};

Analytics& Tracking();  // the desktop form unless one is installed
void InstallAnalytics(std::unique_ptr<Analytics> analytics);

}  // namespace engine::platform
