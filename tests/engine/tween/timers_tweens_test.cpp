/*
 * Checks timers and tweens by stepping an injected clock one sixtieth of a second at a time, so
 * results do not depend on real time. Each test arms its work, runs frames and then looks at
 * counters, handles or object transforms. Clock, time scale, hooks, timers and objects are shared
 * by the process, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Frames on an injected clock, with only the timer and tween hooks installed.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    time::SetUnscaledSource([this] { return now_; });
    time::SetScale(1);
    ClearPhaseHooks();
    InstallTweenHooks();
    // A frame at time 0 takes up the jump back from the previous test's clock before anything is
    // armed.
    RunFrame();
  }
  void TearDown() override {
    KillAllTimers();
    DestroyAllObjects();
    time::SetScale(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now_ += kFrame;
      RunFrame();
    }
  }
  // Adding 0.5 rounds to the nearest frame. Without it, 0.1 s could come out just under 6 frames
  // and be cut to 5.
  void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }

  double now_ = 0;
};

TEST_F(TimeTest, TimerNeverFiresInTheCallThatArmsIt) {
  int fired = 0, inner = 0;
  After(0, [&] {
    fired++;
    After(0, [&] { inner++; });  // armed while timers run: waits for the next pass too
  });
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(inner, 0);
  Frames(1);
  EXPECT_EQ(inner, 1);
}

TEST_F(TimeTest, TimerKillPauseAndRepeat) {
  int self_killing = 0, repeating = 0, paused = 0;
  // The callback captures t by reference because the handle is assigned only once Every returns.
  // That works because a timer does not fire inside the call that arms it.
  Timer t = Every(0.1f, [&] {
    self_killing++;
    t.Kill();
  });
  // Repeat counts the firings after the first, so 2 gives three in all, at 0.1, 0.2 and 0.3 s.
  After(0.1f, [&] { repeating++; }, {.repeat = 2});
  Timer p = After(0.5f, [&] { paused++; });
  Seconds(0.3);
  p.Pause();
  Seconds(1);
  EXPECT_EQ(paused, 0);
  p.Resume();
  Seconds(0.1);
  EXPECT_EQ(paused, 0) << "the remaining 0.2 s are kept";
  // The timer had run 0.3 s before the pause and 0.1 s after it; this brings it to 0.55 s, past
  // its 0.5.
  Seconds(0.15);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(self_killing, 1);
  EXPECT_EQ(repeating, 3);
  EXPECT_FALSE(p.alive());
  p.Kill();  // after firing: harmless
  t.Kill();
}

TEST_F(TimeTest, OwnerBoundTimerIsDroppedWithItsOwner) {
  Ref<Object> owner = CreateObject("owner");
  int fired = 0;
  Timer t = After(owner, 0.1f, [&] { fired++; });
  EXPECT_TRUE(t.alive());
  DestroyNow(owner);
  // The handle is dead as soon as the owner is destroyed, with no frame in between.
  EXPECT_FALSE(t.alive());
  Seconds(0.5);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimeTest, TimeScaleZeroStopsGameTimeOnly) {
  Ref<Object> game = CreateObject("game");
  Ref<Object> ui = CreateObject("ui");
  int unscaled_timer = 0, game_timer = 0;
  After(0.2f, [&] { unscaled_timer++; });
  After(0.2f, [&] { game_timer++; }, {.clock = Clock::Game});
  // With no clock named, a tween follows game time, while the plain timer above runs unscaled. The
  // defaults are opposite, so the other timer and the other tween name theirs.
  MoveLocal(game, {1, 0, 0}, 0.5f);
  MoveLocal(ui, {1, 0, 0}, 0.5f, {.clock = Clock::Unscaled});
  time::SetScale(0);
  Seconds(1);
  EXPECT_EQ(unscaled_timer, 1);
  EXPECT_EQ(game_timer, 0);
  EXPECT_EQ(game->local_position().x, 0);
  EXPECT_FLOAT_EQ(ui->local_position().x, 1);
  time::SetScale(1);
  Seconds(1);
  EXPECT_EQ(game_timer, 1);
  EXPECT_FLOAT_EQ(game->local_position().x, 1);
}

TEST_F(TimeTest, TweenTakesItsStartValueWhenItStartsAndEasesOutQuad) {
  Ref<Object> o = CreateObject("o");
  MoveLocal(o, {10, 0, 0}, 1, {.delay = 0.5f});
  Seconds(0.25);
  o->set_local_position({2, 0, 0});  // moved during the delay: the tween starts from here
  Seconds(0.75);
  // Half way: out-quad has covered three quarters of 2..10.
  EXPECT_NEAR(o->local_position().x, 2 + 0.75f * 8, 0.05f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(o->local_position().x, 10);
}

TEST_F(TimeTest, RotationTurnsTheShorterWay) {
  Ref<Object> o = CreateObject("o");
  struct Case {
    float from, to;
  };
  // The turns are +20, -20 and +179 degrees. The last stops one short of 180, where both ways
  // would be equally long.
  for (Case c : {Case{350, 10}, Case{10, 350}, Case{90, 270 - 1}}) {
    o->set_local_euler({0, c.from, 0});
    RotateLocal(o, {0, c.to, 0}, 1, {.ease = Ease::Linear});
    Seconds(0.5);
    // For 350 to 10 this is 350 + 20 / 2 = 360, which is the same angle as 0, so the checks
    // compare through DeltaAngle and not by value.
    float want = c.from + DeltaAngle(c.from, c.to) / 2;
    EXPECT_NEAR(DeltaAngle(o->local_euler().y, want), 0, 0.5f) << c.from << " to " << c.to;
    Seconds(0.6);
    EXPECT_NEAR(DeltaAngle(o->local_euler().y, c.to), 0, 0.01f);
  }
  // A world rotation under a turned parent.
  Ref<Object> child = CreateObject("child", o);
  o->set_local_euler({0, 90, 0});
  Rotate(child, {0, 180, 0}, 0.5f);
  Seconds(0.6);
  EXPECT_NEAR(DeltaAngle(child->euler().y, 180), 0, 0.01f);
  // The parent is turned by 90, so a world angle of 180 leaves 90 for the child itself.
  EXPECT_NEAR(DeltaAngle(child->local_euler().y, 90), 0, 0.01f);
}

TEST_F(TimeTest, PunchSwingsAboutItsStartAndSettlesOnIt) {
  struct Case {
    float elasticity, lowest_below;  // the lowest scale must stay below this
  };
  // With elasticity 1 the scale must swing clearly below its start of 2. With 0 it must not drop
  // below 2 at all, and the limit of 2.0001 only lets the untouched starting value pass.
  for (Case c : {Case{1, 1.6f}, Case{0, 2.0001f}}) {
    Ref<Object> o = CreateObject("o");
    o->set_local_scale({2, 2, 2});
    float high = 2, low = 2;
    int updates = 0;
    PunchScale(o, {1, 1, 1}, 1, 10, c.elasticity, {.on_update = [&] {
                 high = std::max(high, o->local_scale().x);
                 low = std::min(low, o->local_scale().x);
                 updates++;
               }});
    Seconds(1.1);
    EXPECT_GT(high, 2.5f);
    EXPECT_LT(low, c.lowest_below) << c.elasticity;
    EXPECT_GE(low, c.elasticity ? 0.0f : 2.0f);
    EXPECT_FLOAT_EQ(o->local_scale().x, 2);
    // One second is about 60 frames; 55 leaves room for those at either end.
    EXPECT_GE(updates, 55);
  }
}

TEST_F(TimeTest, OfTwoOnOnePropertyTheLaterWins) {
  Ref<Object> o = CreateObject("o");
  bool first_completed = false;
  Tween first = MoveLocal(o, {10, 0, 0}, 1, {.on_complete = [&] { first_completed = true; }});
  ScaleTo(o, {2, 2, 2}, 1);  // another property: untouched
  Seconds(0.2);
  Move(o, {-5, 0, 0}, 0.5f);  // world and local moves are one property
  Seconds(1);
  EXPECT_FALSE(first.alive());
  // A replaced tween ends without its completion callback, so callers cannot count on that
  // callback for cleanup.
  EXPECT_FALSE(first_completed);
  EXPECT_FLOAT_EQ(o->local_position().x, -5);
  EXPECT_FLOAT_EQ(o->local_scale().x, 2);
}

TEST_F(TimeTest, TweenDiesWithItsTargetAndGuardsItsCallbacks) {
  Ref<Object> o = CreateObject("o");
  bool completed = false;
  Tween t = ScaleTo(o, {3, 3, 3}, 1, {.on_complete = [&] { completed = true; }});
  Seconds(0.2);
  DestroyNow(o);
  // Taken after the owner is gone: an unchanged count later shows that no update failed on the
  // destroyed target.
  size_t errors = GuardedErrorCount();
  Seconds(1);
  EXPECT_FALSE(t.alive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(GuardedErrorCount(), errors);

  // A throwing setter ends its tween with one counted error, not one a frame.
  Ref<Object> p = CreateObject("p");
  Tween bad = Value(
      p, "alpha", [] { return Vec4(0); }, [](Vec4) { throw std::runtime_error("no such label"); }, Vec4(1),
      1);
  // About 30 frames pass, so an error on each would show up clearly against the expected one.
  Seconds(0.5);
  EXPECT_FALSE(bad.alive());
  EXPECT_EQ(GuardedErrorCount(), errors + 1);

  // A tween killed by its own update callback (the sanitizer build sees a freed callback).
  Tween self;
  int updates = 0;
  // The callback captures self by reference, as the handle is filled in only when MoveLocal
  // returns.
  self = MoveLocal(p, {1, 1, 1}, 1, {.on_update = [&] {
                     updates++;
                     self.Kill();
                   }});
  Seconds(0.5);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(self.alive());
}

}  // namespace
}  // namespace engine
