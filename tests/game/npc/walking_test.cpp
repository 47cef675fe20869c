// Ground handling: the pace a push makes is the same at every frame rate, and bodies in the air keep
// their momentum.
#include <gtest/gtest.h>

#include <cmath>

#include "game/npc/walking.h"

namespace {

constexpr double kStep = 0.02;  // the physics step
constexpr double kTick = 0.02;  // the behaviour tick, in real time: at most once a frame

struct Walked {
  float speed;     // at the end
  float distance;  // travelled
};

// `seconds` of play at `fps`: the tick pushes whenever its timer is due, physics steps at its own rate.
Walked Walk(int fps, engine::Vec3 push, const Walking::Gait& gait, double seconds) {
  double frame = 1.0 / fps, now = 0, stepped = 0, nextTick = 0, pushedAt = -1;
  engine::Vec3 v(0), pos(0);
  while (now < seconds) {
    now += frame;
    while (stepped + kStep <= now + 1e-9) {
      stepped += kStep;
      bool pushed = stepped - pushedAt <= Walking::kPushHoldSec;
      v = Walking::Step(v, Walking::TargetVelocity(push, gait), pushed, true, static_cast<float>(kStep));
      pos += v * static_cast<float>(kStep);
    }
    if (now >= nextTick) {
      pushedAt = stepped;
      nextTick = now + kTick;
    }
  }
  return {std::sqrt(v.x * v.x + v.z * v.z), std::sqrt(pos.x * pos.x + pos.z * pos.z)};
}

TEST(Walking, PacesHoldAtEveryFrameRate) {
  struct Case {
    const char* who;
    engine::Vec3 push;
    Walking::Gait gait;
    float pace;
  };
  const Walking::Gait turtle = Walking::AnimalGait("box_turtle"), horse = Walking::AnimalGait("horse");
  const Case cases[] = {
      {"walking student", {150, 0, 0}, Walking::HumanGait(), 1.5f},
      {"follower", {0, 0, 300}, Walking::HumanGait(), 3.0f},
      {"turtle at its widest push", {0, 0, 50 * 0.1f}, turtle, turtle.pace},
      {"horse at its widest push", {20, 0, 0}, horse, horse.pace},
      {"chasing horse (the default 150 push)", {150, 0, 0}, horse, horse.maxPace},
  };
  for (const Case& c : cases) {
    Walked ref = Walk(60, c.push, c.gait, 5);
    EXPECT_NEAR(ref.speed, c.pace, 0.02f) << c.who;
    for (int fps : {30, 144}) {
      Walked r = Walk(fps, c.push, c.gait, 5);
      EXPECT_NEAR(r.speed, c.pace, 0.02f) << c.who << " at " << fps;
      EXPECT_NEAR(r.distance, ref.distance, ref.distance * 0.02f) << c.who << " at " << fps;
    }
  }
}

TEST(Walking, ChasersStayBelowTheDashAndTheAirKeepsMomentum) {
  for (const char* kind : {"leopard", "tiger", "wolf", "horse"})
    EXPECT_LE(glm::length(Walking::TargetVelocity({300, 0, 0}, Walking::AnimalGait(kind))),
              Walking::kChaseCap);
  engine::Vec3 thrown(12, 3, 0);
  EXPECT_EQ(Walking::Step(thrown, engine::Vec3(0), false, false, 0.02f), thrown);
  // Landed without a push, it slides to a stop by friction.
  engine::Vec3 v = thrown;
  for (int i = 0; i < 50 * 3; i++) v = Walking::Step(v, engine::Vec3(0), false, true, 0.02f);
  EXPECT_FLOAT_EQ(v.x, 0);
}

}  // namespace
