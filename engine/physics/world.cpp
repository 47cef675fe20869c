#include "engine/physics/world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_internal.h"
#include "engine/scene/scene.h"

// Cost, measured with a throw-away probe (release build, shared 8-core machine under load): 60 moving
// bodies, 600 sleeping and 3,000 static colliders take 0.4 to 0.6 ms a step, against the 0.3 ms
// aimed at. About half is Bullet; the rest is polling every collider's transform and state each
// step, which is what to cut next (only colliders whose transforms were written need a look).

namespace engine::physics {

namespace detail {
// Defined in joints.cpp: builds, rebuilds and drops the Bullet constraints of the joints.
void SyncJoints();
void DropJointsOf(btRigidBody* body);
}  // namespace detail

using namespace detail;

namespace {

constexpr float kTouchDistance = 0.01f;  // metres: manifold points closer than this are a touch
constexpr float kMinScale = 1e-3f;       // a scale of 0 becomes this, so no shape degenerates
constexpr float kMinHalfExtent = 5e-4f;
constexpr float kMaxMargin = 0.04f;
constexpr float kSplitImpulseErp = 0.1f;  // share of an overlap undone per step: overlaps part gently
constexpr float kMinMass = 1e-3f;
constexpr float kCcdMotionShare = 0.5f;  // CCD starts once a step moves half the smallest extent
constexpr float kCcdSphereShare = 0.4f;
constexpr int kStillStepsBeforeRest = 2;  // a follower that stopped moving rests after this
constexpr float kTeleportMetres = 2;      // a follower's move in one step: 100 m/s, beyond the fastest mover
constexpr int kMaxDeliveryRounds = 8;     // handlers that destroy things queue ends; deliver those too

struct PairKey {
  uint64_t lo = 0, hi = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct Touch {
  PairKey key;
  Ref<Collider> a, b;  // a has the lower id
  Ref<Object> oa, ob;
  Vec3 point_sum{0};
  int points = 0;
  Vec3 normal{0};  // from b towards a
  float impulse = 0;
  bool trigger = false;
};

struct PairHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<uint64_t>()(k.lo * 0x9e3779b97f4a7c15ull ^ k.hi);
  }
};

struct Pair {
  Touch last;
  int apart = 0;
};

struct Event {
  bool begin = true;
  Touch touch;
};

struct Relay {
  Ref<Object> watched;
  Ref<Component> listener;
};

class LayerFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Rec* a = RecOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Rec* b = RecOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    // Scenery against scenery never moves: the pushers that must see it ask with contact tests.
    if (a->fixed && b->fixed) return false;
    return LayersAllow(*a, *b);
  }
};

struct World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerFilter filter;

  std::vector<Collider*> colliders;  // in registration order, removed by swapping with the last
  std::vector<Rigidbody*> bodies;    // in registration order, removed by swapping with the last
  std::unordered_map<uint64_t, std::unique_ptr<StaticRec>> statics;  // by collider id
  std::vector<std::unique_ptr<BodyRec>> body_recs;
  uint64_t generation = 1;  // bumped whenever a body comes or goes: colliders re-find theirs
  uint64_t matrix_version = 0;

  std::unordered_map<PairKey, Pair, PairHash> pairs;
  std::vector<Event> queue;
  std::map<uint64_t, std::vector<Relay>> relays;  // by watched object id
  // Sides that never heard a begin because the other side was destroyed first: they hear no end.
  std::set<std::pair<PairKey, bool>> untold;

  uint64_t steps = 0;
  double stepped_until = -1;
  Vec3 gravity{0, -9.81f, 0};
  bool delivering = false;
  bool dirty = false;   // colliders or bodies came or woke since the last sync
  bool rescan = false;  // a collider changed shape: every one is synced next time
  uint64_t synced_generation = 0;
  // Colliders that a sync must visit even when their objects stay still: members of bodies, gathered
  // afresh each step, and those not yet on an object.
  std::vector<Collider*> unsettled;

  World() {
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
    auto& si = world.getSolverInfo();
    si.m_splitImpulse = 1;
    si.m_erp2 = kSplitImpulseErp;
  }
};

// Never destroyed: components freed during static destruction still find it.
World& W() {
  static World* w = new World;
  return *w;
}

Vec3 AbsScale(Vec3 s) {
  for (int i = 0; i < 3; ++i) s[i] = std::max(std::abs(s[i]), kMinScale);
  return s;
}

void SetBoxMargin(btBoxShape& box, btVector3 half) {
  float smallest = std::min({half.x(), half.y(), half.z()});
  box.setMargin(std::min(kMaxMargin, smallest * 0.2f));
}

ShapeHolder MakeBox(Vec3 size, Vec3 scale) {
  ShapeHolder h;
  btVector3 half = ToBt(glm::max(Vec3(0.5f) * glm::abs(size) * scale, Vec3(kMinHalfExtent)));
  auto box = std::make_unique<btBoxShape>(half);
  SetBoxMargin(*box, half);
  h.shape = std::move(box);
  return h;
}

