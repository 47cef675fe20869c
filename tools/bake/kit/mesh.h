// The vertex and mesh that every part of the kit produces: positions in metres in the engine's own
// space (left-handed, y up; a model faces +z, so its left side is -x), every triangle wound so that
// (b - a) x (c - a) points outwards, colours as linear RGB written straight from hex.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

using glm::ivec3;
using glm::mat3;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Texture coordinates of a vertex outside every decal: a texel the pictures leave transparent.
constexpr vec2 kNoDecal{0.999f, 0.999f};

struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};     // shading normal, may be bent away from the true one
  vec3 outline{0};          // the outline's push direction: the true normal
  float outline_width = 1;  // 0 (no ink, e.g. at the nose) .. 1 (full width)
  vec3 albedo{1};
  vec3 shade{1};
  vec2 uv = kNoDecal;
  glm::u16vec4 joints{0};
  vec4 weights{1, 0, 0, 0};
  // Index into the model's named materials (0 when it has one). 32 bits keep the struct free of
  // padding, which the byte-wise weld relies on.
  uint32_t material = 0;
};

struct Bounds {
  vec3 lo{1e9f};
  vec3 hi{-1e9f};
  void Add(vec3 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bool Empty() const { return lo.x > hi.x; }
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t Triangles() const { return indices.size() / 3; }
  bool Empty() const { return indices.empty(); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Appends another mesh moved by a transform (normals and outline directions turn with it).
  void Append(const Mesh& other, const mat4& transform = mat4(1));
  // Area-weighted normals from the triangles; sets the outline direction to them too.
  void ComputeNormals();
  // Merges vertices that are identical in every attribute.
  void Weld();
  // Reorders for the vertex cache and drops unused vertices.
  void Optimize();
  Bounds ComputeBounds() const;
};

// Triangles are removed until the surface moves by at most `absolute_error` metres (meshoptimizer keeps
// the seams between duplicated vertices, so colour borders stay crisp).
Mesh Simplify(const Mesh& mesh, float absolute_error);

}  // namespace bake
