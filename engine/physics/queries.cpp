/*
 * Answers rays, swept spheres and sphere overlaps by running Bullet's own tests with callbacks
 * that filter the results and map Bullet objects back to colliders. Each public query first calls
 * SyncForQueries, then rejects unusable input, then runs its test with a callback that lives on
 * the stack. Bullet asks needsCollision about a broadphase proxy, which SeesProxy answers from the
 * layer alone; candidates that pass reach addSingleResult, where Sees judges the single collider.
 * MakeHit fills the RaycastHit for rays and sweeps, while the overlap returns bare colliders.
 */
#include "engine/physics/queries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_internal.h"

namespace engine::physics {

using namespace detail;

namespace {

constexpr float kFarthestQuery = 1e4f;  // metres: an "infinite" ray stops here, far past any map

// The final filter, run once the child is known. A static record whose collider is gone is not
// seen, since only bodies pass without a name.
bool Sees(const QueryOptions& q, const btCollisionObject* o, int child) {
  const Rec* rec = RecOf(o);
  if (!rec || !(q.layer_mask & LayerBit(rec->layer))) return false;
  Collider* c = ColliderOf(o, child);
  if (!c) return rec->is_body;  // a body part we cannot name still blocks
  return q.hit_triggers || !c->is_trigger();
}

// Runs before any shape is tested, so no child index exists yet and the trigger option has to wait
// for Sees. Proxies without a record are skipped.
bool SeesProxy(const QueryOptions& q, btBroadphaseProxy* proxy) {
  const Rec* rec = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return rec && (q.layer_mask & LayerBit(rec->layer));
}

// When no collider can be named, the collider and rigidbody refs stay empty and only the object is
// filled in, so callers must check them.
RaycastHit MakeHit(const btCollisionObject* o, int child, Vec3 point, Vec3 normal, float distance) {
  RaycastHit h;
  if (Collider* c = ColliderOf(o, child)) {
    h.collider = Ref<Collider>(c);
    h.object = c->object();
    h.rigidbody = c->attached_rigidbody();
  } else if (const Rec* rec = RecOf(o)) {
    h.object = rec->object;
  }
  h.point = point;
  h.normal = SafeNormalize(normal);
  h.distance = distance;
  return h;
}

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  // For a body's compound the child index arrives as the "triangle" index.
  return info ? info->m_triangleIndex : -1;
}

class ClosestRay final : public btCollisionWorld::RayResultCallback {
 public:
  ClosestRay(const QueryOptions& q, btVector3 from, btVector3 to) : q_(q), from_(from), to_(to) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // exact on boxes, not within a margin
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeesProxy(q_, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // Only a compound reports a child here. For a mesh the same field is a real triangle number,
    // so it is replaced by -1, which ColliderOf resolves for statics and for bodies with a single
    // part.
    int child = r.m_collisionObject->getCollisionShape()->isCompound() ? ChildOf(r.m_localShapeInfo) : -1;
    // Returning the unchanged fraction leaves the ray at its present length, so an ignored trigger
    // does not hide what lies behind it.
    if (!Sees(q_, r.m_collisionObject, child)) return m_closestHitFraction;
    // Shortening the fraction makes Bullet skip anything farther, so the last hit accepted is the
    // nearest.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    child_ = child;
    // Bullet may hand over the normal in the object's own frame; the object's rotation then takes
    // it to world axes.
    normal_ = normal_in_world ? r.m_hitNormalLocal
                              : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  int child_ = -1;
  btVector3 normal_{0, 0, 0};

 private:
  // Refers to the query function's own options parameter, so the callback must not outlive that
  // call.
  const QueryOptions& q_;
  btVector3 from_, to_;
};

class AllRay final : public btCollisionWorld::RayResultCallback {
 public:
  AllRay(const QueryOptions& q, Vec3 from, Vec3 dir, float length)
      : q_(q), from_(from), dir_(dir), len_(length) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeesProxy(q_, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    int child = r.m_collisionObject->getCollisionShape()->isCompound() ? ChildOf(r.m_localShapeInfo) : -1;
    if (!Sees(q_, r.m_collisionObject, child)) return m_closestHitFraction;
    btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 m ray is a hit at 10 m.
    float d = r.m_hitFraction * len_;
    hits.push_back(MakeHit(r.m_collisionObject, child, from_ + dir_ * d, FromBt(n), d));
    m_collisionObject = r.m_collisionObject;
    // The fraction is never lowered in this class, so the ray keeps its full length and later
    // objects are still tested.
    return m_closestHitFraction;  // keep looking further along
  }
  std::vector<RaycastHit> hits;

