/*
 * Pins down the conventions of the math and random helpers: axis directions, rotation order, angle
 * ranges, rounding, saturation and the bounds of random numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Math, AxesFollowTheGameConvention) {
  ExpectNear(EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});  // yaw 90 faces +x
  EXPECT_LT((EulerToQuat({30, 0, 0}) * Vec3(0, 0, 1)).y, 0);       // positive pitch looks down
  // z applies first, then x, then y.
  Quat q = EulerToQuat({20, 30, 40});
  // The rightmost factor acts on a vector first, so this product spells out z, then x, then y.
  Quat manual = EulerToQuat({0, 30, 0}) * EulerToQuat({20, 0, 0}) * EulerToQuat({0, 0, 40});
  EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1, 1e-6);
}

TEST(Math, EulerReadsBackIn0To360) {
  struct Case {
    Vec3 in, out;
  } cases[] = {{{0, -90, 0}, {0, 270, 0}},
               {{10, 20, 30}, {10, 20, 30}},
               {{-10, 0, 0}, {350, 0, 0}},
               {{0, 370, 0}, {0, 10, 0}}};
  for (auto& c : cases) ExpectNear(QuatToEuler(EulerToQuat(c.in)), c.out);
}

TEST(Math, SafeNormalizeNeverGivesNaN) {
  EXPECT_EQ(SafeNormalize(Vec3(0)), Vec3(0));
  // A quaternion of length zero has no direction, so the result falls back to a real part of 1.
  Quat q = SafeNormalize(Quat(0, 0, 0, 0));
  EXPECT_EQ(q.w, 1);
  Quat look = LookRotation(Vec3(0));
  EXPECT_FALSE(std::isnan(look.w));
}

TEST(Math, DeltaAngleTakesTheShorterWay) {
  // Plain subtraction gives -340; a full turn more makes it 20.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

TEST(Math, SaturatingAddHoldsAtTheEnds) {
  EXPECT_EQ(SaturatingAdd(2, 3), 5);
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 3), INT32_MAX);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -3), INT32_MIN);
  // The two ends add up to -1, which fits, so nothing is clamped.
  EXPECT_EQ(SaturatingAdd(INT32_MAX, INT32_MIN), -1);
}

TEST(Math, RoundingIsHalfToEven) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  // 0.125 is exact in binary and so a true tie: 12.5 hundredths round to the even 12.
  EXPECT_NEAR(RoundHalfEven(0.125, 2), 0.12, 1e-12);
}

TEST(Random, RangesFollowTheirRules) {
  random::Seed(3);
  for (int i = 0; i < 1000; ++i) {
    int v = random::Int(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    float f = random::Float(1, -1);  // reversed bounds are accepted
    EXPECT_GE(f, -1);
    EXPECT_LE(f, 1);
  }
  // The upper bound is left out, so these ranges are empty, and the first bound comes back.
  EXPECT_EQ(random::Int(4, 4), 4);
  EXPECT_EQ(random::Int(9, 3), 9);
}

}  // namespace
}  // namespace engine
