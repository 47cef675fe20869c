#include <gtest/gtest.h>

#include "tools/bake/kit/clip.h"
#include "tools/bake/kit/shape.h"
#include "tools/bake/kit/skeleton.h"

namespace bake {
namespace {

TEST(SkinWeights, SumToOneWithAtMostFourJoints) {
  Shape s;
  s.skin_sigma = 0.01f;
  // Six joints' primitives meet near the middle, so many vertices are near more than four.
  for (int j = 0; j < 6; j++) {
    const float a = j * 1.047f;
    s.Capsule({0, 0, 0}, {0.15f * std::cos(a), 0.15f * std::sin(a), 0}, 0.04f, {.joint = j, .blend = 0.02f});
  }
  const Mesh m = SurfaceNet(s, {.cell = 0.005f, .joints = 6});
  ASSERT_FALSE(m.Empty());
  int blended = 0;
  for (const auto& v : m.vertices) {
    EXPECT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1, 1e-5f);
    for (int k = 0; k < 4; k++) {
      EXPECT_GE(v.weights[k], 0);
      EXPECT_LT(v.joints[k], 6);
    }
    blended += v.weights.y > 0.05f;
  }
  EXPECT_GT(blended, 10);  // joints do share vertices where they meet
}

TEST(SkinWeights, FalloffFromTheNearestJoint) {
  struct Case {
    std::vector<float> distances;
    vec4 expected;
  };
  const Case cases[] = {
      {{0.1f}, {1, 0, 0, 0}},
      {{0.2f, 0.2f}, {0.5f, 0.5f, 0, 0}},
      {{0.f, 1.f, 0.f, 1.f, 0.f, 0.f}, {0.25f, 0.25f, 0.25f, 0.25f}},  // only the four nearest count
      {{0.05f, 0.f}, {1, 0, 0, 0}},  // far beyond sigma: all on the nearest, joint 1
  };
  for (const auto& c : cases) {
    Vertex v;
    SetSkinWeights(v, c.distances, 0.005f);
    for (int k = 0; k < 4; k++) EXPECT_NEAR(v.weights[k], c.expected[k], 1e-3f);
    EXPECT_LT(c.distances[v.joints[0]], 1e-6f + *std::min_element(c.distances.begin(), c.distances.end()));
  }
}

// An arm modelled hanging: the rest pose (no rotations) lifts it level, and turning the elbow from the
// modelled pose pivots the forearm about the elbow in model axes.
TEST(Skeleton, RestAndModelledPoses) {
  Skeleton sk;
  const vec3 shoulder(0.1f, 1.2f, 0), dir = glm::normalize(vec3(0.6f, -0.8f, 0));
  const vec3 elbow = shoulder + dir * 0.2f, wrist = elbow + dir * 0.2f;
  const int chest = sk.Add("chest", -1, {0, 1.1f, 0});
  const quat bind = glm::angleAxis(std::atan2(dir.y, dir.x), vec3(0, 0, 1));  // +x onto dir
  const int upper = sk.Add("upper_arm.L", chest, shoulder, bind);
  const int lower = sk.Add("lower_arm.L", upper, elbow);
  EXPECT_NEAR(glm::distance(sk.RestTranslation(lower), vec3(0.2f, 0, 0)), 0, 1e-5f);

  Vertex v;
  v.position = wrist;
  v.joints = glm::u16vec4(lower, 0, 0, 0);
  const Vertex at_bind = Skinned(v, sk.SkinMatrices(LocalRotations(sk, [&] {
    Pose p;
    p.rotations["upper_arm.L"] = bind;
    return p;
  }())));
  EXPECT_LT(glm::distance(at_bind.position, wrist), 1e-5f);
  const Vertex at_rest = Skinned(v, sk.SkinMatrices(std::vector<quat>(sk.Size(), quat(1, 0, 0, 0))));
  EXPECT_LT(glm::distance(at_rest.position, shoulder + vec3(0.4f, 0, 0)), 1e-5f);

  Pose bent;
  bent.FromModelled(sk, "upper_arm.L", {0, 0, 0});
  bent.FromModelled(sk, "lower_arm.L", {0, 90, 0});  // forearm swings about y through the elbow
  const Vertex moved = Skinned(v, sk.SkinMatrices(LocalRotations(sk, bent)));
  const vec3 expected = elbow + glm::angleAxis(glm::radians(90.f), vec3(0, 1, 0)) * (dir * 0.2f);
  EXPECT_LT(glm::distance(moved.position, expected), 1e-5f);
}

TEST(Clip, LoopEndsWhereItStarts) {
  Skeleton sk;
  sk.Add("hips", -1, {0, 0.9f, 0});
  sk.Add("spine", 0, {0, 1, 0});
  // Not periodic on purpose: the sampled loop must still close.
  const Clip c = SampleClip("sway", 1.0f, 30, sk, [](float t) {
    Pose p;
    p.Local("spine", {0, 40 * t, 0});
    p.root_offset = {0, 0.1f * t, 0};
    return p;
  });
  ASSERT_EQ(c.tracks.size(), 2u);
  for (const auto& t : c.tracks) {
    EXPECT_FLOAT_EQ(t.times.front(), 0);
    EXPECT_FLOAT_EQ(t.times.back(), 1);
    EXPECT_GT(std::abs(glm::dot(t.rotations.front(), t.rotations.back())), 1 - 1e-6f);
  }
  EXPECT_EQ(c.tracks[0].translations.front(), c.tracks[0].translations.back());
  EXPECT_TRUE(c.tracks[1].translations.empty());  // only the root moves
}

}  // namespace
}  // namespace bake
