// Internal to engine/physics: the records the world keeps for its Bullet objects, shared by the
// physics .cpp files. Bullet types are only declared here; their headers stay in the .cpp files.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btStridingMeshInterface;
class btVector3;
class btQuaternion;
class btTransform;
class btBroadphaseProxy;

namespace engine {
class Rigidbody;
class CharacterController;
class ConeTwistJoint;
}  // namespace engine

namespace engine::physics::detail {

// Setters bump a revision only when the value really changes, so the world rebuilds only then.
template <class T>
bool Assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// A shape with what it leans on (a scaled mesh wraps an unscaled one, which reads copied arrays).
struct ShapeHolder {
  ShapeHolder();
  ShapeHolder(ShapeHolder&&) noexcept;
  ShapeHolder& operator=(ShapeHolder&&) noexcept;
  ~ShapeHolder();
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> inner;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::vector<float> vertices;
  std::vector<int> indices;
};

// What a Bullet object's user pointer names.
struct Rec {
  bool is_body = false;
  bool fixed = true;  // never moved by the solver: scenery, controllers, followers
  int layer = 0;
  Ref<Object> object;
  bool in_world = false;
};

// A collider with no body: scenery, a mesh, or a character controller's capsule.
struct StaticRec : Rec {
  StaticRec();
  ~StaticRec();
  Ref<Collider> collider;
  std::unique_ptr<btCollisionObject> obj;
  ShapeHolder shape;
  uint64_t seen_version = 0;
  uint64_t revision = 0;
  Vec3 scale{1};
};

struct BodyRec : Rec {
  BodyRec();
  ~BodyRec();
  Ref<Rigidbody> rb;
  Rigidbody* rb_raw = nullptr;  // valid while the record exists: the body's destructor drops it
  size_t index = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> compound;
  std::vector<ShapeHolder> child_shapes;
  std::vector<Ref<Collider>> parts;  // in the compound's child order
  std::vector<Collider*> gathered;   // this step's colliders, before they become parts
  uint64_t parts_signature = 0;
  uint64_t written_version = 0;
  uint64_t settings_revision = 0;
  Vec3 scale_seen{1};
  bool follower = false;
  bool fresh = true;  // not yet in the world as what it is now: it starts as a new body does
  int still_steps = 0;
};

btDiscreteDynamicsWorld& Bullet();
btVector3 ToBt(Vec3 v);
Vec3 FromBt(const btVector3& v);
btQuaternion ToBt(Quat q);
Quat FromBt(const btQuaternion& q);
btTransform PoseOf(const Object& o);

// The collider behind a Bullet object (and, for a body's compound, its child index); null when gone.
Collider* ColliderOf(const btCollisionObject* o, int child_index);
const Rec* RecOf(const btCollisionObject* o);
// Whether the layer matrix and enable state let these two touch (queries and sweeps use it too).
bool LayersAllow(const Rec& a, const Rec& b);

// Registration by the components themselves, for the world to find them on its next sync.
void Register(Collider* c);
void Unregister(Collider* c);
void Register(Rigidbody* rb);
void Unregister(Rigidbody* rb);
void Register(ConeTwistJoint* j);
void Unregister(ConeTwistJoint* j);
// A collider left the world (destroyed or disabled): drop its Bullet object now and end its pairs.
void Forget(Collider* c);
// Something new joined: the next query brings the world up to date first, so that what a start
// handler creates can be hit at once. Transforms written since the last step are not looked at.
void MarkDirty();
// A collider's shape changed (its revision): the next sync visits every collider.
void MarkReshaped();
void SyncForQueries();
void ForgetJoint(ConeTwistJoint* j);

// The Bullet body of rb, null until the world has built it.
btRigidBody* BodyOf(const Rigidbody& rb);
// The controller's record, made on demand so that Move works before the first step.
StaticRec* ControllerRec(CharacterController& c);
void PlaceStatic(StaticRec& rec, const btTransform& pose);

}  // namespace engine::physics::detail
