#include "engine/physics/character_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/world_internal.h"

namespace engine {

using namespace physics::detail;

namespace {

constexpr int kSlideIterations = 4;    // wall, corner, second corner, and what is left
constexpr int kRecoverIterations = 8;  // pushes out of overlaps per move
constexpr float kMinMove = 1e-5f;      // metres; shorter moves are not swept
constexpr float kFacingEpsilon = 1e-3f;
constexpr float kRecoverSlop = 1e-4f;     // overlaps shallower than this are left alone
constexpr float kEdgeProbeReach = 0.02f;  // metres beyond a stair's edge where its top is looked for
constexpr float kEdgeProbeRise = 0.05f;

// What the controller may bump into: solid colliders on layers its own collides with, other than
// its own object's (its pusher box rides along with it).
struct Mover {
  btConvexShape* shape = nullptr;
  btCollisionObject* self = nullptr;
  const Rec* rec = nullptr;
  const Object* owner = nullptr;

  bool Blocks(const btCollisionObject* o) const {
    if (o == self) return false;
    const Rec* other = RecOf(o);
    if (!other || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    if (!LayersAllow(*rec, *other)) return false;
    return !IsWithin(other->object.get_or_null(), owner);
  }
};

struct SweepHit {
  bool hit = false;
  float fraction = 1;
  Vec3 normal{0};
  Vec3 point{0};
  const btCollisionObject* object = nullptr;
};

class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const Mover& m, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), mover_(m), dir_((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover_.Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    btVector3 n = normal_in_world
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces we move along or away from do not stop us (we may start touching them).
    if (n.dot(dir_) > -kFacingEpsilon) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
  }

 private:
  const Mover& mover_;
  btVector3 dir_;
};

class RecoverCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  explicit RecoverCallback(const Mover& m) : mover_(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return mover_.Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    float depth = -cp.getDistance();
    if (depth <= kRecoverSlop || depth <= deepest) return 0;
    deepest = depth;
    // The normal points from the second object towards the first.
    push = w0->getCollisionObject() == mover_.self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
  float deepest = 0;
  btVector3 push{0, 0, 0};

 private:
  const Mover& mover_;
};

SweepHit Sweep(const Mover& m, Vec3 from, Vec3 to) {
  SweepHit out;
  if (glm::length(to - from) < kMinMove) return out;
  btTransform a(btQuaternion::getIdentity(), ToBt(from));
  btTransform b(btQuaternion::getIdentity(), ToBt(to));
  SweepCallback cb(m, a.getOrigin(), b.getOrigin());
  Bullet().convexSweepTest(m.shape, a, b, cb, 0);
  if (!cb.hasHit()) return out;
  out.hit = true;
  out.fraction = cb.m_closestHitFraction;
  out.normal = SafeNormalize(FromBt(cb.m_hitNormalWorld));
  out.point = FromBt(cb.m_hitPointWorld);
  out.object = cb.m_hitCollisionObject;
  return out;
}

// Whether a steep hit is the rounded edge of walkable ground (a stair's nose): a short ray down just
// beyond the edge, away from the mover, finds a walkable top there. A steep ramp finds itself.
bool IsEdgeOfWalkable(const Mover& m, Vec3 point, Vec3 center, float walkable) {
  Vec3 away = point - center;
  away.y = 0;
  away = SafeNormalize(away);
  btVector3 from = ToBt(point + away * kEdgeProbeReach + Vec3(0, kEdgeProbeRise, 0));
  btVector3 to = from - btVector3(0, 2 * kEdgeProbeRise, 0);
  struct Ray final : btCollisionWorld::ClosestRayResultCallback {
    Ray(const Mover& m, btVector3 a, btVector3 b) : ClosestRayResultCallback(a, b), mover(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return mover.Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const Mover& mover;
  } ray(m, from, to);
  Bullet().rayTest(from, to, ray);
  return ray.hasHit() && ray.m_hitNormalWorld.y() >= walkable;
}

// One move of a controller: the sweeps from where it stands, and the hits they record.
struct MoveRun {
  const Mover& m;
  float walkable;
  float skin;
  Vec3 pos;
  std::vector<ControllerHit>& hits;
  uint32_t& flags;

  void Record(const SweepHit& h) {
    ControllerHit hit;
    if (Collider* c = ColliderOf(h.object, -1)) {
      hit.collider = Ref<Collider>(c);
      hit.object = c->object();
    } else if (const Rec* r = RecOf(h.object)) {
      hit.object = r->object;
    }
    hit.point = h.point;
    hit.normal = h.normal;
    hits.push_back(hit);
    if (h.normal.y >= walkable)
      flags |= kCollidedBelow;
    else if (h.normal.y <= -walkable)
      flags |= kCollidedAbove;
    else
      flags |= kCollidedSides;
  }

  // Out of anything we start inside (a spawn point in a wall, a door closing on us).
  void RecoverFromOverlaps() {
    for (int i = 0; i < kRecoverIterations; ++i) {
      m.self->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
      RecoverCallback cb(m);
      Bullet().contactTest(m.self, cb);
      if (cb.deepest <= 0) break;
      pos += FromBt(cb.push) * (cb.deepest + skin);
    }
  }

  void Slide(Vec3 move, bool level) {
    Vec3 remaining = move;
    for (int i = 0; i < kSlideIterations; ++i) {
      float len = glm::length(remaining);
      if (len < kMinMove) break;
      SweepHit h = Sweep(m, pos, pos + remaining);
      if (!h.hit) {
        pos += remaining;
        break;
      }
      Vec3 dir = remaining / len;
      float travel = std::max(0.0f, h.fraction * len - skin);
      pos += dir * travel;
      Record(h);
      Vec3 rest = remaining - dir * travel;
      // Walking into something too steep to stand on slides along it, never up it.
      Vec3 n = h.normal;
      if (level && n.y < walkable) n = SafeNormalize(Vec3(n.x, 0, n.z));
      rest -= n * glm::dot(rest, n);
      // Turning back would jitter in a corner: stop instead.
      if (glm::dot(rest, move) <= 0) break;
      remaining = rest;
    }
  }

  // Up by at most lift, stopping short of a ceiling; returns how far it went.
  float Lift(float lift) {
    SweepHit h = Sweep(m, pos, pos + Vec3(0, lift, 0));
    float lifted = h.hit ? std::max(0.0f, h.fraction * lift - skin) : lift;
    if (h.hit) Record(h);
    pos.y += lifted;
    return lifted;
  }

  // Down by drop, landing on whatever is below; the probe beyond it finds the ground without moving.
  void Drop(float drop, float probe, bool stepping) {
    SweepHit h = Sweep(m, pos, pos - Vec3(0, drop + probe, 0));
    if (!h.hit) {
      pos.y -= drop;
      return;
    }
    float travel = std::max(0.0f, h.fraction * (drop + probe) - skin);
    pos.y -= std::min(travel, drop + probe);
    Record(h);
    if (h.normal.y >= walkable) return;
    if (stepping && IsEdgeOfWalkable(m, h.point, pos, walkable)) {
      flags |= kCollidedBelow;  // on a stair's nose: the next move carries us onto its top
      return;
    }
    // Too steep to stand on: slide down along it with what is left of the fall.
    float left = std::max(0.0f, drop - travel);
    Vec3 rest = Vec3(0, -left, 0);
    rest -= h.normal * glm::dot(rest, h.normal);
    Slide(rest, false);
  }
};

}  // namespace

void CharacterController::Load(const Props& p) {
  LoadCommon(p);
  set_radius(p.Float("radius", radius_));
  set_height(p.Float("height", height_));
  set_step_offset(p.Float("stepOffset", step_offset_));
  set_slope_limit(p.Float("slopeLimit", slope_limit_));
  set_skin_width(p.Float("skinWidth", skin_));
}

void CharacterController::set_radius(float r) {
  if (Assign(radius_, std::max(r, 0.001f))) Touch();
}
void CharacterController::set_height(float h) {
  if (Assign(height_, std::max(h, 0.0f))) Touch();
}

uint32_t CharacterController::Move(Vec3 delta) {
  flags_ = kCollidedNone;
  hits_.clear();
  if (!active()) return flags_;
  SyncForQueries();
  StaticRec* rec = ControllerRec(*this);
  if (!rec) return flags_;
  Object& o = owner();
  Vec3 offset = center() * rec->scale;
  Mover m{static_cast<btConvexShape*>(rec->shape.shape.get()), rec->obj.get(), rec, &o};
  MoveRun run{m, std::cos(slope_limit_ * kDegToRad), skin_, o.position() + offset, hits_, flags_};
  run.RecoverFromOverlaps();

  Vec3 horizontal(delta.x, 0, delta.z);
  float rise = std::max(delta.y, 0.0f);
  float fall = std::max(-delta.y, 0.0f);
  // Walking (not jumping) lifts by the step height, so the move below clears a stair; a falling
  // mover lifts too and drops it again below, so a ledge within a step is mounted in the air too.
  bool stepping = rise == 0 && glm::length(horizontal) > kMinMove && step_offset_ > 0;

  // Up: the jump or the step. A stair exactly step_offset high is cleared by the skin beyond it.
  float lift = rise + (stepping ? step_offset_ + 2 * skin_ : 0);
  float lifted = lift > 0 ? run.Lift(lift) : 0;

  run.Slide(horizontal, true);

  // Down: back off the step height and fall. A short probe beyond keeps standing characters grounded.
  float drop = fall + std::max(0.0f, lifted - rise);
  float probe = delta.y <= 0 ? 2 * skin_ : 0;
  if (drop + probe > 0) run.Drop(drop, probe, stepping);

  o.set_position(run.pos - offset);
  PlaceStatic(*rec, btTransform(btQuaternion::getIdentity(), ToBt(run.pos)));
  return flags_;
}

}  // namespace engine
