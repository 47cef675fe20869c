/*
 * Drives reminders from a clock the test owns: the callback returns a local `now`, so time moves
 * by plain assignment and nothing is delivered until the next Update(). One test follows channels,
 * delivery order and cancelling, the other stores reminders in a file and reads them back through
 * a second object.
 */
#include "engine/platform/notifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace engine::platform {
namespace {

constexpr double kDay = 86400;

TEST(Notifications, DueRemindersArriveInTimeOrderAndCancelAllEmpties) {
  double now = 1000;
  ScriptedNotifications n([&] { return now; });
  n.RegisterChannel({"app", "Name", "Description", NotificationImportance::High});
  n.RegisterChannel({"app", "Renamed", "Description", NotificationImportance::High});
  ASSERT_EQ(n.Channels().size(), 1u);  // registering again updates the one channel
  EXPECT_EQ(n.Channels()[0].name, "Renamed");

  // Scheduled as 3, 1, 2, so finding "1" before "2" below shows ordering by fire time. At now =
  // 1000 + 2 * 86400 the second is due to the exact second, so the bound is inclusive.
  for (int days : {3, 1, 2}) n.Schedule({"app", "T", std::to_string(days), "icon_1", now + days * kDay});
  n.Update();
  EXPECT_TRUE(n.delivered.empty());
  now += 2 * kDay;
  n.Update();
  ASSERT_EQ(n.delivered.size(), 2u);
  EXPECT_EQ(n.delivered[0].text, "1");
  EXPECT_EQ(n.delivered[1].text, "2");
  ASSERT_EQ(n.Pending().size(), 1u);
  n.CancelAll();
  now += 10 * kDay;
  n.Update();
  EXPECT_EQ(n.delivered.size(), 2u);
  EXPECT_EQ(n.cancel_count, 1);
}

TEST(Notifications, DesktopScheduleSurvivesARestart) {
  TempDir tmp;
  const auto file = tmp.path / "notifications.tsv";
  double now = 5000;
  {
    DesktopNotifications n(file, [&] { return now; });
    // The tab, line break and backslash in this text must come back unchanged from the file.
    n.Schedule({"app", "Zelmorix", "ログボ\tが\n貯まったよ\\", "icon_1", now + kDay});
    n.Schedule({"app", "Zelmorix", "second", "", now + 2 * kDay});
  }
  {
    std::ofstream(file, std::ios::app) << "garbage line\n";  // one damaged line loses only itself
  }
  DesktopNotifications again(file, [&] { return now; });
  ASSERT_EQ(again.Pending().size(), 2u);
  EXPECT_EQ(again.Pending()[0].text, "ログボ\tが\n貯まったよ\\");
  EXPECT_DOUBLE_EQ(again.Pending()[0].fire_at, now + kDay);
  EXPECT_EQ(again.Pending()[1].text, "second");
  again.CancelAll();
  // A new object on the same file shows that CancelAll() emptied the stored schedule too.
  EXPECT_TRUE(DesktopNotifications(file).Pending().empty());
}

}  // namespace
}  // namespace engine::platform
