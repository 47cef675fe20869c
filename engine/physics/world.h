// The physics world. Install() registers the component types by name and hooks the world into the
// frame: in the physics phase, for every fixed step that is due (engine::time::kFixedStep of game
// time; none at time scale 0), the step handlers run and then the world steps; in the contacts phase
// the begins and ends queued by those steps are delivered.
//
// Contacts: every pair of touching colliders gets exactly one begin and one end, told to both sides,
// to every component of the object carrying each collider, then to that object's relays. A pair ends
// only after it has been apart for kEndAfterApartSteps steps in a row, so flicker never repeats a
// begin; a collider that is destroyed or disabled ends its pairs at once. A body that changes size or
// shape keeps its pairs and wakes as a move wakes it; a body that reports all contacts reports them at
// rest too.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine::physics {

constexpr int kEndAfterApartSteps = 3;
// At most this many steps run in one frame; a longer stall drops the rest of the backlog.
constexpr int kMaxStepsPerFrame = 5;

// Registers "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
// "CharacterController" and "ConeTwistJoint", and the phase hooks. Once per process.
void Install();

void SetGravity(Vec3 g);
Vec3 Gravity();

// One fixed step without the frame loop: the world's own step (the step handlers are the caller's).
// The hook calls DispatchStep() and then this for each due step.
void StepWorld();
// Delivers what the steps queued. The contacts phase calls it.
void DeliverContacts();
uint64_t StepCount();

// `listener` also hears the begins and ends of the colliders on `watched`, after watched's own
// components. It lasts until either is destroyed or it is removed.
void AddContactRelay(Ref<Object> watched, Ref<Component> listener);
void RemoveContactRelay(Ref<Object> watched, Ref<Component> listener);

// Pairs touching now (begun and not yet ended), for checks and tools.
size_t TouchingPairCount();

// What the world holds now, for checks that nothing piles up.
struct BodyCounts {
  size_t colliders, bodies, in_world;  // in_world: what the physics library itself holds
};
BodyCounts CountBodies();

}  // namespace engine::physics
