/*
 * Keeps a Bullet constraint for each joint whose own and connected bodies are both active. Joints
 * enter a map by id when constructed and leave it when destroyed; their setters only bump a
 * revision. SyncJoints compares the bodies and revision with those the constraint was built from,
 * and drops or rebuilds it on a difference. A constraint refers to both bodies, so DropJointsOf
 * has to run before a body is freed.
 */
#include "engine/physics/joints.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world_internal.h"

namespace engine {

namespace physics::detail {
void SyncJoints();
void DropJointsOf(btRigidBody* body);
}  // namespace physics::detail

using namespace physics::detail;

namespace {

// Build fills constraint, a and b together and DropConstraint clears them together; revision is
// the joint's revision at the last build.
struct JointRec {
  ConeTwistJoint* joint = nullptr;
  std::unique_ptr<btConeTwistConstraint> constraint;
  btRigidBody* a = nullptr;
  btRigidBody* b = nullptr;
  uint64_t revision = 0;
};

std::map<uint64_t, JointRec>& Joints() {
  // Allocated once and never freed, so a joint destroyed during program exit still finds the map.
  static auto* joints = new std::map<uint64_t, JointRec>;
  return *joints;
}

void DropConstraint(JointRec& rec) {
  if (!rec.constraint) return;
  // The world holds a plain pointer to the constraint, so it must let go before the constraint is
  // freed.
  Bullet().removeConstraint(rec.constraint.get());
  rec.constraint.reset();
  rec.a = rec.b = nullptr;
}

// The joint's frame in its body: x twists, z is the swing axis, y the third; turned about x to the
// middle of the twist range, since Bullet's twist limit is symmetric.
btTransform JointFrame(const ConeTwistJoint& j, Vec3 scale) {
  Vec3 x = SafeNormalize(j.axis());
  if (x == Vec3(0)) x = Vec3(1, 0, 0);
  // Removes the part of the swing axis that lies along x: with x (1,0,0), a swing axis of (1,1,0)
  // becomes (0,1,0).
  Vec3 z = j.swing_axis() - x * glm::dot(j.swing_axis(), x);
  z = SafeNormalize(z);
  // The swing axis was zero or parallel to x, so any perpendicular will do. World up serves unless
  // x nearly points along it, where the cross product would shrink towards zero.
  if (z == Vec3(0)) z = SafeNormalize(glm::cross(x, std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  Vec3 y = glm::cross(z, x);
  // The constructor takes rows, so each axis ends up as a column.
  btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  float mid = (j.low_twist() + j.high_twist()) * 0.5f * kDegToRad;
  btMatrix3x3 twist(btQuaternion(btVector3(1, 0, 0), mid));
  return btTransform(basis * twist, ToBt(j.anchor() * scale));
}

void Build(JointRec& rec, ConeTwistJoint& j, btRigidBody& a, btRigidBody& b, const Object& other) {
  btTransform frame_a = JointFrame(j, glm::abs(j.owner().lossy_scale()));
  // The connected frame matches the current pose, so the joint starts at rest.
  btTransform frame_b = b.getWorldTransform().inverse() * a.getWorldTransform() * frame_a;
  // An explicit anchor replaces only the origin; the rotation still comes from the current pose.
  if (!j.auto_connected_anchor())
    frame_b.setOrigin(ToBt(j.connected_anchor() * glm::abs(other.lossy_scale())));
  auto c = std::make_unique<btConeTwistConstraint>(a, b, frame_a, frame_b);
  // Bullet takes half the range: -20 to 70 gives 45 degrees.
  float twist = std::max(0.0f, (j.high_twist() - j.low_twist()) * 0.5f) * kDegToRad;
  c->setLimit(std::max(0.0f, j.swing1()) * kDegToRad, std::max(0.0f, j.swing2()) * kDegToRad, twist);
  Bullet().addConstraint(c.get(), true);  // joined bones do not collide with each other
  rec.constraint = std::move(c);
  rec.a = &a;
  rec.b = &b;
  rec.revision = j.revision();
  a.activate(true);
  b.activate(true);
}

}  // namespace

namespace physics::detail {

void Register(ConeTwistJoint* j) { Joints()[j->id()].joint = j; }

void Unregister(ConeTwistJoint* j) {
  auto it = Joints().find(j->id());
  if (it == Joints().end()) return;
  DropConstraint(it->second);
  Joints().erase(it);
}

// Removes the constraint but keeps the record, which stays until the destructor calls Unregister.
void ForgetJoint(ConeTwistJoint* j) {
  if (auto it = Joints().find(j->id()); it != Joints().end()) DropConstraint(it->second);
}

void DropJointsOf(btRigidBody* body) {
  if (!body) return;
  for (auto& [id, rec] : Joints())
    if (rec.a == body || rec.b == body) DropConstraint(rec);
}

void SyncJoints() {
  for (auto& [id, rec] : Joints()) {
    ConeTwistJoint& j = *rec.joint;
    // Comes before the revision check below, because finding the body bumps the revision.
    if (j.alive()) j.ResolveConnectedBody();
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    Rigidbody* other = j.connected_body().get_or_null();
    if (j.active() && other && other->active())
      if (auto own = j.owner().Get<Rigidbody>(); own && own->active()) {
        a = BodyOf(*own);
        b = BodyOf(*other);
      }
    // Covers an inactive joint or body, a missing one, and a joint connected to its own body. The
    // record stays, so the joint forms again once both bodies are back.
    if (!a || !b || a == b) {
      DropConstraint(rec);
      continue;
    }
    if (rec.constraint && rec.a == a && rec.b == b && rec.revision == j.revision()) continue;
    DropConstraint(rec);
    // Frames are taken from the pose at this moment, so changing a setting in mid-swing also makes
    // that pose the new rest pose.
    Build(rec, j, *a, *b, other->owner());
  }
}

}  // namespace physics::detail

ConeTwistJoint::ConeTwistJoint() { Register(this); }
ConeTwistJoint::~ConeTwistJoint() { Unregister(this); }

void ConeTwistJoint::OnDestroy() { ForgetJoint(this); }

void ConeTwistJoint::Load(const Props& p) {
  connected_path_ = p.String("connectedBody", connected_path_);
  ResolveConnectedBody();
  set_anchor(p.GetVec3("anchor", anchor_));
  // Set only when the key is present, because the setter turns the automatic anchor off.
  if (p.Has("connectedAnchor")) set_connected_anchor(p.GetVec3("connectedAnchor"));
  set_axis(p.GetVec3("axis", axis_));
  set_swing_axis(p.GetVec3("swingAxis", swing_axis_));
  set_twist_limits(p.Float("lowTwist", low_twist_), p.Float("highTwist", high_twist_));
  set_swing1(p.Float("swing1", swing1_));
  set_swing2(p.Float("swing2", swing2_));
}

void ConeTwistJoint::ResolveConnectedBody() {
  if (connected_ || connected_path_.empty()) return;
  // If the object or its Rigidbody is not there yet, connected_ stays empty and the next
  // SyncJoints tries again.
  if (auto o = Find(connected_path_))
    if (auto rb = o->Get<Rigidbody>()) set_connected_body(rb);
}

void ConeTwistJoint::set_connected_body(Ref<Rigidbody> body) {
  if (Assign(connected_, body)) Changed();
}
void ConeTwistJoint::set_anchor(Vec3 a) {
  if (Assign(anchor_, a)) Changed();
}
void ConeTwistJoint::set_auto_connected_anchor(bool a) {
  if (Assign(auto_anchor_, a)) Changed();
}
void ConeTwistJoint::set_axis(Vec3 a) {
  if (Assign(axis_, a)) Changed();
}
void ConeTwistJoint::set_swing_axis(Vec3 a) {
  if (Assign(swing_axis_, a)) Changed();
}
void ConeTwistJoint::set_swing1(float degrees) {
  if (Assign(swing1_, degrees)) Changed();
}
void ConeTwistJoint::set_swing2(float degrees) {
  if (Assign(swing2_, degrees)) Changed();
}

void ConeTwistJoint::set_connected_anchor(Vec3 a) {
  if (Assign(connected_anchor_, a)) Changed();
  if (Assign(auto_anchor_, false)) Changed();
}

void ConeTwistJoint::set_twist_limits(float low_degrees, float high_degrees) {
  // Sorted, so low never exceeds high: (70, -20) is stored as -20 and 70.
  if (Assign(low_twist_, std::min(low_degrees, high_degrees))) Changed();
  if (Assign(high_twist_, std::max(low_degrees, high_degrees))) Changed();
}

}  // namespace engine
