// Colliders: shapes on scene objects. A collider on an object with a Rigidbody (on itself or an
// ancestor) moves with that body; without one it is static scenery that still follows its transform
// when something writes it. Shapes scale with the transform (non-uniformly, 0 to 50) and may change
// size at run time. A trigger reports contacts and pushes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh, Controller };

  Collider();
  ~Collider() override;

  virtual Shape shape() const = 0;
  std::string type_name() const override { return "Collider"; }

  // Offset of the shape's centre in the object's local space (scaled with it).
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  bool is_trigger() const { return trigger_; }
  void set_trigger(bool t);
  // The body this collider belongs to: its object's or the nearest ancestor's; null for scenery.
  Ref<Rigidbody> attached_rigidbody() const;

  // Common content keys: "center", "isTrigger", "enabled".
  void LoadCommon(const Props& p);

  // Bumped by every change to the shape, so the world rebuilds it.
  uint64_t revision() const { return revision_; }
  void OnDestroy() override;
  void OnDisable() override;

  void OnEnable() override;

  // Internal to the world: where it keeps this collider, which body it joined and when that was
  // worked out, and whether the collider is enabled on a shown object (told by the handlers above).
  struct WorldCache {
    size_t index = 0;
    uint64_t version = 0;
    uint64_t generation = 0;
    Rigidbody* body = nullptr;
    void* body_rec = nullptr;
    void* static_rec = nullptr;
    bool live = false;
  };
  WorldCache& world_cache() { return cache_; }

 protected:
  void Touch();

 private:
  Vec3 center_{0};
  bool trigger_ = false;
  uint64_t revision_ = 1;
  WorldCache cache_;
};

class BoxCollider final : public Collider {
 public:
  Shape shape() const override { return Shape::Box; }
  std::string type_name() const override { return "BoxCollider"; }
  Vec3 size() const { return size_; }
  void set_size(Vec3 s);
  // {"size": [1,1,1], "center": [0,0,0], "isTrigger": false}
  void Load(const Props& p);

 private:
  Vec3 size_{1};
};

class SphereCollider final : public Collider {
 public:
  Shape shape() const override { return Shape::Sphere; }
  std::string type_name() const override { return "SphereCollider"; }
  float radius() const { return radius_; }
  void set_radius(float r);
  // {"radius": 0.5}; a non-uniform scale takes its largest axis.
  void Load(const Props& p);

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  enum Axis { kX = 0, kY = 1, kZ = 2 };
  Shape shape() const override { return Shape::Capsule; }
  std::string type_name() const override { return "CapsuleCollider"; }
  float radius() const { return radius_; }
  float height() const { return height_; }  // end to end, caps included
  int direction() const { return direction_; }
  void set_radius(float r);
  void set_height(float h);
  void set_direction(int axis);
  // {"radius": 0.5, "height": 2, "direction": 1}
  void Load(const Props& p);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = kY;
};

// A static triangle mesh for baked scenery. It never joins a moving body: it stays where its
// transform puts it (and follows when the transform is written).
class MeshCollider final : public Collider {
 public:
  Shape shape() const override { return Shape::Mesh; }
  std::string type_name() const override { return "MeshCollider"; }
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  // Three indices a triangle; indices out of range are dropped with their triangle.
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  // {"vertices": [x,y,z, x,y,z, ...], "indices": [0,1,2, ...]}
  void Load(const Props& p);

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
