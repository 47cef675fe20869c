#include "engine/platform/analytics.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine::platform {
namespace {

// Runs frames until the background check has come back (or a generous bound passes).
void UpdateUntilChecked(Analytics& a) {
  for (int i = 0; i < 500 && a.CheckPending(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    a.Update();
  }
}

TEST(Analytics, EventsWaitForReadinessThenGoInOrder) {
  ScriptedAnalytics a;
  a.LogAppOpen();
  a.LogEvent({"quest", {{"id", "1"}}});
  bool announced = false;
  a.CheckReadiness([&] { announced = true; });
  EXPECT_TRUE(a.sent.empty());  // nothing is sent before the check has completed
  UpdateUntilChecked(a);
  ASSERT_TRUE(a.Ready());
  EXPECT_TRUE(announced);
  ASSERT_EQ(a.sent.size(), 2u);
  EXPECT_EQ(a.sent[0].name, kAppOpenEvent);
  EXPECT_EQ(a.sent[1].parameters.at("id"), "1");
  a.LogEvent({"later", {}});
  EXPECT_EQ(a.sent.size(), 3u);
}

TEST(Analytics, AFailedCheckKeepsEventsAndCanBeAskedAgain) {
  ScriptedAnalytics a;
  a.check_result = false;
  a.LogAppOpen();
  a.CheckReadiness();
  UpdateUntilChecked(a);
  EXPECT_FALSE(a.Ready());
  EXPECT_TRUE(a.sent.empty());
  a.check_result = true;
  bool announced = false;
  a.CheckReadiness([&] { announced = true; });
  UpdateUntilChecked(a);
  EXPECT_EQ(a.sent.size(), 1u);
}

}  // namespace
}  // namespace engine::platform
