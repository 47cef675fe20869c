// Joints, the pose a mesh was modelled in, and skin weights. A joint's node rests unrotated (humans in
// a T-pose); the mesh may be modelled in another pose (arms hanging 38 degrees out), which the joint's
// bind rotation records, so clips always rotate from the same unrotated rest.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/bake/kit/mesh.h"

namespace bake {

using glm::quat;

// Euler angles in degrees, applied z, then x, then y (the engine's order).
quat Euler(vec3 degrees);

struct Joint {
  std::string id;  // rig-independent id, also the node name ("hips", "upper_arm.L", ...)
  int parent = -1;
  vec3 bind_position{0};           // pivot in model space, in the modelled pose
  quat bind_rotation{1, 0, 0, 0};  // local rotation in the modelled pose
};

class Skeleton {
 public:
  // Joints are added parents first. Returns the joint's index.
  int Add(std::string id, int parent, vec3 bind_position, quat bind_rotation = quat(1, 0, 0, 0));
  int Find(const std::string& id) const;  // -1 when absent
  int Size() const { return static_cast<int>(joints_.size()); }
  const Joint& operator[](int i) const { return joints_[i]; }
  const std::vector<Joint>& Joints() const { return joints_; }

  // The joint's translation from its parent when every joint is unrotated.
  vec3 RestTranslation(int joint) const;
  mat4 BindWorld(int joint) const;
  quat BindWorldRotation(int joint) const;
  mat4 InverseBind(int joint) const { return glm::inverse(BindWorld(joint)); }
  // Skinning matrices (pose world x inverse bind) for local rotations from the rest, one per joint,
  // and an offset of the root joint's position.
  // The local rotation that turns the joint by `turn` (model axes, about its pivot) away from the
  // modelled pose, its parents' turns coming on top: B_parent^-1 * turn * B_joint.
  quat LocalFromModelled(int joint, quat turn) const;
  std::vector<mat4> SkinMatrices(const std::vector<quat>& local_rotations, vec3 root_offset = vec3(0)) const;

 private:
  std::vector<Joint> joints_;
};

// Weights from each joint's distance to the vertex: exp(-(d - d_min) / sigma), the four largest kept
// and normalised to sum 1. Joints with a negative count of distances are ignored.
void SetSkinWeights(Vertex& vertex, const std::vector<float>& distance_per_joint, float sigma);

// Moves a vertex by its skin (position, normal and outline direction).
Vertex Skinned(const Vertex& vertex, const std::vector<mat4>& skin_matrices);

}  // namespace bake
