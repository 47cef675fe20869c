// The rag doll goes limp on a student's skeleton and ends leaving the bones as they were.
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player.h"
#include "tests/game/shell/shell_fixture.h"

namespace shell_testing {
namespace {

const char* const kSpine3 = "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3";
const std::vector<std::string> kBonePaths = {
    "PelvisRoot/Hips",
    "PelvisRoot/Hips/LeftUpLeg",
    "PelvisRoot/Hips/RightUpLeg",
    "PelvisRoot/Hips/LeftUpLeg/LeftLeg",
    "PelvisRoot/Hips/RightUpLeg/RightLeg",
    "PelvisRoot/Hips/Spine/Spine1/Spine2",
    std::string(kSpine3) + "/Neck/Head",
    std::string(kSpine3) + "/RightShoulder/RightArm",
    std::string(kSpine3) + "/RightShoulder/RightArm/RightArmRoll/RightForeArm",
    std::string(kSpine3) + "/LeftShoulder/LeftArm",
    std::string(kSpine3) + "/LeftShoulder/LeftArm/LeftArmRoll/LeftForeArm",
};

// A model with every bone of the paths, each made once along the way.
engine::Ref<engine::Object> Skeleton() {
  auto root = engine::CreateObject("Student");
  for (const auto& path : kBonePaths) {
    auto at = root;
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find('/', start);
      std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      auto next = at->Find(name);
      at = next ? next : engine::CreateObject(name, at);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return root;
}

// One turn, whatever the sign of the quaternion.
bool Same(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

class RagDollTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    model_ = Skeleton();
    chara_ = model_->Add<Chara>();
    chara_->_isHuman = true;
    chara_->_isPlayer = true;
    chara_->_anime = model_->Add<engine::Animator>();
    GameManager::_ragDollCount = 0;
  }
  int Count(const char* what) const {
    int n = 0;
    for (const auto& path : kBonePaths) {
      auto bone = model_->Find(path);
      if (std::string(what) == "body") n += int(bone->GetAll<engine::Rigidbody>().size());
      if (std::string(what) == "joint") n += int(bone->GetAll<engine::ConeTwistJoint>().size());
      if (std::string(what) == "collider") n += int(bone->GetAll<engine::Collider>().size());
    }
    return n;
  }
  engine::Ref<engine::Object> model_;
  engine::Ref<Chara> chara_;
};

TEST_F(RagDollTest, AStudentGoesLimpAndComesBack) {
  GameManager::SetRagDoll(model_, chara_);
  EXPECT_TRUE(chara_->_isRagDoll);
  EXPECT_FALSE(chara_->_anime->enabled());
  EXPECT_EQ(Count("body"), 11);
  EXPECT_EQ(Count("collider"), 11);
  EXPECT_EQ(Count("joint"), 10) << "every bone but the pelvis hangs from another";
  auto pelvis = model_->Find("PelvisRoot/Hips");
  EXPECT_EQ(pelvis->Get<engine::Rigidbody>()->constraints(), uint32_t(engine::kFreezePosition));
  auto shin = model_->Find("PelvisRoot/Hips/LeftUpLeg/LeftLeg")->Get<engine::ConeTwistJoint>();
  EXPECT_EQ(shin->connected_body(), model_->Find("PelvisRoot/Hips/LeftUpLeg")->Get<engine::Rigidbody>());
  EXPECT_FLOAT_EQ(shin->low_twist(), -80);
  EXPECT_EQ(model_->Find(std::string(kSpine3) + "/Neck/Head")->layer(), 28);

  // A second press ends it: the pressing alternates, and each one counts.
  GameManager::SetRagDoll(model_, chara_);
  EXPECT_FALSE(chara_->_isRagDoll);
  EXPECT_TRUE(chara_->_anime->enabled());
  EXPECT_EQ(Count("body") + Count("joint") + Count("collider"), 0);
  EXPECT_EQ(GameManager::_ragDollCount, 2);
}

TEST_F(RagDollTest, TheMeshBonesFollowTheDollAndTheDollPoseComesBack) {
  auto skinHips = engine::CreateObject("hips", model_);
  auto skinLeg = engine::CreateObject("upper_leg.L", skinHips);
  skinLeg->set_local_euler({0, 0, 10});
  auto dollLeg = model_->Find("PelvisRoot/Hips/LeftUpLeg");
  GameManager::SetRagDoll(model_, chara_);
  dollLeg->set_rotation(engine::EulerToQuat({40, 0, 0}));
  Frames(1);
  engine::Quat expected = engine::EulerToQuat({40, 0, 0}) * engine::EulerToQuat({0, 0, 10});
  EXPECT_TRUE(Same(skinLeg->rotation(), expected)) << "the leg turns with the doll";

  GameManager::SetRagDoll(model_, chara_);
  Frames(1);
  EXPECT_TRUE(Same(skinLeg->local_rotation(), engine::EulerToQuat({0, 0, 10})));
  EXPECT_TRUE(Same(dollLeg->local_rotation(), engine::Quat(1, 0, 0, 0)))
      << "the rig's chain stands as before: it carries the hand";
}

TEST_F(RagDollTest, EndingWhatDidNotStartLeavesOtherPartsAlone) {
  auto hips = model_->Find("PelvisRoot/Hips");
  hips->Add<engine::BoxCollider>();
  GameManager::RemoveRagDoll(model_, chara_);
  EXPECT_EQ(Count("collider"), 1);

  GameManager::SetRagDoll(model_, chara_);
  GameManager::RemoveRagDoll(model_, chara_);
  EXPECT_EQ(Count("collider"), 1) << "the doll takes away only its own collider";
}

TEST_F(RagDollTest, AnAnimalOnlyGetsTheFlag) {
  chara_->_isHuman = false;
  GameManager::SetRagDoll(model_, chara_);
  GameManager::SetRagDoll(model_, chara_);
  EXPECT_TRUE(chara_->_isRagDoll) << "a second call keeps an animal in";
  EXPECT_TRUE(chara_->_anime->enabled());
  EXPECT_EQ(Count("body"), 0);
  GameManager::RemoveRagDoll(model_, chara_);
  EXPECT_FALSE(chara_->_isRagDoll);
}

}  // namespace
}  // namespace shell_testing
