/*
 * Implements the mesh operations that the parts of a model go through: joining, normals, merging
 * of equal vertices and reduction. They work on one vertex list and an index list of triangles, so
 * steps that move or drop vertices must rewrite the indices as well. Simplify works on a copy and
 * ends with Optimize, which removes the vertices its triangles no longer use.
 */
#include "tools/bake/kit/mesh.h"

#include <meshoptimizer.h>

namespace bake {

namespace {
// A zero vector stays zero instead of becoming NaN.
vec3 SafeNormalize(vec3 v) {
  const float len = glm::length(v);
  return len > 1e-12f ? v / len : v;
}
}  // namespace

void Mesh::Append(const Mesh& other, const mat4& transform) {
  // Taken before anything is added: with 100 vertices present, the other mesh's index 3 becomes
  // 103.
  const auto base = static_cast<uint32_t>(vertices.size());
  // Suits rotation and uniform scale, whose length the normalising removes. The index order is
  // kept, so a mirroring transform would turn triangles inwards.
  const mat3 turn(transform);
  for (Vertex v : other.vertices) {
    v.position = vec3(transform * vec4(v.position, 1));
    v.normal = SafeNormalize(turn * v.normal);
    v.outline = SafeNormalize(turn * v.outline);
    vertices.push_back(v);
  }
  for (uint32_t i : other.indices) indices.push_back(i + base);
}

void Mesh::ComputeNormals() {
  for (auto& v : vertices) v.normal = vec3(0);
  for (size_t k = 0; k + 2 < indices.size(); k += 3) {
    const vec3 a = vertices[indices[k]].position;
    // Left unnormalised, as its length is twice the triangle's area and so provides the weight.
    // Duplicated vertices do not share sums, which keeps their edge hard.
    const vec3 n = glm::cross(vertices[indices[k + 1]].position - a, vertices[indices[k + 2]].position - a);
    for (int j = 0; j < 3; j++) vertices[indices[k + j]].normal += n;
  }
  for (auto& v : vertices) {
    v.normal = SafeNormalize(v.normal);
    if (v.normal == vec3(0)) v.normal = vec3(0, 1, 0);  // a degenerate corner
    v.outline = v.normal;
  }
}

void Mesh::Weld() {
  if (vertices.empty()) return;
  std::vector<uint32_t> remap(vertices.size());
  // Compares raw bytes, so the slightest difference in any attribute keeps two vertices apart.
  const size_t unique = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(),
                                                    vertices.data(), vertices.size(), sizeof(Vertex));
  std::vector<Vertex> welded(unique);
  meshopt_remapVertexBuffer(welded.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
  meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
  vertices = std::move(welded);
}

void Mesh::Optimize() {
  if (indices.empty()) {
    vertices.clear();
    return;
  }
  // Must come before the fetch step, which lays vertices out in the order the indices first use
  // them.
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertices.size());
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(),
                                              vertices.data(), vertices.size(), sizeof(Vertex)));
}

Bounds Mesh::ComputeBounds() const {
  Bounds b;
  for (const auto& v : vertices) b.Add(v.position);
  return b;
}

Mesh Simplify(const Mesh& mesh, float absolute_error) {
  Mesh out = mesh;
  if (mesh.Empty()) return out;
  const float scale =
      meshopt_simplifyScale(&mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex));
  // The library takes the error relative to the mesh's extent: 0.0035 m on a 1.75 m mesh is 0.002.
  const float relative = scale > 0 ? absolute_error / scale : 0;
  // The target count is 0, so the error alone ends the reduction.
  out.indices.resize(meshopt_simplify(out.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                      &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex), 0,
                                      relative, 0, nullptr));
  out.Optimize();
  return out;
}

}  // namespace bake