ShapeHolder MakeCapsule(float radius, float height, int axis, Vec3 scale) {
  ShapeHolder h;
  float other = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) other = std::max(other, scale[i]);
  float r = std::max(radius * other, kMinHalfExtent);
  float cylinder = std::max(height * scale[axis] - 2 * r, 0.0f);
  if (axis == 0)
    h.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (axis == 2)
    h.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  else
    h.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  return h;
}

ShapeHolder MakeMesh(const MeshCollider& m, Vec3 scale) {
  ShapeHolder h;
  const auto& verts = m.vertices();
  h.vertices.reserve(verts.size() * 3);
  for (auto& v : verts) h.vertices.insert(h.vertices.end(), {v.x, v.y, v.z});
  const auto& idx = m.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= verts.size() || idx[i + 1] >= verts.size() || idx[i + 2] >= verts.size()) continue;
    h.indices.insert(h.indices.end(), {int(idx[i]), int(idx[i + 1]), int(idx[i + 2])});
  }
  if (h.indices.empty()) return h;
  auto array = std::make_unique<btTriangleIndexVertexArray>(int(h.indices.size() / 3), h.indices.data(),
                                                            int(3 * sizeof(int)), int(verts.size()),
                                                            h.vertices.data(), int(3 * sizeof(float)));
  auto bvh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
  h.mesh = std::move(array);
  if (scale == Vec3(1)) {
    h.shape = std::move(bvh);
  } else {
    h.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(scale));
    h.inner = std::move(bvh);
  }
  return h;
}

// The shape of a collider at a scale; empty for a mesh without triangles.
ShapeHolder MakeShape(const Collider& c, Vec3 scale) {
  switch (c.shape()) {
    case Collider::Shape::Box:
      return MakeBox(static_cast<const BoxCollider&>(c).size(), scale);
    case Collider::Shape::Sphere: {
      ShapeHolder h;
      float s = std::max({scale.x, scale.y, scale.z});
      h.shape = std::make_unique<btSphereShape>(
          std::max(static_cast<const SphereCollider&>(c).radius() * s, kMinHalfExtent));
      return h;
    }
    case Collider::Shape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return MakeCapsule(cap.radius(), cap.height(), cap.direction(), scale);
    }
    case Collider::Shape::Controller: {
      auto& cc = static_cast<const CharacterController&>(c);
      return MakeCapsule(cc.radius(), cc.height(), 1, scale);
    }
    case Collider::Shape::Mesh:
      return MakeMesh(static_cast<const MeshCollider&>(c), scale);
  }
  return {};
}

// A controller stands upright whatever its object's rotation.
btTransform ColliderPose(const Collider& c, Vec3 scale) {
  const Object& o = c.owner();
  if (c.shape() == Collider::Shape::Controller)
    return btTransform(btQuaternion::getIdentity(), ToBt(o.position() + c.center() * scale));
  return PoseOf(o) * btTransform(btQuaternion::getIdentity(), ToBt(c.center() * scale));
}

void AddToWorld(Rec& rec, btCollisionObject& obj) {
  if (rec.in_world) return;
  if (auto* body = btRigidBody::upcast(&obj))
    W().world.addRigidBody(body);
  else
    W().world.addCollisionObject(&obj, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
  rec.in_world = true;
}

void RemoveFromWorld(Rec& rec, btCollisionObject& obj) {
  if (!rec.in_world) return;
  if (auto* body = btRigidBody::upcast(&obj)) {
    DropJointsOf(body);  // SyncJoints joins it again once it is back
    W().world.removeRigidBody(body);
  } else {
    W().world.removeCollisionObject(&obj);
  }
  rec.in_world = false;
}

// ---- Pairs

bool IsController(const Collider* c) { return c->shape() == Collider::Shape::Controller; }

// Ends go out in pair order, not in the hash table's.
void QueueEnds(std::vector<Touch>& ends) {
  std::sort(ends.begin(), ends.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });
  for (auto& t : ends) W().queue.push_back({false, std::move(t)});
}

void EndPairsOf(uint64_t collider_id) {
  auto& pairs = W().pairs;
  std::vector<Touch> ends;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->first.lo == collider_id || it->first.hi == collider_id) {
      ends.push_back(it->second.last);
      it = pairs.erase(it);
    } else {
      ++it;
    }
  }
  QueueEnds(ends);
}

using TouchMap = std::unordered_map<PairKey, Touch, PairHash>;

