// The rag doll: a human character goes limp, its animation stopped and eleven bones of its skeleton
// handed to physics bodies held together by cone-twist joints, the pelvis pinned in place. Any other
// character only gets the flag (for the player's avatar that makes the physics step spin it).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/chara.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"

namespace GameManager {
namespace {

constexpr std::string_view kPelvis = "PelvisRoot/Hips";
constexpr int kPlayerUnHitLayer = 28;
constexpr int kNoJoint = -1;

enum class Shape { Box, Sphere, CapsuleY, CapsuleX };

// One bone of the doll: its collider, its mass and the joint to the bone it hangs from. The extents
// and anchors fit the students' shared rig; limits in degrees, a missing one keeps the joint's own.
struct Bone {
  std::string_view path;
  Shape shape;
  engine::Vec3 centre;
  engine::Vec3 size;  // a box's size; x is the radius and y the height of a capsule or sphere
  float mass;
  int joinedTo;  // row of the parent bone, kNoJoint for the pelvis
  std::optional<engine::Vec3> axis;
  engine::Vec3 swingAxis;
  engine::Vec3 connectedAnchor;
  std::optional<float> lowTwist, highTwist, swing1;
};

constexpr std::string_view kSpine3 = "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3";
using V = engine::Vec3;
const std::array<Bone, 11> kBones = {{
    {"PelvisRoot/Hips",
     Shape::Box,
     V(1.889467e-5f, 0.1051289f, -0.01470827f),
     V(0.2506935f, 0.2102657f, 0.2135281f),
     3.125f,
     kNoJoint,
     {},
     V(0),
     V(0),
     {},
     {},
     {}},
    {"PelvisRoot/Hips/LeftUpLeg",
     Shape::CapsuleY,
     V(0, -0.2069647f, 0),
     V(0.1241788f, 0.4139294f, 0),
     1.875f,
     0,
     {},
     V(0, 0, 1),
     V(-0.07766544f, -2.8416e-12f, -1.722949e-7f),
     -20.f,
     70.f,
     30.f},
    {"PelvisRoot/Hips/RightUpLeg",
     Shape::CapsuleY,
     V(0, -0.2069647f, 0),
     V(0.1241788f, 0.4139294f, 0),
     1.875f,
     0,
     {},
     V(0, 0, 1),
     V(0.07766544f, -3.993514e-6f, -1.722949e-7f),
     -20.f,
     70.f,
     30.f},
    {"PelvisRoot/Hips/LeftUpLeg/LeftLeg",
     Shape::CapsuleY,
     V(0, -0.2367068f, 0),
     V(0.1183534f, 0.4734137f, 0),
     1.875f,
     1,
     {},
     V(1, 0, 0),
     V(6.572737e-8f, -0.4139294f, 0.005993734f),
     -80.f,
     {},
     {}},
    {"PelvisRoot/Hips/RightUpLeg/RightLeg",
     Shape::CapsuleY,
     V(0, -0.2367083f, 0),
     V(0.1183542f, 0.4734166f, 0),
     1.875f,
     2,
     {},
     V(0, 0, 1),
     V(-9.716679e-8f, -0.4139293f, 0.005927907f),
     -80.f,
     {},
     {}},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2", Shape::Box, V(-5.960464e-8f, 0.1083924f, -0.01220126f),
     V(0.2506937f, 0.2167845f, 0.2135251f), 3.125f, 0, V(1, 0, 0), V(0, 0, 1),
     V(8.978417e-6f, 0.2102616f, -0.002506432f), -20.f, 20.f, 10.f},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/Neck/Head", Shape::Sphere, V(0, 0.06267328f, 0),
     V(0.06267328f, 0, 0), 1.25f, 5, V(1, 0, 0), V(0, 0, 1), V(4.145572e-8f, 0.3362551f, -0.01294843f), -40.f,
     25.f, 25.f},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm", Shape::CapsuleX,
     V(0.1189763f, 0, 0), V(0.05948815f, 0.2379526f, 0), 1.25f, 5, V(0, 1, 0), V(0, 0, 1),
     V(0.1253466f, 0.2167818f, -0.02691025f), -70.f, 10.f, 50.f},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm/RightArmRoll/RightForeArm",
     Shape::CapsuleX,
     V(0.1893721f, 0, 0),
     V(0.07574882f, 0.3787441f, 0),
     1.25f,
     7,
     V(0, 0, 1),
     V(0, 1, 0),
     V(0.2379529f, 5.378015e-6f, -1.332973e-6f),
     -90.f,
     {},
     {}},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm", Shape::CapsuleX, V(-0.1189763f, 0, 0),
     V(0.05948815f, 0.2379526f, 0), 1.25f, 5, V(0, 1, 0), V(0, 0, 1),
     V(-0.1253466f, 0.2167818f, -0.02691025f), -70.f, 10.f, 50.f},
    {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm/LeftArmRoll/LeftForeArm",
     Shape::CapsuleX,
     V(-0.1893721f, 0, 0),
     V(0.07574882f, 0.3787441f, 0),
     1.25f,
     9,
     V(0, 0, 1),
     V(0, 1, 0),
     V(-0.2379545f, -5.231031e-6f, 8.018845e-6f),
     -90.f,
     {},
     {}},
}};

