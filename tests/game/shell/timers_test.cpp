// Delayed calls and repeating chains run in real time and end with their scene.
#include "game/shell/timers.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

using TimersTest = ShellTest;

TEST_F(TimersTest, ChainCountsItsFiringsAndEndsAtTheNextScene) {
  int counted = 0, endless = 0, stale = 0;
  Com::SetInterval([&] { ++counted; }, 0.1f, true, -1, 3);
  Com::SetInterval([&] { ++endless; }, 0.5f);
  Com::SetInterval([&] { ++stale; }, 0.1f, true, -1, -1, Com::_phase + 7);
  EXPECT_EQ(counted, 1);  // the immediate call
  EXPECT_EQ(stale, 1);
  Seconds(1.2);
  EXPECT_EQ(counted, 4);
  EXPECT_EQ(stale, 1) << "a chain of another phase never fires from the timer";
  EXPECT_EQ(endless, 3);
  // The scene changes while a firing waits: it calls nothing, and nothing follows.
  Seconds(0.25);
  ++Com::_phase;
  Seconds(2);
  EXPECT_EQ(endless, 3);
}

TEST_F(TimersTest, DelayedCallsRunInRealTimeAndCanBeKilled) {
  int fired = 0, killed = 0;
  engine::time::SetScale(0);
  Com::SetTimeout([&] { ++fired; }, 0.5f);
  engine::Timer t = Com::SetTimeout([&] { ++killed; }, 0.5f);
  ++Com::_phase;  // a scene change does not stop a delayed call
  Seconds(0.3);
  t.Kill();
  Seconds(0.4);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(killed, 0);
}

}  // namespace
}  // namespace shell_testing
