// A worn piece pinned to a two-bone skin follows the bone under it, as the skin there does.
#include "engine/render/skin_pin.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "render_fixture.h"

namespace engine::render::testing {
namespace {

class SkinPin : public RenderWorld {
 protected:
  void SetUp() override {
    RenderWorld::SetUp();
    model = CreateObject("Model");
    auto body = CreateObject("body", model);
    hips = CreateObject("hips", model);
    hips->set_local_position(kHips);
    arm = CreateObject("arm", hips);
    arm->set_local_position(kArm - kHips);
    auto skin = body->Add<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    // One vertex on the belly (hips), one on the upper arm (arm).
    mesh->positions = {kHips + Vec3(0, 0, 0.1f), kArm + Vec3(0.1f, 0, 0)};
    mesh->joints = {{0, 0, 0, 0}, {0, 1, 0, 0}};
    mesh->weights = {Vec4(1, 0, 0, 0), Vec4(0.3f, 0.7f, 0, 0)};
    mesh->indices = {0, 1, 0};
    skin->mesh = mesh;
    skin->bones = {hips, arm};
    skin->inverse_bind = {glm::translate(Mat4(1), -kHips), glm::translate(Mat4(1), -kArm)};
    // Like a baked chain: an empty node straight under the root, posed as modelled.
    chainEnd = CreateObject("Shoulder", model);
    chainEnd->set_local_position(kArm + Vec3(0.12f, 0, 0.02f));
    piece = CreateObject("equipLeftArm", chainEnd);
    piece->set_local_position({0.01f, 0, 0});
    piece->set_local_scale({1.8f, 1.8f, 1.9f});
  }

  static constexpr Vec3 kHips{0, 1, 0}, kArm{0.2f, 1.4f, 0};
  Ref<Object> model, hips, arm, chainEnd, piece;
};

TEST_F(SkinPin, FollowsTheBoneOfTheNearestSkinAndKeepsItsRestPose) {
  const Vec3 rest = piece->position();
  ASSERT_TRUE(PinToSkin(piece, model));
  EXPECT_EQ(piece->parent(), arm);  // the vertex nearest is the arm's, arm weighs most on it
  EXPECT_NEAR(glm::distance(piece->position(), rest), 0, 1e-5f);
  EXPECT_NEAR(piece->lossy_scale().z, 1.9f, 1e-4f);

  // Raise the arm: the piece goes where a vertex bound to the arm at the same point goes.
  arm->set_local_euler({0, 0, 60});
  model->set_local_scale(Vec3(4));
  const Vec3 expected = Vec3(arm->world_matrix() * glm::translate(Mat4(1), -kArm) * Vec4(rest, 1));
  EXPECT_NEAR(glm::distance(piece->position(), expected), 0, 1e-4f);
}

TEST_F(SkinPin, PinsWhileTheModelIsStillScaledToNothing) {
  const Vec3 rest = piece->position();
  model->set_local_scale(Vec3(0));  // the home avatar grows in from 0
  ASSERT_TRUE(PinToSkin(piece, model));
  model->set_local_scale(Vec3(1));
  EXPECT_NEAR(glm::distance(piece->position(), rest), 0, 1e-5f);
}

// A forearm whose far end is a hand: an empty node left beside the hand goes into its middle.
TEST_F(SkinPin, GoesIntoTheMiddleOfTheFarEndOfItsBone) {
  constexpr Vec3 kHand = kArm + Vec3(0.3f, 0, 0);
  auto mesh = std::make_shared<Mesh>();
  for (float along : {0.05f, 0.1f, 0.15f, 0.2f}) mesh->positions.push_back(kArm + Vec3(along, 0.04f, 0));
  for (Vec3 d : {Vec3(-0.03f, 0, 0), Vec3(0.03f, 0, 0), Vec3(0, 0.03f, 0), Vec3(0, -0.03f, 0),
                 Vec3(0, 0, 0.02f), Vec3(0, 0, -0.02f)})
    mesh->positions.push_back(kHand + d);
  mesh->joints.assign(mesh->positions.size(), {1, 0, 0, 0});
  mesh->weights.assign(mesh->positions.size(), Vec4(1, 0, 0, 0));
  mesh->positions.push_back(kHand + Vec3(0, -0.1f, 0));  // the hips' skin, just below the hand
  mesh->joints.push_back({0, 0, 0, 0});
  mesh->weights.push_back(Vec4(1, 0, 0, 0));
  mesh->indices = {0, 1, 2};
  model->GetInChildren<SkinnedMeshRenderer>()->mesh = mesh;
  auto node = CreateObject("Index", chainEnd);
  node->set_position(kHand + Vec3(0.02f, 0.05f, 0));  // at the rig's finger, off the drawn hand
  node->set_local_euler({0, 30, 0});
  const Quat turn = node->rotation();

  ASSERT_TRUE(PinToFarEnd(node, model, 0.08f));
  EXPECT_EQ(node->parent(), arm);
  EXPECT_NEAR(glm::distance(node->position(), kHand), 0, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(node->rotation(), turn)), 1, 1e-5f);
}

TEST_F(SkinPin, ReadsThePartOfTheSkinEachBoneMoves) {
  // The arm's vertex, in the arm's own frame; the belly's is the hips' alone.
  const std::vector<Vec3> armSkin = SkinOfBone(model, arm);
  ASSERT_EQ(armSkin.size(), 1u);
  EXPECT_NEAR(glm::distance(armSkin[0], Vec3(0.1f, 0, 0)), 0, 1e-5f);
  EXPECT_EQ(SkinOfBone(model, hips).size(), 1u);
  EXPECT_TRUE(SkinOfBone(model, chainEnd).empty()) << "no skin uses the rig's empty nodes";
}

TEST_F(SkinPin, LeavesThePieceAloneOnAModelWithoutSkin) {
  auto rock = CreateObject("Rock");
  auto stone = CreateObject("stone", rock);
  EXPECT_FALSE(PinToSkin(stone, rock));
  EXPECT_EQ(stone->parent(), rock);
}

}  // namespace
}  // namespace engine::render::testing
