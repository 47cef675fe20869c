// The rag doll: a human character goes limp, its animation stopped and eleven bones of its skeleton
// handed to physics bodies held together by cone-twist joints, the pelvis pinned in place. Any other
// character only gets the flag (for the player's avatar that makes the physics step spin it).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skin_pin.h"
#include "game/characters/chara.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"
#include "game/world/layers.h"

namespace GameManager {
namespace {

constexpr std::string_view kPelvis = "PelvisRoot/Hips";
constexpr int kNoJoint = -1;
constexpr size_t kHeadRow = 6;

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

// Our student meshes deform with a skeleton of their own, not
// with the rig's named chain above, so the doll's bodies go onto the bone of that skeleton that
// carries the same part of the body. Their frames match the table's (legs and trunk upright, the
// arms' x along the arm), but our limbs are shorter and the head sits higher, so each part is scaled
// to the length measured between two of the skin's bones: that part's own for most, the upper arm's
// for the forearm, which has no bone at its far end. A low-poly human has no rig chain from the
// pelvis at all: it only stops, frozen in its last pose.
struct SkinBone {
  std::string_view path;
  std::string_view from, to;  // the measured stretch
  float tableLength;          // that stretch in the table's rig
};
constexpr std::string_view kSkinHips = "hips";
constexpr std::string_view kSkinChest = "hips/spine/chest";
constexpr std::string_view kSkinArmR = "hips/spine/chest/upper_arm.R";
constexpr std::string_view kSkinArmL = "hips/spine/chest/upper_arm.L";
constexpr std::string_view kSkinForeArmR = "hips/spine/chest/upper_arm.R/lower_arm.R";
constexpr std::string_view kSkinForeArmL = "hips/spine/chest/upper_arm.L/lower_arm.L";
constexpr float kTablePelvis = 0.2102616f, kTableThigh = 0.4139294f, kTableShin = 0.4734137f;
constexpr float kTableChest = 0.3362551f, kTableNeck = 0.06267328f, kTableUpperArm = 0.2379526f;
const std::array<SkinBone, 11> kSkinBones = {{
    {kSkinHips, kSkinHips, kSkinChest, kTablePelvis},
    {"hips/upper_leg.L", "hips/upper_leg.L", "hips/upper_leg.L/lower_leg.L", kTableThigh},
    {"hips/upper_leg.R", "hips/upper_leg.R", "hips/upper_leg.R/lower_leg.R", kTableThigh},
    {"hips/upper_leg.L/lower_leg.L", "hips/upper_leg.L/lower_leg.L", "hips/upper_leg.L/lower_leg.L/foot.L",
     kTableShin},
    {"hips/upper_leg.R/lower_leg.R", "hips/upper_leg.R/lower_leg.R", "hips/upper_leg.R/lower_leg.R/foot.R",
     kTableShin},
    {kSkinChest, kSkinChest, "hips/spine/chest/neck/head", kTableChest},
    {"hips/spine/chest/neck/head", "hips/spine/chest/neck", "hips/spine/chest/neck/head", kTableNeck},
    {kSkinArmR, kSkinArmR, kSkinForeArmR, kTableUpperArm},
    {kSkinForeArmR, kSkinArmR, kSkinForeArmR, kTableUpperArm},
    {kSkinArmL, kSkinArmL, kSkinForeArmL, kTableUpperArm},
    {kSkinForeArmL, kSkinArmL, kSkinForeArmL, kTableUpperArm},
}};

// Where `point` lies in `bone`'s own frame.
engine::Vec3 InFrameOf(const engine::Object& bone, engine::Vec3 point) {
  return engine::Vec3(glm::inverse(bone.world_matrix()) * glm::vec4(point, 1));
}

// Row i of the table fitted to a student's skeleton: its parts scaled to the measured stretch, and
// each joint's anchor where the bone stands now in its parent's frame, so that no joint jerks the
// body into the table's proportions when the doll begins.
Bone FitToSkin(const Bone& row, const SkinBone& skin, engine::Ref<engine::Object> m2,
               const std::array<engine::Ref<engine::Object>, 11>& bones, size_t i) {
  auto from = m2->Find(skin.from), to = m2->Find(skin.to);
  const float scale = glm::length(InFrameOf(*from, to->position())) / skin.tableLength;
  Bone fitted = row;
  // A model still growing in from nothing has no frame to measure in: the table's own values stand.
  if (!std::isfinite(scale) || scale <= 0) return fitted;
  fitted.centre = row.centre * scale;
  fitted.size = row.size * scale;
  if (row.joinedTo != kNoJoint)
    fitted.connectedAnchor = InFrameOf(*bones[size_t(row.joinedTo)], bones[i]->position());
  return fitted;
}

// The head's sphere round the drawn head, hair and hat included: our heads are far rounder than the
// table's neck length makes them. Half the head's width or depth, whichever is less, so a fringe
// or a cap's brim does not prop the fallen head up; centred in the head. Left as it is when the
// skin has no head.
void FitHeadToSkin(Bone& head, engine::Ref<engine::Object> m2, engine::Ref<engine::Object> bone) {
  const std::vector<engine::Vec3> drawn = engine::render::SkinOfBone(m2, bone);
  if (drawn.empty()) return;
  engine::Vec3 lo = drawn[0], hi = drawn[0];
  for (const engine::Vec3& v : drawn) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const engine::Vec3 extent = hi - lo;
  head.centre = (lo + hi) * 0.5f;
  head.size.x = std::min(extent.x, extent.z) * 0.5f;
}

// The skin's bones of the table, in table order; none when the model deforms with some other skeleton.
std::optional<std::array<engine::Ref<engine::Object>, 11>> FindSkinBones(engine::Ref<engine::Object> m2) {
  std::array<engine::Ref<engine::Object>, 11> bones;
  for (size_t i = 0; i < kSkinBones.size(); ++i) {
    const SkinBone& s = kSkinBones[i];
    bones[i] = m2->Find(s.path);
    if (!bones[i] || !m2->Find(s.from) || !m2->Find(s.to)) return std::nullopt;
  }
  return bones;
}

// Puts the skin's bones back as the doll found them when it ends: the bodies have also moved them,
// and a clip leaves a bone's place alone.
class RagDollPose : public engine::Component {
 public:
  std::string type_name() const override { return "RagDollPose"; }