void Observe(TouchMap& seen, Collider* c0, Collider* c1, Vec3 point, Vec3 normal_towards_0, float impulse) {
  if (!c0 || !c1 || c0 == c1 || IsController(c0) || IsController(c1)) return;
  if (c0->id() > c1->id()) {
    std::swap(c0, c1);
    normal_towards_0 = -normal_towards_0;
  }
  Touch& t = seen[{c0->id(), c1->id()}];
  if (t.points == 0) {
    t.key = {c0->id(), c1->id()};
    t.a = Ref<Collider>(c0);
    t.b = Ref<Collider>(c1);
    t.oa = c0->object();
    t.ob = c1->object();
    t.trigger = c0->is_trigger() || c1->is_trigger();
  }
  t.point_sum += point;
  t.points++;
  t.normal += normal_towards_0;
  t.impulse += impulse;
}

// Everything a reporting body overlaps, scenery and frozen bodies included.
class ReportAllCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  ReportAllCallback(const Rec& self, TouchMap& seen) : self_(self), seen_(seen) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Rec* other = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && other != &self_ && LayersAllow(self_, *other);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > kTouchDistance) return 0;
    Observe(seen_, ColliderOf(w0->getCollisionObject(), index0), ColliderOf(w1->getCollisionObject(), index1),
            FromBt(cp.getPositionWorldOnB()), FromBt(cp.m_normalWorldOnB), 0);
    return 0;
  }

 private:
  const Rec& self_;
  TouchMap& seen_;
};

// A reporting body hears what it overlaps even at rest: Bullet's narrow phase skips two resting
// objects (a box against a box makes no manifold then), and a pusher that stands still or is being
// rebuilt against a machine must keep its touch. The state is put back, so the step is unchanged.
void ContactTestAwake(btRigidBody& body, btCollisionWorld::ContactResultCallback& cb) {
  int state = body.getActivationState();
  bool resting = !body.isActive();
  if (resting) body.forceActivationState(ACTIVE_TAG);
  W().world.contactTest(&body, cb);
  if (resting) body.forceActivationState(state);
}

void CollectContacts() {
  auto& w = W();
  TouchMap seen;
  int manifolds = w.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
    // One collider a side (the common case): the whole manifold is one pair, observed once.
    Collider* whole0 = ColliderOf(m->getBody0(), -1);
    Collider* whole1 = whole0 ? ColliderOf(m->getBody1(), -1) : nullptr;
    if (whole1) {
      Vec3 point(0), normal(0);
      float impulse = 0;
      int touching = 0;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > kTouchDistance) continue;
        point += FromBt(pt.getPositionWorldOnB());
        normal += FromBt(pt.m_normalWorldOnB);
        impulse += pt.getAppliedImpulse();
        touching++;
      }
      if (touching) Observe(seen, whole0, whole1, point / float(touching), normal, impulse);
      continue;
    }
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      Observe(seen, ColliderOf(m->getBody0(), pt.m_index0), ColliderOf(m->getBody1(), pt.m_index1),
              FromBt(pt.getPositionWorldOnB()), FromBt(pt.m_normalWorldOnB), pt.getAppliedImpulse());
    }
  }
  for (auto& rec : w.body_recs) {
    Rigidbody* rb = rec->rb.get_or_null();
    if (!rb || !rec->in_world || !rb->reports_all_contacts()) continue;
    ReportAllCallback cb(*rec, seen);
    ContactTestAwake(*rec->body, cb);
  }

  std::vector<const Touch*> begun;
  for (auto& [key, t] : seen) {
    auto it = w.pairs.find(key);
    if (it == w.pairs.end()) {
      w.pairs.emplace(key, Pair{t, 0});
      begun.push_back(&t);
    } else {
      it->second.last = t;
      it->second.apart = 0;
    }
  }
  // Begins go out in pair order, not in the hash table's.
  std::sort(begun.begin(), begun.end(), [](const Touch* a, const Touch* b) { return a->key < b->key; });
  for (const Touch* t : begun) w.queue.push_back({true, *t});
  std::vector<Touch> ends;
  for (auto it = w.pairs.begin(); it != w.pairs.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    const Touch& t = it->second.last;
    bool gone = !t.a || !t.b || !t.a->active() || !t.b->active();
    if (gone || ++it->second.apart >= kEndAfterApartSteps) {
      ends.push_back(t);
      it = w.pairs.erase(it);
    } else {
      ++it;
    }
  }
  QueueEnds(ends);
}

