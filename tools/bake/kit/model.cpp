#include "tools/bake/kit/model.h"

namespace bake {

void ApplyDecal(Mesh& mesh, const Decal& decal) {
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
      facing += v.outline + v.normal * 0.01f;
    }
    covered = covered && glm::dot(facing, decal.facing) > 0;
    for (int j = 0; j < 3; j++) {
      Vertex v = mesh.vertices[mesh.indices[k + j]];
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

}  // namespace bake
