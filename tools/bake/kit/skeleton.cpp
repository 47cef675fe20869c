/*
 * Builds the matrices that carry a mesh from its modelled pose into an animated one, and the
 * weights that tie vertices to joints. Bind positions are in model space while bind rotations are
 * local, so rotations are composed up the parent chain and positions are used directly.
 * SkinMatrices joins rest translations, pose rotations and inverse binds; Skinned then blends
 * those matrices by the weights that SetSkinWeights stored. Parents must come before their
 * children, because one forward pass reads each parent's finished world matrix.
 */
#include "tools/bake/kit/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>

namespace bake {

quat Euler(vec3 degrees) {
  const vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, vec3(0, 1, 0)) * glm::angleAxis(r.x, vec3(1, 0, 0)) *
         glm::angleAxis(r.z, vec3(0, 0, 1));
}

int Skeleton::Add(std::string id, int parent, vec3 bind_position, quat bind_rotation) {
  joints_.push_back({std::move(id), parent, bind_position, bind_rotation});
  return Size() - 1;
}

int Skeleton::Find(const std::string& id) const {
  for (int i = 0; i < Size(); i++)
    if (joints_[i].id == id) return i;
  return -1;
}

quat Skeleton::BindWorldRotation(int joint) const {
  quat q = joints_[joint].bind_rotation;
  for (int p = joints_[joint].parent; p >= 0; p = joints_[p].parent) q = joints_[p].bind_rotation * q;
  return q;
}

vec3 Skeleton::RestTranslation(int joint) const {
  const Joint& j = joints_[joint];
  if (j.parent < 0) return j.bind_position;
  // In the rest pose the parent is unrotated, so undo the rotation the parent carries in the bind pose.
  const vec3 offset = j.bind_position - joints_[j.parent].bind_position;
  // With a parent bound at 90 degrees about z, a modelled offset of (0, 1, 0) becomes (1, 0, 0) at
  // rest.
  return glm::inverse(BindWorldRotation(j.parent)) * offset;
}

mat4 Skeleton::BindWorld(int joint) const {
  return glm::translate(mat4(1), joints_[joint].bind_position) * glm::mat4_cast(BindWorldRotation(joint));
}

quat Skeleton::LocalFromModelled(int joint, quat turn) const {
  const int parent = joints_[joint].parent;
  const quat parent_bind = parent < 0 ? quat(1, 0, 0, 0) : BindWorldRotation(parent);
  // An identity turn leaves just the joint's own bind_rotation; passing that for every joint makes
  // SkinMatrices reproduce the modelled pose.
  return glm::inverse(parent_bind) * turn * BindWorldRotation(joint);
}

std::vector<mat4> Skeleton::SkinMatrices(const std::vector<quat>& local_rotations, vec3 root_offset) const {
  std::vector<mat4> world(joints_.size()), skin(joints_.size());
  for (int i = 0; i < Size(); i++) {
    // Joints beyond the end of the list stay at the unrotated rest, which may differ from the
    // modelled pose.
    const quat r = i < static_cast<int>(local_rotations.size()) ? local_rotations[i] : quat(1, 0, 0, 0);
    vec3 t = RestTranslation(i);
    if (joints_[i].parent < 0) t += root_offset;
    const mat4 local = glm::translate(mat4(1), t) * glm::mat4_cast(r);
    world[i] = joints_[i].parent < 0 ? local : world[joints_[i].parent] * local;
    skin[i] = world[i] * InverseBind(i);
  }
  return skin;
}

void SetSkinWeights(Vertex& vertex, const std::vector<float>& distance_per_joint, float sigma) {
  const int count = static_cast<int>(distance_per_joint.size());
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  const int kept = std::min(4, count);
  std::partial_sort(order.begin(), order.begin() + kept, order.end(),
                    [&](int a, int b) { return distance_per_joint[a] < distance_per_joint[b]; });
  vertex.joints = glm::u16vec4(0);
  vertex.weights = vec4(0);
  if (kept == 0) {
    vertex.weights.x = 1;
    return;
  }
  const float nearest = distance_per_joint[order[0]];
  float sum = 0;
  for (int k = 0; k < kept; k++) {
    vertex.joints[k] = static_cast<uint16_t>(order[k]);
    // Subtracting the nearest distance makes the first weight 1, so the sum cannot vanish. With
    // sigma 0.012 and distances 0.010 and 0.022, the raw weights 1 and 0.368 normalise to 0.731
    // and 0.269.
    vertex.weights[k] = std::exp(-(distance_per_joint[order[k]] - nearest) / sigma);
    sum += vertex.weights[k];
  }
  vertex.weights /= sum;
  // Weights that vanish keep joint 0 so that unused slots never point at an unrelated joint's matrix.
  for (int k = 1; k < 4; k++)
    if (vertex.weights[k] < 1e-4f) {
      // The nearest joint takes over the dropped weight, which keeps the sum at 1.
      vertex.weights[0] += vertex.weights[k];
      vertex.weights[k] = 0;
      vertex.joints[k] = vertex.joints[0];
    }
}

Vertex Skinned(const Vertex& v, const std::vector<mat4>& skin) {
  mat4 m(0);
  for (int k = 0; k < 4; k++)
    if (v.weights[k] > 0) m += skin[v.joints[k]] * v.weights[k];
  Vertex out = v;
  out.position = vec3(m * vec4(v.position, 1));
  const mat3 turn(m);
  out.normal = glm::normalize(turn * v.normal);
  // A zero outline stays zero, since normalising it would divide by zero.
  if (glm::dot(v.outline, v.outline) > 0) out.outline = glm::normalize(turn * v.outline);
  return out;
}

}  // namespace bake