void DeliverSide(bool begin, const Touch& t, bool side_a) {
  Ref<Object> own = side_a ? t.oa : t.ob;
  Object* o = own.get_or_null();
  if (!o) return;
  Contact c;
  c.own_collider = side_a ? t.a : t.b;
  c.other_collider = side_a ? t.b : t.a;
  c.other = side_a ? t.ob : t.oa;
  c.point = t.points ? t.point_sum / float(t.points) : Vec3(0);
  c.normal = SafeNormalize(side_a ? t.normal : -t.normal);
  c.impulse = t.impulse;
  c.trigger = t.trigger;

  // Handlers may destroy anything, their own object included: take Refs first, check each.
  std::vector<Ref<Component>> listeners;
  for (auto& comp : o->components())
    if (comp->alive()) listeners.emplace_back(comp.get());
  if (auto it = W().relays.find(o->id()); it != W().relays.end()) {
    std::erase_if(it->second, [](const Relay& r) { return !r.watched || !r.listener; });
    for (auto& r : it->second) listeners.push_back(r.listener);
  }
  const char* what = begin ? "contact begin" : "contact end";
  for (auto& ref : listeners) {
    Component* comp = ref.get_or_null();
    // Disabled components hear contacts too, so each one's begins and ends stay paired.
    if (!comp) continue;
    Guard(fmt::format("{} of {} on {}", what, comp->type_name(), comp->object() ? comp->owner().name() : "?"),
          [&] {
            if (begin)
              comp->OnContactBegin(c);
            else
              comp->OnContactEnd(c);
          });
  }
}

// ---- Sync of components into Bullet

// `version` is the world version of the collider's object, read once a step by the caller.
BodyRec* BodyFor(Collider& c, uint64_t version) {
  auto& cache = c.world_cache();
  if (cache.generation != W().generation || cache.version != version) {
    Ref<Rigidbody> rb = c.attached_rigidbody();
    cache.body = rb && rb->active() ? rb.get() : nullptr;
    cache.body_rec = cache.body ? cache.body->world_cache().rec : nullptr;
    cache.generation = W().generation;
    cache.version = version;
  }
  return static_cast<BodyRec*>(cache.body_rec);
}

void DropStatic(Collider& c) {
  auto& cache = c.world_cache();
  if (!cache.static_rec) return;
  auto* rec = static_cast<StaticRec*>(cache.static_rec);
  RemoveFromWorld(*rec, *rec->obj);
  cache.static_rec = nullptr;
  W().statics.erase(c.id());
}

StaticRec& EnsureStatic(Collider& c) {
  if (c.world_cache().static_rec) return *static_cast<StaticRec*>(c.world_cache().static_rec);
  auto& slot = W().statics[c.id()];
  if (!slot) {
    slot = std::make_unique<StaticRec>();
    slot->collider = Ref<Collider>(&c);
    slot->object = c.object();
    slot->obj = std::make_unique<btCollisionObject>();
    slot->obj->setUserPointer(static_cast<Rec*>(slot.get()));
  }
  c.world_cache().static_rec = slot.get();
  return *slot;
}

void SyncStatic(StaticRec& rec, Collider& c, Object& o, uint64_t version) {
  bool moved = version != rec.seen_version;
  bool rebuild = !rec.shape.shape || rec.revision != c.revision();
  if (moved) {
    Vec3 scale = AbsScale(o.lossy_scale());
    if (scale != rec.scale) rebuild = true;
    rec.scale = scale;
  }
  bool refilter = o.layer() != rec.layer;
  if (rebuild || refilter) RemoveFromWorld(rec, *rec.obj);
  if (rebuild) {
    rec.shape = MakeShape(c, rec.scale);
    rec.revision = c.revision();
    if (!rec.shape.shape) return;  // a mesh with nothing in it
    rec.obj->setCollisionShape(rec.shape.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.shape() == Collider::Shape::Controller) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.is_trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rec.obj->setCollisionFlags(flags);
  }
  rec.layer = o.layer();
  rec.fixed = true;
  if (moved || rebuild) {
    rec.obj->setWorldTransform(ColliderPose(c, rec.scale));
    rec.seen_version = version;
  }
  if (!rec.in_world) {
    AddToWorld(rec, *rec.obj);
    // Scenery rests: sleeping bodies on it skip the narrow phase until something wakes them.
    rec.obj->forceActivationState(ISLAND_SLEEPING);
  } else if (moved) {
    W().world.updateSingleAabb(rec.obj.get());
  }
}

