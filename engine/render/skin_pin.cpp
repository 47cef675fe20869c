#include "engine/render/skin_pin.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine::render {
namespace {

// obj's transform in the space of its ancestor, from local transforms alone, so that a model scaled
// to 0 (growing in) still gives a usable pose.
Mat4 RelativeTo(Ref<Object> obj, Ref<Object> ancestor) {
  Mat4 m(1);
  for (Ref<Object> o = obj; o && o != ancestor; o = o->parent()) m = o->local_matrix() * m;
  return m;
}

// The bone that weighs most on vertex v. A skin on the GPU has dropped its weights and put each
// vertex's heaviest bone first.
int HeaviestBone(const Mesh& mesh, size_t v) {
  const Vec4 w = mesh.weights.size() > v ? mesh.weights[v] : Vec4(1, 0, 0, 0);
  int heaviest = 0;
  for (int k = 1; k < 4; k++)
    if (w[k] > w[heaviest]) heaviest = k;
  return mesh.joints[v][size_t(heaviest)];
}

struct Nearest {
  Ref<SkinnedMeshRenderer> skin;
  int bone = -1;
  float distance2 = std::numeric_limits<float>::max();
};

// The bone that weighs most on the vertex of skin nearest to point (in the skin's own space).
void Consider(Nearest& best, const Ref<SkinnedMeshRenderer>& skin, Vec3 point) {
  const MeshPtr& mesh = skin->mesh;
  if (!mesh || !mesh->skinned()) return;
  for (size_t v = 0; v < mesh->positions.size(); v++) {
    const Vec3 d = mesh->positions[v] - point;
    const float d2 = glm::dot(d, d);
    if (d2 >= best.distance2) continue;
    const int bone = HeaviestBone(*mesh, v);
    if (bone >= int(skin->bones.size()) || !skin->bones[size_t(bone)]) continue;
    best = {skin, bone, d2};
  }
}

// The middle of the last `length` metres of what bone carries, going out from the bone through
// point (all in the skin's space): a hand at the end of the forearm. Point itself when the bone
// carries nothing.
Vec3 MiddleOfFarEnd(const Mesh& mesh, int bone, Vec3 boneAt, Vec3 point, float length) {
  const Vec3 out = point - boneAt;
  if (glm::dot(out, out) <= 0) return point;
  const Vec3 along = glm::normalize(out);
  float farthest = -std::numeric_limits<float>::max();
  for (size_t v = 0; v < mesh.positions.size(); v++)
    if (HeaviestBone(mesh, v) == bone)
      farthest = std::max(farthest, glm::dot(mesh.positions[v] - boneAt, along));
  Vec3 sum(0);
  int count = 0;
  for (size_t v = 0; v < mesh.positions.size(); v++) {
    if (HeaviestBone(mesh, v) != bone || glm::dot(mesh.positions[v] - boneAt, along) < farthest - length)
      continue;
    sum += mesh.positions[v];
    count++;
  }
  return count ? sum / float(count) : point;
}

void SetLocal(Ref<Object> piece, const Mat4& m) {
  const Vec3 scale(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
  const glm::mat3 turn{Vec3(m[0]) / scale.x, Vec3(m[1]) / scale.y, Vec3(m[2]) / scale.z};
  piece->set_local_position(Vec3(m[3]));
  piece->set_local_rotation(glm::normalize(glm::quat_cast(turn)));
  piece->set_local_scale(scale);
}

bool Pin(Ref<Object> piece, Ref<Object> model, float endLength) {
  if (!piece || !model) return false;
  const Mat4 pieceInModel = RelativeTo(piece, model);
  Nearest best;
  for (auto& skin : model->GetAllInChildren<SkinnedMeshRenderer>(true)) {
    const Mat4 skinInModel = RelativeTo(skin->object(), model);
    Consider(best, skin, Vec3(glm::inverse(skinInModel) * pieceInModel[3]));
  }
  if (best.bone < 0) return false;
  const size_t b = size_t(best.bone);
  const Mat4 inverseBind = b < best.skin->inverse_bind.size() ? best.skin->inverse_bind[b] : Mat4(1);
  // A skinned vertex lands at world(bone) x inverse_bind x (its place in the skin's space); the
  // piece, as a child of the bone, does the same with this local transform.
  Mat4 pieceInSkin = glm::inverse(RelativeTo(best.skin->object(), model)) * pieceInModel;
  if (endLength > 0) {
    const Vec3 boneAt(glm::inverse(inverseBind)[3]);
    pieceInSkin[3] =
        Vec4(MiddleOfFarEnd(*best.skin->mesh, best.bone, boneAt, Vec3(pieceInSkin[3]), endLength), 1);
  }
  piece->SetParent(best.skin->bones[b], false);
  SetLocal(piece, inverseBind * pieceInSkin);
  return true;
}

}  // namespace

bool PinToSkin(Ref<Object> piece, Ref<Object> model) { return Pin(piece, model, 0); }

bool PinToFarEnd(Ref<Object> piece, Ref<Object> model, float length) { return Pin(piece, model, length); }

std::vector<Vec3> SkinOfBone(Ref<Object> model, Ref<Object> bone) {
  std::vector<Vec3> out;
  if (!model || !bone) return out;
  for (auto& skin : model->GetAllInChildren<SkinnedMeshRenderer>(true)) {
    const MeshPtr& mesh = skin->mesh;
    if (!mesh || !mesh->skinned()) continue;
    for (size_t b = 0; b < skin->bones.size() && b < skin->inverse_bind.size(); b++) {
      if (skin->bones[b] != bone) continue;
      for (size_t v = 0; v < mesh->positions.size(); v++)
        if (HeaviestBone(*mesh, v) == int(b))
          out.push_back(Vec3(skin->inverse_bind[b] * Vec4(mesh->positions[v], 1)));
    }
  }
  return out;
}

}  // namespace engine::render