// The bones our student meshes deform with, row by row of the doll's table: the doll's bones are the
// rig's named chain, which the mesh does not follow, so these copy the doll's turns while it is limp.
constexpr std::array<std::string_view, 11> kSkinBones = {
    "hips",
    "hips/upper_leg.L",
    "hips/upper_leg.R",
    "hips/upper_leg.L/lower_leg.L",
    "hips/upper_leg.R/lower_leg.R",
    "hips/spine/chest",
    "hips/spine/chest/neck/head",
    "hips/spine/chest/upper_arm.R",
    "hips/spine/chest/upper_arm.R/lower_arm.R",
    "hips/spine/chest/upper_arm.L",
    "hips/spine/chest/upper_arm.L/lower_arm.L",
};

// Turns each deforming bone by what its doll bone has turned since the doll began, parents first.
class RagDollPose : public engine::Component {
 public:
  std::string type_name() const override { return "RagDollPose"; }

  void Bind(const std::array<engine::Ref<engine::Object>, 11>& doll) {
    auto m2 = object();
    for (size_t i = 0; i < doll.size(); ++i) {
      Pair p;
      p.doll = doll[i];
      p.dollRest = p.doll->rotation();
      p.dollLocal = p.doll->local_rotation();
      p.dollLocalPos = p.doll->local_position();
      // A rig that deforms with the chain itself has no bones of that name: nothing to copy.
      if ((p.skin = m2->Find(kSkinBones[i]))) {
        p.skinRest = p.skin->rotation();
        p.skinLocal = p.skin->local_rotation();
      }
      pairs_.push_back(p);
    }
  }
  // A bone the animation leaves alone would keep the limp turn.
  void OnDestroy() override {
    for (const Pair& p : pairs_) {
      if (p.skin) p.skin->set_local_rotation(p.skinLocal);
      if (p.doll) {
        p.doll->set_local_rotation(p.dollLocal);
        p.doll->set_local_position(p.dollLocalPos);
      }
    }
  }
  void OnLateFrame() override {
    for (const Pair& p : pairs_)
      if (p.doll && p.skin) p.skin->set_rotation(p.doll->rotation() * glm::inverse(p.dollRest) * p.skinRest);
  }

 private:
  struct Pair {
    engine::Ref<engine::Object> doll, skin;
    engine::Quat dollRest{1, 0, 0, 0}, skinRest{1, 0, 0, 0};
    // The pose the doll began from, given back when it ends: the rig's chain also carries the hand
    // and the wings.
    engine::Quat skinLocal{1, 0, 0, 0}, dollLocal{1, 0, 0, 0};
    engine::Vec3 dollLocalPos{0};
  };
  std::vector<Pair> pairs_;
};

void SetAnimation(const Chara& chara, bool on) {
  if (chara._anime) chara._anime->set_enabled(on);
}

void AddCollider(engine::Object& bone, const Bone& b) {
  switch (b.shape) {
    case Shape::Box: {
      auto box = bone.Add<engine::BoxCollider>();
      box->set_center(b.centre);
      box->set_size(b.size);
      break;
    }
    case Shape::Sphere: {
      auto sphere = bone.Add<engine::SphereCollider>();
      sphere->set_center(b.centre);
      sphere->set_radius(b.size.x);
      break;
    }
    case Shape::CapsuleY:
    case Shape::CapsuleX: {
      auto capsule = bone.Add<engine::CapsuleCollider>();
      capsule->set_center(b.centre);
      capsule->set_radius(b.size.x);
      capsule->set_height(b.size.y);
      capsule->set_direction(b.shape == Shape::CapsuleX ? 0 : 1);
      break;
    }
  }
}

