// The walking rules as a table of situations, and a small simulation of frames and fixed steps that
// shows the walk is the same at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/movement.h"

namespace {

using movement::KeyEdges;
using movement::Keys;
using movement::Stick;

float Speed(engine::Vec3 v) { return std::hypot(v.x, v.z); }

TEST(Movement, SpeedsOfEveryGait) {
  struct Case {
    const char* what;
    engine::Vec2 stick;
    movement::Rate rate;
    float metresPerSecond;
  } cases[] = {
      {"full stick", {0, 1}, {}, 6},
      {"a key", {0, movement::kKeyDeflection}, {}, 4.8f},
      {"dash", {0, 1}, {1, 1, true}, 18},
      {"dash on a key", {0, movement::kKeyDeflection}, {1, 1, true}, 14.4f},
      {"chick", {0, 1}, {0.5f, 1, false}, 3},
      {"ride twice as fast", {0, 1}, {1, 2, false}, 12},
  };
  for (const auto& c : cases) {
    float rate = movement::StepRate(c.rate);
    EXPECT_NEAR(Speed(movement::HorizontalVelocity(c.stick, rate, 0)), c.metresPerSecond, 1e-4f) << c.what;
  }
}

TEST(Movement, StickIsRelativeToTheHeading) {
  // Yaw 90 faces +x: pushing forward walks along +x.
  engine::Vec3 v = movement::HorizontalVelocity({0, 1}, 1, 90);
  EXPECT_NEAR(v.x, 5, 1e-4f);
  EXPECT_NEAR(v.z, 0, 1e-4f);
}

TEST(Movement, DashIsOfferedBetweenSixTenthsAndThreeSeconds) {
  struct Case {
    float pressSec;
    bool offered;
  } cases[] = {{0, false}, {0.6f, false}, {0.61f, true}, {3, true}, {3.01f, false}};
  for (const auto& c : cases) EXPECT_EQ(movement::OffersDash(c.pressSec), c.offered) << c.pressSec;
}

TEST(Movement, ReversingAnAxisRestartsThePress) {
  EXPECT_TRUE(movement::Reversed({-0.5f, 0}, {0.5f, 0}));
  EXPECT_TRUE(movement::Reversed({0, 0.8f}, {0, -0.8f}));
  EXPECT_FALSE(movement::Reversed({0, 0.8f}, {0, 0}));
  EXPECT_FALSE(movement::Reversed({0.3f, 0.8f}, {0.8f, 0.3f}));
}

// Releasing a key takes both axes from the keys still held.
TEST(Movement, KeysDriveTheStick) {
  const float k = movement::kKeyDeflection;
  struct Case {
    const char* what;
    Stick before;
    KeyEdges keys;
    Stick after;
  } cases[] = {
      {"W walks forward", {}, {{true}, {true}, {}}, {true, {0, k}}},
      {"releasing W with D held walks right",
       {true, {k, k}},
       {{false, false, false, true}, {}, {true}},
       {true, {k, 0}}},
      {"releasing D with W held keeps walking forward",
       {true, {k, k}},
       {{true}, {}, {false, false, false, true}},
       {true, {0, k}}},
      {"releasing A with D held walks right",
       {true, {k, 0}},
       {{false, false, false, true}, {}, {false, true}},
       {true, {k, 0}}},
      {"releasing the last key lets go", {true, {0, -k}}, {{}, {}, {false, false, true}}, {false, {0, 0}}},
      {"S pressed over W wins",
       {true, {0, k}},
       {{true, false, true}, {false, false, true}, {}},
       {true, {0, -k}}},
  };
  for (const auto& c : cases) {
    Stick s = movement::ApplyKeys(c.before, c.keys);
    EXPECT_EQ(s.pressed, c.after.pressed) << c.what;
    EXPECT_NEAR(s.value.x, c.after.value.x, 1e-6f) << c.what;
    EXPECT_NEAR(s.value.y, c.after.value.y, 1e-6f) << c.what;
  }
}

// Frames of 1/fps seconds, fixed steps of 0.02 s between them, as the frame loop runs them: the
// press timer runs in frames, the walk in steps. Returns the distance walked in `seconds` holding W.
struct Walk {
  float distance = 0;
  float dashAt = -1;  // when the dash button was first offered
  float turned = 0;   // degrees the held right arrow turned the camera
};

Walk HoldForward(int fps, float seconds, bool dashWhenOffered) {
  const double frame = 1.0 / fps, step = 0.02;
  double now = 0, stepped = 0;
  double start = 0;
  bool dash = false;
  Walk w;
  while (now < seconds - 1e-9) {
    now += frame;
    float pressSec = float(now - start);
    w.turned += movement::ArrowDelta(false, true, movement::kArrowTurnX, float(frame)) * float(step) *
                movement::kDragTurnFactor;
    while (stepped + step <= now + 1e-9) {
      stepped += step;
      if (!dash && movement::OffersDash(pressSec)) {
        if (w.dashAt < 0) w.dashAt = float(now);
        dash = dashWhenOffered;
      }
      float rate = movement::StepRate({1, 1, dash});
      w.distance += Speed(movement::HorizontalVelocity({0, movement::kKeyDeflection}, rate, 0)) * float(step);
    }
  }
  return w;
}

TEST(Movement, SameWalkAtAnyFrameRate) {
  Walk at60 = HoldForward(60, 2, false);
  EXPECT_NEAR(at60.distance, 4.8f * 2, 0.05f);
  for (int fps : {30, 144}) {
    Walk w = HoldForward(fps, 2, false);
    EXPECT_NEAR(w.distance, at60.distance, 0.1f) << fps;
    EXPECT_NEAR(w.turned, at60.turned, 1.0f) << fps;
    EXPECT_NEAR(w.dashAt, 0.6f, 1.0f / fps + 0.02f) << fps;
  }
}

TEST(Movement, DashTriplesTheWalkOnceOffered) {
  for (int fps : {30, 60, 144}) {
    Walk w = HoldForward(fps, 2, true);
    // 0.6 s at 4.8 m/s, then 1.4 s at three times that.
    EXPECT_NEAR(w.distance, 0.6f * 4.8f + 1.4f * 14.4f, 0.4f) << fps;
  }
}

}  // namespace