float DragToDamping(float drag) {
  // Bullet keeps (1 - damping)^dt of the speed; we want 1 / (1 + drag * dt) per step.
  if (drag <= 0) return 0;
  double dt = time::kFixedStep;
  double keep = 1.0 / (1.0 + drag * dt);
  return float(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

uint64_t PartsSignature(const Object& body_object, const std::vector<Collider*>& parts, Vec3 scale) {
  uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < 3; ++i) h = Mix(h, uint64_t(std::llround(double(scale[i]) * 1e5)));
  for (Collider* c : parts) {
    h = Mix(h, c->id());
    h = Mix(h, c->revision());
    if (&c->owner() != &body_object) h = Mix(h, c->owner().transform_version());
  }
  return h;
}

void RebuildCompound(BodyRec& rec, const std::vector<Collider*>& parts) {
  Object& o = *rec.object.get();
  RemoveFromWorld(rec, *rec.body);
  auto compound = std::make_unique<btCompoundShape>(false, int(parts.size()));
  std::vector<ShapeHolder> shapes;
  rec.parts.clear();
  btTransform inverse = PoseOf(o).inverse();
  for (Collider* c : parts) {
    Vec3 scale = AbsScale(c->owner().lossy_scale());
    ShapeHolder h = MakeShape(*c, scale);
    if (!h.shape) continue;
    compound->addChildShape(inverse * ColliderPose(*c, scale), h.shape.get());
    shapes.push_back(std::move(h));
    rec.parts.emplace_back(c);
  }
  // A lone shape centred on its body goes in bare: Bullet's CCD sweeps only convex bodies.
  bool bare = shapes.size() == 1 && compound->getChildTransform(0) == btTransform::getIdentity();
  rec.body->setCollisionShape(bare ? shapes[0].shape.get() : compound.get());
  rec.compound = std::move(compound);
  rec.child_shapes = std::move(shapes);
  rec.settings_revision = 0;  // mass and inertia follow the new shape
}

void ApplySettings(BodyRec& rec, Rigidbody& rb) {
  btRigidBody& body = *rec.body;
  bool follower = rb.follows_transform();
  if (follower != rec.follower || !rec.settings_revision) RemoveFromWorld(rec, body);
  if (follower != rec.follower) rec.fresh = true;  // it starts over as the other kind
  rec.follower = follower;
  rec.fixed = follower;

  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (follower) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  bool all_triggers = !rec.parts.empty();
  for (auto& p : rec.parts)
    if (p && !p->is_trigger()) all_triggers = false;
  if (all_triggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);

  if (follower) {
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    float mass = std::max(rb.mass(), kMinMass);
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
  body.setFlags(rb.use_gravity() ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                 : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setDamping(DragToDamping(rb.drag()), DragToDamping(rb.angular_drag()));
  body.setFriction(rb.friction());
  body.setRollingFriction(rb.rolling_friction());
  uint32_t k = rb.constraints();
  body.setLinearFactor(
      btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
  body.setAngularFactor(
      btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
  if (rb.continuous() && !follower) {
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    float smallest = std::min({extent.x(), extent.y(), extent.z()});
    body.setCcdMotionThreshold(smallest * kCcdMotionShare);
    body.setCcdSweptSphereRadius(smallest * kCcdSphereShare);
  } else {
    body.setCcdMotionThreshold(0);
  }
  rec.settings_revision = rb.revision();
}

void ApplyPending(btRigidBody& body, Rigidbody::Pending& p) {
  if (p.has_velocity) body.setLinearVelocity(ToBt(p.velocity));
  if (p.has_angular) body.setAngularVelocity(ToBt(p.angular));
  if (p.force != Vec3(0)) body.applyCentralForce(ToBt(p.force));
  if (p.torque != Vec3(0)) body.applyTorque(ToBt(p.torque));
  if (p.impulse != Vec3(0)) body.applyCentralImpulse(ToBt(p.impulse));
  if (p.angular_impulse != Vec3(0)) body.applyTorqueImpulse(ToBt(p.angular_impulse));
  bool touched = p.has_velocity || p.has_angular || p.force != Vec3(0) || p.impulse != Vec3(0) ||
                 p.torque != Vec3(0) || p.angular_impulse != Vec3(0) || p.wake;
  if (p.sleep) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
  } else if (touched) {
    body.activate(true);
  }
  p = {};
}

void SyncBody(BodyRec& rec, Rigidbody& rb, const std::vector<Collider*>& parts) {
  Object& o = rb.owner();
  uint64_t version = o.world_version();
  bool moved = version != rec.written_version;
  if (moved || !rec.parts_signature) rec.scale_seen = AbsScale(o.lossy_scale());
  uint64_t signature = PartsSignature(o, parts, rec.scale_seen);
  if (parts.empty()) {
    RemoveFromWorld(rec, *rec.body);
    rec.parts_signature = 0;
    return;
  }
  bool reshaped = signature != rec.parts_signature;
  if (reshaped) {
    RebuildCompound(rec, parts);
    rec.parts_signature = signature;
  }
  if (o.layer() != rec.layer) RemoveFromWorld(rec, *rec.body);
  rec.layer = o.layer();
  if (rec.settings_revision != rb.revision()) ApplySettings(rec, rb);

  btRigidBody& body = *rec.body;
  bool added = !rec.in_world;
  if (added || moved) {
    btTransform pose = PoseOf(o);
    body.setWorldTransform(pose);
    // A follower keeps its previous pose for one step, so Bullet gives it the velocity that pushes.
    // A jump farther than anything travels in a step is a teleport (a warp), which pushes nothing.
    bool teleported =
        (pose.getOrigin() - body.getInterpolationWorldTransform().getOrigin()).length() > kTeleportMetres;
    if (!rec.follower || added || teleported) body.setInterpolationWorldTransform(pose);
    rec.written_version = version;
    rec.still_steps = 0;
  }
  if (added) {
    AddToWorld(rec, body);
    if (!rb.use_gravity()) body.setGravity(btVector3(0, 0, 0));
  }
  if (rec.fresh) {
    // A new follower rests until its transform moves; a new body keeps what it was given.
    if (rec.follower) body.forceActivationState(ISLAND_SLEEPING);
    rec.fresh = false;
  } else if (moved || reshaped) {
    // Taken out only to be rebuilt or refiltered, a body goes on as it was; a new size or place
    // wakes it as a move does, so that it pushes what it now reaches.
    if (rec.follower)
      body.forceActivationState(ACTIVE_TAG);
    else
      body.activate(true);
    if (!added) W().world.updateSingleAabb(&body);
  }
  if (!rb.use_gravity()) body.setGravity(btVector3(0, 0, 0));
  ApplyPending(body, rb.pending());
}

// Removes the record at i by swapping the last one into its place.
void EraseBodyRec(size_t i) {
  auto& recs = W().body_recs;
  BodyRec& rec = *recs[i];
  DropJointsOf(rec.body.get());
  RemoveFromWorld(rec, *rec.body);
  rec.rb_raw->world_cache().rec = nullptr;
  recs[i] = std::move(recs.back());
  recs[i]->index = i;
  recs.pop_back();
  W().generation++;
}

void DropBody(Rigidbody& rb) {
  if (auto* rec = static_cast<BodyRec*>(rb.world_cache().rec)) EraseBodyRec(rec->index);
}

BodyRec& EnsureBody(Rigidbody& rb) {
  if (rb.world_cache().rec) return *static_cast<BodyRec*>(rb.world_cache().rec);
  auto rec = std::make_unique<BodyRec>();
  rec->is_body = true;
  rec->rb = Ref<Rigidbody>(&rb);
  rec->rb_raw = &rb;
  rec->object = rb.object();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
  rec->body = std::make_unique<btRigidBody>(info);
  rec->body->setUserPointer(static_cast<Rec*>(rec.get()));
  rec->index = W().body_recs.size();
  rb.world_cache().rec = rec.get();
  W().body_recs.push_back(std::move(rec));
  W().generation++;
  return *W().body_recs.back();
}

// A body with solid colliders keeps its triggers apart (Bullet's "no response" is per object): each
// trigger follows its own transform as a fixed sensor, one step behind the body at most.
void SplitTriggers(std::vector<Collider*>& parts) {
  bool solid = false, trigger = false;
  for (Collider* c : parts) (c->is_trigger() ? trigger : solid) = true;
  if (!(solid && trigger)) {
    for (Collider* c : parts) DropStatic(*c);
    return;
  }
  std::erase_if(parts, [](Collider* c) {
    if (!c->is_trigger()) {
      DropStatic(*c);
      return false;
    }
    Object& o = c->owner();
    SyncStatic(EnsureStatic(*c), *c, o, o.world_version());
    return true;
  });
}

void RefilterAll() {
  auto& w = W();
  for (auto& [id, rec] : w.statics) RemoveFromWorld(*rec, *rec->obj);
  for (auto& rec : w.body_recs) RemoveFromWorld(*rec, *rec->body);
  w.matrix_version = LayerMatrixVersion();
}

// Syncs one collider; true when it is settled: left as it is, it would be synced to the same again,
// until its object moves or changes layer (which the object reports) or the world rescans.
bool SyncCollider(Collider& c) {
  Object* o = c.alive() ? c.object().get_or_null() : nullptr;
  if (!o) return false;
  o->Watch();
  if (!c.world_cache().live) {
    DropStatic(c);
    return true;
  }
  uint64_t version = o->world_version();
  bool can_join = c.shape() != Collider::Shape::Mesh && c.shape() != Collider::Shape::Controller;
  if (BodyRec* body = can_join ? BodyFor(c, version) : nullptr) {
    body->gathered.push_back(&c);
    return false;  // gathered afresh each step
  }
  SyncStatic(EnsureStatic(c), c, *o, version);
  return true;
}

bool Registered(Collider* c) {
  size_t i = c->world_cache().index;
  return i < W().colliders.size() && W().colliders[i] == c;
}

// Every collider on a rescan; otherwise those not settled and those on objects that changed, in the
// order of the registry, so that Bullet meets them in the same order as on a rescan. Most of the
// campus never moves: walking its thousands of colliders every step cost a sixth of a quiet frame.
std::vector<Collider*> CollidersToSync(bool rescan) {
  auto& w = W();
  auto changed = TakeWatchedChanges();
  if (rescan || !changed) return w.colliders;
  std::vector<Collider*> out = w.unsettled;
  for (const Ref<Object>& ref : *changed)
    if (Object* o = ref.get_or_null())
      for (const auto& comp : o->components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && Registered(c)) out.push_back(c);
  std::erase_if(out, [](Collider* c) { return !Registered(c); });
  auto by_index = [](Collider* a, Collider* b) { return a->world_cache().index < b->world_cache().index; };
  std::sort(out.begin(), out.end(), by_index);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void SyncBeforeStep() {
  auto& w = W();
  bool rescan = w.dirty || w.rescan;
  w.dirty = w.rescan = false;
  if (w.matrix_version != LayerMatrixVersion()) RefilterAll(), rescan = true;

  // Bodies that went away or off take their colliders' cache with them.
  for (size_t i = w.body_recs.size(); i-- > 0;) {
    Rigidbody* rb = w.body_recs[i]->rb.get_or_null();
    if (!rb || !rb->active()) EraseBodyRec(i);
  }
  for (Rigidbody* rb : w.bodies)
    if (rb->alive() && rb->object() && rb->active()) EnsureBody(*rb);
  // A body that came or went may take in or let go of any collider below it.
  if (w.generation != w.synced_generation) rescan = true;
  w.synced_generation = w.generation;

  for (auto& rec : w.body_recs) rec->gathered.clear();
  std::vector<Collider*> unsettled;
  for (Collider* c : CollidersToSync(rescan)) {
    if (!SyncCollider(*c)) unsettled.push_back(c);
  }
  w.unsettled = std::move(unsettled);
  for (auto& rec : w.body_recs) SplitTriggers(rec->gathered);
  for (auto& rec : w.body_recs) {
    // Colliders in a stable order, whatever the order of registration.
    std::sort(rec->gathered.begin(), rec->gathered.end(),
              [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    SyncBody(*rec, *rec->rb.get(), rec->gathered);
  }
}

void SyncAfterStep() {
  for (auto& rec : W().body_recs) {
    if (rec->in_world && rec->follower && ++rec->still_steps == kStillStepsBeforeRest)
      rec->body->forceActivationState(ISLAND_SLEEPING);
    if (!rec->in_world || rec->follower || !rec->body->isActive()) continue;
    Object* o = rec->object.get_or_null();
    if (!o) continue;
    const btTransform& t = rec->body->getWorldTransform();
    o->set_position(FromBt(t.getOrigin()));
    o->set_rotation(FromBt(t.getRotation()));
    rec->written_version = o->world_version();
  }
}

void RunDueSteps() {
  auto& w = W();
  double now = time::Game();
  if (w.stepped_until < 0 || now < w.stepped_until) w.stepped_until = now;
  int steps = 0;
  while (now - w.stepped_until >= time::kFixedStep - 1e-9) {
    if (steps == kMaxStepsPerFrame) {
      w.stepped_until = now;  // drop the backlog rather than fall further behind
      break;
    }
    DispatchStep();
    StepWorld();
    w.stepped_until += time::kFixedStep;
    steps++;
  }
  time::SetStepAlpha(std::clamp((now - w.stepped_until) / time::kFixedStep, 0.0, 1.0));
}

}  // namespace

// ---- detail

namespace detail {

ShapeHolder::ShapeHolder() = default;
ShapeHolder::ShapeHolder(ShapeHolder&&) noexcept = default;
ShapeHolder& ShapeHolder::operator=(ShapeHolder&& o) noexcept {
  // The outer shape leans on the inner one, which leans on the arrays: free outside in.
  shape = std::move(o.shape);
  inner = std::move(o.inner);
  mesh = std::move(o.mesh);
  vertices = std::move(o.vertices);
  indices = std::move(o.indices);
  return *this;
}
ShapeHolder::~ShapeHolder() {
  shape.reset();
  inner.reset();
  mesh.reset();
}
StaticRec::StaticRec() = default;
StaticRec::~StaticRec() = default;
BodyRec::BodyRec() = default;
BodyRec::~BodyRec() = default;

btDiscreteDynamicsWorld& Bullet() { return W().world; }
btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform PoseOf(const Object& o) {
  return btTransform(ToBt(SafeNormalize(o.rotation())), ToBt(o.position()));
}

const Rec* RecOf(const btCollisionObject* o) {
  return o ? static_cast<const Rec*>(o->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btCollisionObject* o, int child_index) {
  const Rec* rec = RecOf(o);
  if (!rec) return nullptr;
  if (!rec->is_body) return static_cast<const StaticRec*>(rec)->collider.get_or_null();
  auto& parts = static_cast<const BodyRec*>(rec)->parts;
  if (child_index >= 0 && size_t(child_index) < parts.size()) return parts[child_index].get_or_null();
  return parts.size() == 1 ? parts[0].get_or_null() : nullptr;
}

bool LayersAllow(const Rec& a, const Rec& b) { return LayersCollide(a.layer, b.layer); }

// Registries keep their members in a vector; each member knows its index, so leaving is O(1).
template <class T>
void Enlist(std::vector<T*>& list, T* item) {
  item->world_cache().index = list.size();
  list.push_back(item);
}

template <class T>
void Delist(std::vector<T*>& list, T* item) {
  size_t i = item->world_cache().index;
  if (i >= list.size() || list[i] != item) return;
  list[i] = list.back();
  list[i]->world_cache().index = i;
  list.pop_back();
}

void Register(Collider* c) {
  Enlist(W().colliders, c);
  W().dirty = true;
}
void MarkDirty() { W().dirty = true; }
void MarkReshaped() { W().rescan = true; }
void SyncForQueries() {
  if (W().dirty) SyncBeforeStep();
}
void Unregister(Collider* c) {
  Delist(W().colliders, c);
  std::erase(W().unsettled, c);
  DropStatic(*c);
}
void Register(Rigidbody* rb) {
  Enlist(W().bodies, rb);
  W().dirty = true;
  W().generation++;
}
void Unregister(Rigidbody* rb) {
  Delist(W().bodies, rb);
  DropBody(*rb);
  W().generation++;
}

void Forget(Collider* c) {
  DropStatic(*c);
  EndPairsOf(c->id());
  W().generation++;
}

btRigidBody* BodyOf(const Rigidbody& rb) {
  auto* rec = static_cast<BodyRec*>(rb.world_cache().rec);
  return rec && rec->in_world ? rec->body.get() : nullptr;
}

StaticRec* ControllerRec(CharacterController& c) {
  if (!c.alive() || !c.object()) return nullptr;
  StaticRec& rec = EnsureStatic(c);
  SyncStatic(rec, c, c.owner(), c.owner().world_version());
  return rec.shape.shape ? &rec : nullptr;
}

void PlaceStatic(StaticRec& rec, const btTransform& pose) {
  rec.obj->setWorldTransform(pose);
  if (rec.in_world) W().world.updateSingleAabb(rec.obj.get());
  if (Object* o = rec.object.get_or_null()) rec.seen_version = o->world_version();
}

}  // namespace detail

// ---- Public

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RegisterComponentType<Rigidbody>("Rigidbody");
  RegisterComponentType<BoxCollider>("BoxCollider");
  RegisterComponentType<SphereCollider>("SphereCollider");
  RegisterComponentType<CapsuleCollider>("CapsuleCollider");
  RegisterComponentType<MeshCollider>("MeshCollider");
  RegisterComponentType<CharacterController>("CharacterController");
  RegisterComponentType<ConeTwistJoint>("ConeTwistJoint");
  AddPhaseHook(Phase::Physics, "physics steps", RunDueSteps);
  AddPhaseHook(Phase::Contacts, "physics contacts", DeliverContacts);
}

void SetGravity(Vec3 g) {
  W().gravity = g;
  W().world.setGravity(ToBt(g));
}

Vec3 Gravity() { return W().gravity; }

void StepWorld() {
  SyncBeforeStep();
  SyncJoints();
  W().world.stepSimulation(btScalar(time::kFixedStep), 0, btScalar(time::kFixedStep));
  SyncAfterStep();
  CollectContacts();
  W().steps++;
}

void DeliverContacts() {
  auto& w = W();
  if (w.delivering) return;  // a handler that steps the world must not re-enter delivery
  w.delivering = true;
  for (int round = 0; round < kMaxDeliveryRounds && !w.queue.empty(); ++round) {
    auto events = std::move(w.queue);
    w.queue.clear();
    for (auto& e : events) {
      for (bool side_a : {true, false}) {
        std::pair<PairKey, bool> side{e.touch.key, side_a};
        if (!e.begin && w.untold.erase(side)) continue;
        // A handler on the first side may have destroyed the second's collider, or the reverse.
        if (e.begin && !(side_a ? e.touch.b : e.touch.a)) {
          w.untold.insert(side);
          continue;
        }
        DeliverSide(e.begin, e.touch, side_a);
      }
    }
  }
  w.delivering = false;
}

uint64_t StepCount() { return W().steps; }

void AddContactRelay(Ref<Object> watched, Ref<Component> listener) {
  if (!watched || !listener) return;
  auto& list = W().relays[watched->id()];
  for (auto& r : list)
    if (r.listener == listener) return;
  list.push_back({watched, listener});
}

void RemoveContactRelay(Ref<Object> watched, Ref<Component> listener) {
  auto it = W().relays.find(watched.id());
  if (it == W().relays.end()) return;
  std::erase_if(it->second, [&](const Relay& r) { return r.listener == listener; });
  if (it->second.empty()) W().relays.erase(it);
}

size_t TouchingPairCount() { return W().pairs.size(); }

BodyCounts CountBodies() {
  auto& w = W();
  return {w.colliders.size(), w.bodies.size(), size_t(w.world.getNumCollisionObjects())};
}

}  // namespace engine::physics
