/*
 * Keeps scheduled reminders sorted by fire time and hands the due ones to Deliver from Update,
 * which has to be called regularly. The desktop form, when given a file, mirrors the list there:
 * it reads the file back when constructed and rewrites it on a schedule, a cancel or a delivery.
 * Showing a reminder runs on a detached thread; what fails there lands in the mutex-guarded
 * Unshown, and Poll logs it on a later Update.
 */
#include "engine/platform/notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/platform/installed.h"
#include "engine/platform/device.h"

namespace engine::platform {

namespace {

constexpr const char* kAppName = "Zelmorix";
constexpr const char* kScheduleFile = "notifications.tsv";

// Where the desktop library looks for the session bus: the address variable, else the user's
// runtime folder.
bool SessionBusPresent() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus && *bus) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

void LogReminder(const Notification& n) { log::Info("reminder: {}: {}", n.title, n.text); }

// An icon name of the app is a picture under the content's "Icons/"; without one the desktop shows its own.
std::string IconFile(std::string_view icon) {
  if (icon.empty()) return {};
  const std::optional<std::filesystem::path> file = resources::Resolve("Icons/" + std::string(icon) + ".png");
  return file ? file->string() : std::string();
}

}  // namespace

// What the desktop could not show, handed back to the main thread (the log is not for other threads).
struct DesktopNotifications::Unshown {
  std::mutex mutex;
  std::vector<Notification> notifications;
  std::vector<std::string> errors;
};

namespace {

// The desktop call talks to the session bus and may take a while; a frame never waits for it.
void ShowOnDesktop(Notification n, std::string icon_file,
                   std::shared_ptr<DesktopNotifications::Unshown> unshown) {
  // The thread owns copies of its texts and a share of unshown, so it may outlive the
  // DesktopNotifications that started it.
  std::thread([n = std::move(n), icon_file = std::move(icon_file), unshown = std::move(unshown)] {
    static std::mutex init_mutex;
    bool ready = false;
    {
      // Reminders due in one frame start a thread each; the lock lets one of them initialise the
      // library while the others wait.
      std::lock_guard lock(init_mutex);
      ready = notify_is_initted() || notify_init(kAppName);
    }
    GError* error = nullptr;
    bool shown = false;
    if (ready) {
      NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(),
                                                         icon_file.empty() ? nullptr : icon_file.c_str());
      shown = notify_notification_show(note, &error);
      g_object_unref(G_OBJECT(note));
    }
    if (shown) return;
    // Both lists grow under one lock, so errors[i] belongs to notifications[i], which Poll relies
    // on. error is still null when the library did not start, hence the fallback text.
    std::lock_guard lock(unshown->mutex);
    unshown->notifications.push_back(n);
    unshown->errors.push_back(error ? error->message : "the desktop did not answer");
    if (error) g_error_free(error);
  }).detach();
}

// One reminder a line; tabs and line breaks inside a text are escaped so a line stays a reminder.
std::string Escape(std::string_view s) {
  // The backslash is escaped too; otherwise a backslash followed by a plain t in a text would come
  // back as a tab.
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// A doubled backslash takes the last case and gives one back; a lone one at the end is kept.
std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
  }
  return out;
}

// Splits on raw tabs first and unescapes afterwards, so an escaped tab cannot part a field.
// getline yields nothing after a final tab, so a reminder with an empty icon comes back as four
// fields, not five.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(Unescape(field));
  return fields;
}

}  // namespace

Notifications::Notifications(WallClock clock)
    : clock_(clock ? std::move(clock) : WallClock([] { return time::WallClock(); })) {}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering again updates the channel, as a phone does.
  auto same =
      std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
}

void Notifications::Schedule(const Notification& notification) {
  // upper_bound places a reminder behind those with the same time, so equal ones fire in the order
  // they were scheduled.
  auto later = std::upper_bound(pending_.begin(), pending_.end(), notification.fire_at,
                                [](double t, const Notification& n) { return t < n.fire_at; });
  pending_.insert(later, notification);
}

void Notifications::CancelAll() { pending_.clear(); }

void Notifications::Update() {
  Poll();
  const double now = Now();
  // A time equal to now is due: with 10, 20 and 30 pending and now at 20, the first two go out.
  auto due_end =
      std::find_if(pending_.begin(), pending_.end(), [&](const auto& n) { return n.fire_at > now; });
  if (due_end == pending_.begin()) return;
  // The due ones leave pending_ before the first Deliver, so the Save in it writes a file without
  // them, and a Deliver that schedules or cancels does not disturb this loop.
  std::vector<Notification> due(pending_.begin(), due_end);
  pending_.erase(pending_.begin(), due_end);
  for (const Notification& n : due) Deliver(n);
}

// ---- Desktop

DesktopNotifications::DesktopNotifications(std::filesystem::path file, WallClock clock)
    : Notifications(std::move(clock)), file_(std::move(file)), unshown_(std::make_shared<Unshown>()) {
  LoadSaved();
}

void DesktopNotifications::Schedule(const Notification& notification) {
  Notifications::Schedule(notification);
  Save();
}

void DesktopNotifications::CancelAll() {
  Notifications::CancelAll();
  Save();
}

void DesktopNotifications::Deliver(const Notification& n) {
  // Saved before showing, so that a restart does not bring this reminder up again.
  Save();
  if (SessionBusPresent()) {
    ShowOnDesktop(n, IconFile(n.icon), unshown_);
  } else {
    LogReminder(n);
  }
}

void DesktopNotifications::Poll() {
  std::vector<Notification> notifications;
  std::vector<std::string> errors;
  {
    std::lock_guard lock(unshown_->mutex);
    notifications.swap(unshown_->notifications);
    errors.swap(unshown_->errors);
  }
  for (size_t i = 0; i < notifications.size(); ++i) {
    log::Trace("desktop notification failed: {}", errors[i]);
    LogReminder(notifications[i]);
  }
}

void DesktopNotifications::Save() const {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // The whole list is written anew; times keep three decimals, so 1700000000.25 becomes
  // 1700000000.250.
  std::ofstream out(file_, std::ios::trunc);
  for (const Notification& n : pending_) {
    out << fmt::format("{:.3f}", n.fire_at) << '\t' << Escape(n.channel) << '\t' << Escape(n.title) << '\t'
        << Escape(n.text) << '\t' << Escape(n.icon) << '\n';
  }
  if (!out) log::Warn("cannot keep the reminders in {}", file_.string());
}

void DesktopNotifications::LoadSaved() {
  if (file_.empty()) return;
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() < 4) continue;  // a damaged line is one lost reminder, not a failed start
    double fire_at = 0;
    const char* first = f[0].data();
    if (std::from_chars(first, first + f[0].size(), fire_at).ec != std::errc()) continue;
    // Calls the base Schedule because the override would Save and truncate the file still being
    // read. Times already past are kept and go out with the first Update.
    Notifications::Schedule({f[1], f[2], f[3], f.size() > 4 ? f[4] : "", fire_at});
  }
}

// ---- Scripted

void ScriptedNotifications::CancelAll() {
  ++cancel_count;
  Notifications::CancelAll();
}

Notifications& LocalNotifications() {
  return detail::InstalledOr<Notifications>(
      [] { return std::make_unique<DesktopNotifications>(DataDir() / kScheduleFile); });
}

// Destroys the form installed before, so a reference from LocalNotifications must not be held
// across this call. After installing null, the next use makes the desktop form again.
void InstallNotifications(std::unique_ptr<Notifications> notifications) {
  detail::Installed<Notifications>() = std::move(notifications);
}

}  // namespace engine::platform
