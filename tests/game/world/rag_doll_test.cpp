// The rag doll goes limp on a student's skeleton and ends leaving the bones as they were.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/render/renderer.h"
#include "engine/render/skin_pin.h"
#include "game/characters/data.h"
#include "game/shell/com.h"
#include "game/shell/templates.h"
#include "game/player/player.h"
#include "tests/game/shell/shell_fixture.h"

namespace shell_testing {
namespace {

// Switches models between animation and a limp physics body, and checks which bones get bodies,
// joints and colliders and that ending the doll restores the model. Skeleton builds the rig's
// chain from kBonePaths, and AddSkin adds a second set of bones beside it; where a student has
// both, the physics belongs on the second. For a human SetRagDoll works as a toggle, while
// RemoveRagDoll only ends the doll. The fixture supplies a human player with an enabled animator,
// and its Count looks at the rig's bones alone.
const char* const kSpine3 = "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3";
// These eleven bones are the ones expected to carry a body in the first test. Skeleton and Count
// both walk the list, so a new path changes the model as well as the expected totals. Bones that
// occur only inside a path, such as the shoulders, are created but not counted.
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
    // Cuts the path at its slashes. For "PelvisRoot/Hips/LeftUpLeg" the first slash is at 10,
    // giving "PelvisRoot", the next at 15, giving "Hips"; from 16 no slash is left, so the rest is
    // the last name and the loop breaks.
    while (start <= path.size()) {
      size_t end = path.find('/', start);
      std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      auto next = at->Find(name);
      // Reuses a bone that an earlier path made. Otherwise every path would grow a PelvisRoot of
      // its own and the limbs would share no pelvis.
      at = next ? next : engine::CreateObject(name, at);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return root;
}

// One turn, whatever the sign of the quaternion.
bool Same(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

// Gives each test a fresh human player on the rig's chain alone. Tests that need the skin's bones
// or another model add them themselves.
class RagDollTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    model_ = Skeleton();
    chara_ = model_->Add<Chara>();
    chara_->_isHuman = true;
    chara_->_isPlayer = true;
    chara_->_anime = model_->Add<engine::Animator>();
    // Static, so it would carry over from one test to the next; the first test expects exactly 2.
    GameManager::_ragDollCount = 0;
  }
  // Adds up one kind of part over the bones of kBonePaths. Bones made by AddSkin are left out, so
  // a 0 says only that the rig's chain is bare. Colliders are asked for by their base type, so
  // boxes, spheres and capsules all count. A word other than the three gives 0, and every path
  // must exist in model_.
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
  // The joint sits on the child bone and points to the body of its parent, here from shin to
  // thigh.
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

// The skeleton our student meshes deform with, at a student's proportions, beside the rig's chain.
void AddSkin(engine::Ref<engine::Object> model) {
  struct Joint {
    const char *name, *parent;
    engine::Vec3 at;  // in the parent's frame
  };
  // A parent must stand above its children, because it is looked up while the rows are being
  // created. Offsets add up down the chain: a foot ends at 0.91 - 0.06 - 0.37 - 0.4 = 0.08 above
  // the model's origin.
  const Joint joints[] = {
      {"hips", nullptr, {0, 0.91f, 0}},
      {"spine", "hips", {0, 0.14f, 0}},
      {"chest", "spine", {0, 0.12f, 0}},
      {"neck", "chest", {0, 0.15f, 0}},
      {"head", "neck", {0, 0.06f, 0}},
      {"upper_arm.R", "chest", {0.12f, 0.07f, 0}},
      {"lower_arm.R", "upper_arm.R", {0.22f, 0, 0}},
      {"upper_arm.L", "chest", {-0.12f, 0.07f, 0}},
      {"lower_arm.L", "upper_arm.L", {-0.22f, 0, 0}},
      {"upper_leg.R", "hips", {0.07f, -0.06f, 0}},
      {"lower_leg.R", "upper_leg.R", {0, -0.37f, 0}},
      {"foot.R", "lower_leg.R", {0, -0.4f, 0}},
      {"upper_leg.L", "hips", {-0.07f, -0.06f, 0}},
      {"lower_leg.L", "upper_leg.L", {0, -0.37f, 0}},
      {"foot.L", "lower_leg.L", {0, -0.4f, 0}},
  };
  std::map<std::string, engine::Ref<engine::Object>> made;
  for (const Joint& j : joints) {
    // A row without a parent hangs directly under the model, which puts hips next to PelvisRoot
    // rather than below it.
    made[j.name] = engine::CreateObject(j.name, j.parent ? made[j.parent] : model);
    made[j.name]->set_local_position(j.at);
  }
}

TEST_F(RagDollTest, OnAStudentTheBodiesMoveTheBonesTheMeshFollows) {
  AddSkin(model_);
  auto skinShin = model_->Find("hips/upper_leg.L/lower_leg.L");
  auto skinThigh = model_->Find("hips/upper_leg.L");
  ASSERT_TRUE(skinShin);
  // Bends the thigh before the start. The end must bring back this turn, so a reset to the unbent
  // pose would fail the test.
  skinThigh->set_local_euler({0, 0, 10});
  GameManager::SetRagDoll(model_, chara_);
  EXPECT_EQ(Count("body"), 0) << "the rig's chain carries nothing that is drawn";
  auto body = skinShin->Get<engine::Rigidbody>();
  ASSERT_TRUE(body) << "the shin's body sits on the bone the skin follows";
  auto joint = skinShin->Get<engine::ConeTwistJoint>();
  EXPECT_EQ(joint->connected_body(), skinThigh->Get<engine::Rigidbody>());
  // The anchor is in the thigh's frame, where the knee is simply the shin's local offset from the
  // table in AddSkin.
  EXPECT_NEAR(glm::length(joint->connected_anchor() - engine::Vec3(0, -0.37f, 0)), 0, 1e-4f)
      << "the knee is anchored where our knee is, not where the table's rig has it";
  auto capsule = skinShin->Get<engine::CapsuleCollider>();
  // 0.4 is the distance from lower_leg.L to foot.L in that table.
  EXPECT_NEAR(capsule->height(), 0.4f, 1e-4f) << "the shin reaches our ankle";
  const engine::Vec3 hipsAt = model_->Find("hips")->position();
  // Kept as a copy of the world position, to measure the swing against once the world has been
  // stepped.
  const engine::Vec3 footAt = model_->Find("hips/upper_leg.L/lower_leg.L/foot.L")->position();

  // The fixture clears the physics hook: step the world by hand, a second's worth.
  for (int step = 0; step < 50; ++step) engine::physics::StepWorld();
  EXPECT_GT(glm::length(model_->Find("hips/upper_leg.L/lower_leg.L/foot.L")->position() - footAt), 0.02f)
      << "the limp leg swings, and the foot's vertices with it";
  // Rules out that the foot moved merely because the whole model fell.
  EXPECT_NEAR(glm::length(model_->Find("hips")->position() - hipsAt), 0, 1e-3f) << "the pelvis is pinned";

  GameManager::SetRagDoll(model_, chara_);
  EXPECT_TRUE(Same(skinThigh->local_rotation(), engine::EulerToQuat({0, 0, 10})));
  EXPECT_NEAR(glm::length(skinShin->local_position() - engine::Vec3(0, -0.37f, 0)), 0, 1e-5f)
      << "the bones stand as the doll found them";
  EXPECT_FALSE(skinShin->Get<engine::Rigidbody>());
}

// A low-poly human's model has no rig chain from the pelvis, only the skin's skeleton: it stops,
// frozen in its last pose, and moves again when the doll ends.
TEST_F(RagDollTest, ALowPolyHumanStandsFrozen) {
  // A separate model without Skeleton's chain; the fixture's model_ plays no part here.
  auto lowPoly = engine::CreateObject("man-police_Rig");
  AddSkin(lowPoly);
  auto chara = lowPoly->Add<Chara>();
  chara->_isHuman = chara->_isHumalLowPoly = true;
  chara->_anime = lowPoly->Add<engine::Animator>();
  auto shin = lowPoly->Find("hips/upper_leg.R/lower_leg.R");
  GameManager::SetRagDoll(lowPoly, chara);
  EXPECT_TRUE(chara->_isRagDoll);
  EXPECT_FALSE(chara->_anime->enabled());
  // Shin and head do exist on this model, so the missing parts show that the skin's bones alone do
  // not bring a body or a collider.
  EXPECT_FALSE(shin->Get<engine::Rigidbody>());
  EXPECT_FALSE(lowPoly->Find("hips/spine/chest/neck/head")->Get<engine::SphereCollider>());
  GameManager::RemoveRagDoll(lowPoly, chara);
  EXPECT_TRUE(chara->_anime->enabled());
}

// The head's sphere is as round as the drawn head, hair and hat included.
TEST_F(RagDollTest, TheHeadIsAsRoundAsTheDrawnHead) {
  constexpr float kMostOfTheHead = 0.8f;  // of the drawn head's half width, at least
  engine::render::RegisterRenderTypes();
  for (const std::string& path :
       {Data::_VazPrefabP + "f02_blazer_000_l", std::string("Students/Zadaza/Models/m01_blazer_000_l")}) {
    SCOPED_TRACE(path);
    auto m = Com::AddChild(path);
    ASSERT_TRUE(m);
    auto chara = m->Add<Chara>();
    chara->_isHuman = true;
    auto head = m->Find("hips/spine/chest/neck/head");
    ASSERT_TRUE(head);
    // Measured before the doll starts, from the vertices that belong to the head bone. The list
    // must not be empty, as its first vertex seeds the bounds below.
    const std::vector<engine::Vec3> drawn = engine::render::SkinOfBone(m, head);
    ASSERT_FALSE(drawn.empty());
    float lo = drawn[0].x, hi = drawn[0].x;
    for (const auto& v : drawn) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    GameManager::SetRagDoll(m, chara);
    auto sphere = head->Get<engine::SphereCollider>();
    ASSERT_TRUE(sphere);
    // Half of the drawn width is the radius to compare with. A head 0.2 wide has a half width of
    // 0.1, so the sphere's radius must be above 0.08.
    EXPECT_GT(sphere->radius(), kMostOfTheHead * (hi - lo) * 0.5f);
    // The centre is relative to the head bone. With a radius of 0.08 it must lie more than 0.02
    // above the bone's origin.
    EXPECT_GT(sphere->center().y, sphere->radius() * 0.25f) << "the sphere sits on the neck, not round it";
    GameManager::RemoveRagDoll(m, chara);
  }
}

// The player's own box and controller would push the limbs of its limp body apart: they pass
// through them while it lasts, and are as solid as before once it ends.
TEST_F(RagDollTest, ThePlayersOwnCollidersPassThroughItsLimpBody) {
  RegisterPlayer();
  auto root = engine::CreateObject("Player");
  root->Add<engine::BoxCollider>();
  model_->SetParent(root, false);
  // The root that carries the player's box is not an argument of SetRagDoll, so the test makes it
  // and the model known through these statics.
  Player::_player = root;
  Player::_fbx = model_;
  const int before = root->layer();
  auto head = model_->Find(std::string(kSpine3) + "/Neck/Head");
  GameManager::SetRagDoll(model_, chara_);
  // Asks about the pair of layers instead of single colliders, so the answer holds for whatever
  // sits on the root and on the head.
  EXPECT_FALSE(engine::physics::LayersCollide(root->layer(), head->layer()));
  GameManager::RemoveRagDoll(model_, chara_);
  EXPECT_EQ(root->layer(), before);
  Player::_player = Player::_fbx = nullptr;
}

TEST_F(RagDollTest, EndingWhatDidNotStartLeavesOtherPartsAlone) {
  auto hips = model_->Find("PelvisRoot/Hips");
  hips->Add<engine::BoxCollider>();
  // No doll was started, so this call must change nothing, and the box added above has to survive
  // it.
  GameManager::RemoveRagDoll(model_, chara_);
  EXPECT_EQ(Count("collider"), 1);

  GameManager::SetRagDoll(model_, chara_);
  GameManager::RemoveRagDoll(model_, chara_);
  // The doll brings 11 colliders of its own to this chain. Removing every collider would leave 0
  // and removing none would leave 12, so 1 means that just the added box remains.
  EXPECT_EQ(Count("collider"), 1) << "the doll takes away only its own collider";
}

// For an animal SetRagDoll does not toggle: the second call leaves the flag set, and RemoveRagDoll
// is what clears it. The animator keeps running and the bones get no bodies.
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