  void Keep(const std::array<engine::Ref<engine::Object>, 11>& bones) {
    for (const auto& bone : bones) kept_.push_back({bone, bone->local_position(), bone->local_rotation()});
  }
  void OnDestroy() override {
    for (const Kept& k : kept_) {
      if (!k.bone) continue;
      k.bone->set_local_position(k.position);
      k.bone->set_local_rotation(k.rotation);
    }
  }

 private:
  struct Kept {
    engine::Ref<engine::Object> bone;
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};
  };
  std::vector<Kept> kept_;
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

// The bones that carry the drawn body: the skin's where the model has them, else the rig's chain.
std::optional<std::array<engine::Ref<engine::Object>, 11>> DollBones(engine::Ref<engine::Object> m2) {
  if (auto skin = FindSkinBones(m2)) return skin;
  return FindBones(m2);
}

// The player's own box and controller go through its limp body, not push it apart.
void LetPlayerThroughDoll(engine::Ref<engine::Object> m2, bool through) {
  if (m2 != Player::_fbx || !Player::_player) return;
  Player::_player->set_layer(through ? kPlayerLayer : kDefaultLayer);
}

void BuildDoll(engine::Ref<engine::Object> m2) {
  auto bones = DollBones(m2);
  if (!bones) return;
  const bool onSkin = (*bones)[0] == m2->Find(kSkinHips);
  if (onSkin) m2->Add<RagDollPose>()->Keep(*bones);
  std::array<Bone, 11> rows = kBones;
  if (onSkin) {
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = FitToSkin(kBones[i], kSkinBones[i], m2, *bones, i);
    FitHeadToSkin(rows[kHeadRow], m2, (*bones)[kHeadRow]);
  }
  std::array<engine::Ref<engine::Rigidbody>, 11> bodies;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Bone& b = rows[i];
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
  LetPlayerThroughDoll(m2, true);
}

template <class T>
void DestroyLast(const engine::Object& bone) {
  auto all = bone.GetAll<T>();
  if (!all.empty()) engine::DestroyNow(all.back());
}

void TearDownDoll(engine::Ref<engine::Object> m2) {
  auto bones = DollBones(m2);
  if (!bones) return;
  for (auto& bone : *bones) {
    // The doll's parts are the last of their kind on the bone: what else sits there stays.
    DestroyLast<engine::Collider>(*bone);
    DestroyLast<engine::ConeTwistJoint>(*bone);
    DestroyLast<engine::Rigidbody>(*bone);
  }
  DestroyLast<RagDollPose>(*m2);
  LetPlayerThroughDoll(m2, false);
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
