/*
 * Fills a model's levels of detail and poses its skinned meshes. Parts are appended to each level,
 * either simplified, rebuilt or unchanged, and Finish then reorders the result. For a pose,
 * PosedSkin samples a clip into joint matrices and Posed applies them to a copy of one level.
 */
#include "tools/bake/kit/model.h"

#include <algorithm>

namespace bake {

void ApplyDecal(Mesh& mesh, const Decal& decal) {
  // Each triangle first gets three vertices of its own, so new coordinates cannot leak into a
  // neighbour; Weld then merges those that ended up equal.
  Mesh out;
  out.vertices.reserve(mesh.indices.size());
  for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
    bool covered = true;
    vec3 facing(0);
    vec2 uv[3];
    for (int j = 0; j < 3; j++) {
      const Vertex& v = mesh.vertices[mesh.indices[k + j]];
      const auto p = decal.project(v);
      covered = covered && p && p->x > 0 && p->x < 1 && p->y > 0 && p->y < 1;
      if (p) uv[j] = *p;
      // The small share of the shading normal decides when the outline direction is zero.
      facing += v.outline + v.normal * 0.01f;
    }
    covered = covered && glm::dot(facing, decal.facing) > 0;
    for (int j = 0; j < 3; j++) {
      Vertex v = mesh.vertices[mesh.indices[k + j]];
      // Uncovered corners keep the coordinates they had.
      if (covered) v.uv = uv[j];
      out.indices.push_back(static_cast<uint32_t>(out.vertices.size()));
      out.vertices.push_back(v);
    }
  }
  out.Weld();
  mesh = std::move(out);
}

void Model::AddDense(const Mesh& dense, float error_scale, const Decal* decal) {
  for (int l = 0; l < kLodCount; l++) {
    Mesh m = Simplify(dense, kLodError[l] * error_scale);
    // Applied after simplification, so coverage is judged on each level's own triangles.
    if (decal) ApplyDecal(m, *decal);
    lods[l].Append(m);
  }
}

void Model::AddPerLod(const std::function<Mesh(int lod)>& build) {
  for (int l = 0; l < kLodCount; l++) lods[l].Append(build(l));
}

void Model::AddToAll(const Mesh& mesh) {
  for (auto& l : lods) l.Append(mesh);
}

void Model::Finish() {
  for (auto& l : lods) l.Optimize();
}

std::vector<mat4> PosedSkin(const Model& m, const Clip* clip, float time) {
  const Skeleton& sk = *m.skeleton;
  std::vector<quat> rotations(sk.Size(), quat(1, 0, 0, 0));
  vec3 offset(0);
  if (clip) {
    for (const ClipTrack& t : clip->tracks) {
      const int j = sk.Find(t.joint);
      // Such a track leaves its joint at rest.
      if (j < 0 || t.times.size() < 2) continue;
      // With keys at 0, 1 and 2, time 1.5 gives k = 1 and f = 0.5. Time 5 also stops at k = 1,
      // with f held at 1, so the last key stays and nothing loops.
      size_t k = 0;
      while (k + 2 < t.times.size() && t.times[k + 1] <= time) k++;
      const float f = std::clamp((time - t.times[k]) / (t.times[k + 1] - t.times[k]), 0.f, 1.f);
      rotations[j] = glm::slerp(t.rotations[k], t.rotations[k + 1], f);
      if (!t.translations.empty())
        offset = glm::mix(t.translations[k], t.translations[k + 1], f) - sk.RestTranslation(j);
    }
  }
  return sk.SkinMatrices(rotations, offset);
}

Mesh Posed(const Model& m, int lod, const Clip* clip, float time) {
  const auto skin = PosedSkin(m, clip, time);
  Mesh out = m.lods[lod];
  for (auto& v : out.vertices) v = Skinned(v, skin);
  return out;
}

const Clip* FindClip(const Model& m, const std::string& name) {
  // The pointer leads into m.clips and lasts only while that list is unchanged.
  for (const auto& c : m.clips)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace bake