 private:
  const QueryOptions& q_;
  Vec3 from_, dir_;
  float len_;
};

class ClosestSphere final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  ClosestSphere(const QueryOptions& q, btVector3 from, btVector3 to)
      : ClosestConvexResultCallback(from, to), q_(q) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeesProxy(q_, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    int child = r.m_hitCollisionObject->getCollisionShape()->isCompound() ? ChildOf(r.m_localShapeInfo) : -1;
    if (!Sees(q_, r.m_hitCollisionObject, child)) return m_closestHitFraction;
    child_ = child;
    // The base class stores the fraction, object, point and normal. The child is kept beside them
    // because the base has no field for it.
    return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
  }
  int child_ = -1;

 private:
  const QueryOptions& q_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const QueryOptions& q, const btCollisionObject* probe) : q_(q), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeesProxy(q_, proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet can report points that are still a gap apart; only a distance of zero or less is
    // touching or overlapping.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order, so the probe's side is looked up before choosing
    // the other object and its child index.
    bool probe_first = w0->getCollisionObject() == probe_;
    const btCollisionObject* o = probe_first ? w1->getCollisionObject() : w0->getCollisionObject();
    int child = probe_first ? index1 : index0;
    if (!Sees(q_, o, child)) return 0;
    if (Collider* c = ColliderOf(o, child)) found.emplace(c->id(), Ref<Collider>(c));
    return 0;
  }
  std::map<uint64_t, Ref<Collider>> found;  // by id: each once, in a stable order

 private:
  const QueryOptions& q_;
  const btCollisionObject* probe_;
};

// Checks and normalises the input shared by rays and sweeps. The default infinite max_distance
// becomes 10000 m, because an infinite end point could not be given to Bullet.
bool Ray(Vec3 origin, Vec3 direction, float max_distance, Vec3* dir, float* len) {
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (glm::length(direction) < 1e-8f || !(max_distance > 0)) return false;
  *dir = glm::normalize(direction);
  *len = std::min(max_distance, kFarthestQuery);
  // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers all
  // three.
  return std::isfinite(origin.x + origin.y + origin.z);
}

}  // namespace

bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float max_distance, QueryOptions options) {
  // Brings a world marked dirty up to date, so a collider registered since the last step can
  // already be hit.
  SyncForQueries();
  Vec3 dir;
  float len;
  if (!Ray(origin, direction, max_distance, &dir, &len)) return false;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
  ClosestRay cb(options, from, to);
  Bullet().rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  // A null hit is allowed for callers that only want to know whether something is in the way.
  if (hit) {
    float d = cb.m_closestHitFraction * len;
    *hit = MakeHit(cb.m_collisionObject, cb.child_, origin + dir * d, FromBt(cb.normal_), d);
  }
  return true;
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float max_distance, QueryOptions options) {
  SyncForQueries();
  Vec3 dir;
  float len;
  if (!Ray(origin, direction, max_distance, &dir, &len)) return {};
  AllRay cb(options, origin, dir, len);
  Bullet().rayTest(ToBt(origin), ToBt(origin + dir * len), cb);
  // Bullet reports objects in the order its broadphase visits them, not by distance. Hits at equal
  // distance keep the order they were reported in.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // A member of a local is not moved out automatically on return, so the move is what avoids
  // copying the vector.
  return std::move(cb.hits);
}

bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float max_distance,
                QueryOptions options) {
  SyncForQueries();
  Vec3 dir;
  float len;
  if (!Ray(origin, direction, max_distance, &dir, &len) || !(radius > 0)) return false;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * len));
  ClosestSphere cb(options, from.getOrigin(), to.getOrigin());
  Bullet().convexSweepTest(&sphere, from, to, cb, 0);
  if (!cb.hasHit()) return false;
  // The distance is how far the sphere's centre travelled, not how far away the contact point is:
  // a 0.5 m sphere heading straight at a wall 10 m off gives about 9.5.
  if (hit)
    *hit = MakeHit(cb.m_hitCollisionObject, cb.child_, FromBt(cb.m_hitPointWorld),
                   FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * len);
  return true;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryOptions options) {
  SyncForQueries();
  if (!(radius > 0) || !std::isfinite(center.x + center.y + center.z)) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world; it and its shape live only for this contact test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb(options, &probe);
  Bullet().contactTest(&probe, cb);
  std::vector<Ref<Collider>> out;
  // The map is ordered by collider id, and that order carries over to the result.
  for (auto& [id, c] : cb.found) out.push_back(c);
  return out;
}

}  // namespace engine::physics