void AddJoint(engine::Object& bone, const Bone& b, engine::Ref<engine::Rigidbody> parentBody) {
  auto joint = bone.Add<engine::ConeTwistJoint>();
  joint->set_connected_body(parentBody);
  if (b.axis) joint->set_axis(*b.axis);
  joint->set_swing_axis(b.swingAxis);
  joint->set_auto_connected_anchor(false);
  joint->set_connected_anchor(b.connectedAnchor);
  joint->set_twist_limits(b.lowTwist.value_or(joint->low_twist()), b.highTwist.value_or(joint->high_twist()));
  if (b.swing1) joint->set_swing1(*b.swing1);
}

// The bones of the table under m2, in table order; none when one is missing.
std::optional<std::array<engine::Ref<engine::Object>, 11>> FindBones(engine::Ref<engine::Object> m2) {
  std::array<engine::Ref<engine::Object>, 11> bones;
  for (size_t i = 0; i < kBones.size(); ++i) {
    bones[i] = m2->Find(kBones[i].path);
    if (!bones[i]) return std::nullopt;
  }
  return bones;
}

void BuildDoll(engine::Ref<engine::Object> m2) {
  auto bones = FindBones(m2);
  if (!bones) return;
  std::array<engine::Ref<engine::Rigidbody>, 11> bodies;
  for (size_t i = 0; i < kBones.size(); ++i) {
    const Bone& b = kBones[i];
    auto& bone = *(*bones)[i];
    AddCollider(bone, b);
    bodies[i] = bone.Add<engine::Rigidbody>();
    bodies[i]->set_mass(b.mass);
    if (b.joinedTo != kNoJoint) AddJoint(bone, b, bodies[size_t(b.joinedTo)]);
  }
  // The pelvis stays where it is and only turns, so the body folds on the spot.
  bodies[0]->set_constraints(engine::kFreezePosition);
  if (Player::_fbx) Player::_fbx->set_layer(kPlayerUnHitLayer);
  for (auto& bone : *bones) bone->set_layer(kPlayerUnHitLayer);
  m2->Add<RagDollPose>()->Bind(*bones);
}

template <class T>
void DestroyLast(const engine::Object& bone) {
  auto all = bone.GetAll<T>();
  if (!all.empty()) engine::DestroyNow(all.back());
}

void TearDownDoll(engine::Ref<engine::Object> m2) {
  DestroyLast<RagDollPose>(*m2);
  for (const Bone& b : kBones) {
    auto bone = m2->Find(b.path);
    if (!bone) continue;
    // The doll's parts are the last of their kind on the bone: what else sits there stays.
    DestroyLast<engine::Collider>(*bone);
    DestroyLast<engine::ConeTwistJoint>(*bone);
    DestroyLast<engine::Rigidbody>(*bone);
  }
}

bool HasPelvis(engine::Ref<engine::Object> m2) { return m2 && m2->Find(kPelvis); }

}  // namespace

void SetRagDoll(engine::Ref<engine::Object> m2, engine::Ref<Chara> chara) {
  if (!chara) return;
  if (chara->_isPlayer) _ragDollCount++;
  if (!chara->_isHuman) {
    chara->_isRagDoll = true;
    return;
  }
  if (chara->_isRagDoll) return RemoveRagDoll(m2, chara);
  SetAnimation(*chara, false);
  chara->_isRagDoll = true;
  if (HasPelvis(m2)) BuildDoll(m2);
}

void RemoveRagDoll(engine::Ref<engine::Object> m2, engine::Ref<Chara> chara) {
  if (!m2) {
    m2 = Player::_fbx;
    chara = engine::Ref<Chara>(Player::_this.get_or_null());
  }
  if (!chara) return;
  if (!chara->_isHuman) {
    chara->_isRagDoll = false;
    return;
  }
  if (!chara->_isRagDoll) return;
  chara->_isRagDoll = false;
  SetAnimation(*chara, true);
  if (HasPelvis(m2)) TearDownDoll(m2);
}

}  // namespace GameManager
