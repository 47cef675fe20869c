// Questions asked of the physics world between steps: rays, swept spheres and overlaps. Each takes
// a mask of the layers it sees (engine/physics/layers.h) and whether triggers count.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layers.h"

namespace engine {
class Rigidbody;
}

namespace engine::physics {

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Object> object;  // the collider's object
  Ref<Rigidbody> rigidbody;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

struct QueryOptions {
  uint32_t layer_mask = kAllLayers;
  bool hit_triggers = true;
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The first hit along the ray, if any. A zero direction hits nothing.
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float max_distance = kInfinity,
             QueryOptions options = {});
// Every collider the ray crosses, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                                   QueryOptions options = {});
// The first hit of a sphere swept along the ray; what it starts inside is not reported.
bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float max_distance = kInfinity,
                QueryOptions options = {});
// Every collider touching or inside the sphere, each once, in a stable order.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryOptions options = {});

}  // namespace engine::physics
