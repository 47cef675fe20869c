// Local notifications, as a phone keeps them for an app: channels, reminders at a moment, cancel all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string icon;    // an icon name of the app: the picture "Icons/" + icon + ".png" of the content
  double fire_at = 0;  // Unix seconds
};

class Notifications {
 public:
  using WallClock = std::function<double()>;  // Unix seconds; the engine's wall clock unless given

  explicit Notifications(WallClock clock = {});
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel);
  virtual void Schedule(const Notification& notification);
  virtual void CancelAll();
  // Shows the reminders that fell due, in order of their time; the platform calls it every frame.
  void Update();

  const std::vector<Notification>& Pending() const { return pending_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  double Now() const { return clock_(); }

 protected:
  virtual void Deliver(const Notification& notification) = 0;
  virtual void Poll() {}               // first thing in Update, on the main thread
  std::vector<Notification> pending_;  // sorted by fire time

 private:
  WallClock clock_;
  std::vector<NotificationChannel> channels_;
};

// Keeps the reminders in memory and, when given a file, in the data folder so that they survive a
// restart. A due one is shown on the desktop when a session bus is there, and logged otherwise.
class DesktopNotifications : public Notifications {
 public:
  struct Unshown;
  explicit DesktopNotifications(std::filesystem::path file = {}, WallClock clock = {});
  void Schedule(const Notification& notification) override;
  void CancelAll() override;

 protected:
  void Deliver(const Notification& notification) override;
  void Poll() override;

 private:
  void Save() const;
  void LoadSaved();
  std::filesystem::path file_;
  std::shared_ptr<Unshown> unshown_;
};

// For tests: records what was delivered.
class ScriptedNotifications : public Notifications {
 public:
  using Notifications::Notifications;
  std::vector<Notification> delivered;
  int cancel_count = 0;
  void CancelAll() override;

 protected:
  void Deliver(const Notification& notification) override { delivered.push_back(notification); }
};

Notifications& LocalNotifications();  // the desktop form (in the data folder) unless one is installed
void InstallNotifications(std::unique_ptr<Notifications> notifications);

}  // namespace engine::platform
