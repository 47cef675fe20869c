#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/core/memory.h"
#include "engine/render/gpu.h"

namespace engine::render {

namespace {

// One interleaved vertex as the shaders read it (48 bytes). The shaders normalise the normal and
// the outline's push direction, so only their directions travel, in bytes and shorts; a software
// renderer keeps every vertex in process memory.
struct GpuVertex {
  float position[3];
  int8_t normal[4];  // xyz; w is padding
  uint8_t albedo[4];
  uint8_t shade[4];
  int16_t outline[4];  // push direction, then width 0..1
  float uv[2];
  uint8_t joints[4];
  uint8_t weights[4];
};
static_assert(sizeof(GpuVertex) == 48);

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// A direction scaled so that its longest component is one, then as signed normalised integers.
template <class Int>
void PutDirection(Int* out, Vec3 d) {
  constexpr float kMax = float(std::numeric_limits<Int>::max());
  float longest = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
  if (longest > 0) d /= longest;
  for (int k = 0; k < 3; k++) out[k] = Int(std::lround(d[k] * kMax));
}

void PutColor(uint8_t out[4], Vec4 c) {
  for (int k = 0; k < 4; k++) out[k] = Byte(c[k]);
}

// Quantised weights that still add up to exactly one.
void PutWeights(uint8_t out[4], Vec4 w) {
  float sum = w.x + w.y + w.z + w.w;
  if (sum <= 0) w = {1, 0, 0, 0}, sum = 1;
  int rest = 255;
  for (int k = 1; k < 4; k++) rest -= (out[k] = Byte(w[k] / sum));
  out[0] = uint8_t(std::max(0, rest));
}

std::vector<GpuVertex> Interleave(const Mesh& m) {
  std::vector<GpuVertex> v(m.positions.size());
  for (size_t i = 0; i < v.size(); i++) {
    GpuVertex& g = v[i];
    Vec3 p = m.positions[i];
    Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
    Vec4 a = i < m.albedo.size() ? m.albedo[i] : Vec4(1);
    Vec4 s = i < m.shade.size() ? m.shade[i] : DefaultShade({a.x, a.y, a.z, a.w}).vec();
    Vec4 o = i < m.outline.size() ? m.outline[i] : Vec4(n, 1);
    Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
    for (int k = 0; k < 3; k++) g.position[k] = p[k];
    PutDirection(g.normal, n);
    g.normal[3] = 0;
    PutDirection(g.outline, Vec3(o));
    g.outline[3] = int16_t(std::lround(std::clamp(o.w, 0.f, 1.f) * std::numeric_limits<int16_t>::max()));
    g.uv[0] = uv.x, g.uv[1] = uv.y;
    PutColor(g.albedo, a);
    PutColor(g.shade, s);
    if (m.skinned()) {
      for (int k = 0; k < 4; k++) g.joints[k] = m.joints[i][k];
      PutWeights(g.weights, i < m.weights.size() ? m.weights[i] : Vec4(1, 0, 0, 0));
    } else {
      for (int k = 0; k < 4; k++) g.joints[k] = 0, g.weights[k] = k ? 0 : 255;
    }
  }
  return v;
}

// Indices go to the GPU in 16 bits wherever the vertices allow: with a software renderer that
// buffer is process memory, and most meshes (every character) have far fewer than 65,536 vertices.
void UploadIndices(MeshGpu& g, const std::vector<uint32_t>& indices, size_t vertex_count) {
  // 0xffff itself stays unused: it restarts a strip wherever fixed-index restart is on.
  constexpr size_t kShortIndexVertices = std::numeric_limits<uint16_t>::max();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  if (vertex_count > kShortIndexVertices) {
    g.index_type = GL_UNSIGNED_INT, g.index_bytes = 4;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    return;
  }
  std::vector<uint16_t> narrow(indices.begin(), indices.end());
  g.index_type = GL_UNSIGNED_SHORT, g.index_bytes = 2;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
}

void Attribute(GLuint index, int size, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

namespace {
std::unordered_set<const Mesh*>& ShadingOnGpu();
}  // namespace

Mesh::Mesh() : gpu_(std::make_unique<MeshGpu>()) {}
Mesh::~Mesh() {
  ReleaseMeshGpu(*gpu_);
  ShadingOnGpu().erase(this);
}

void Mesh::Changed() {
  version_++;
  if (positions.empty()) {
    bounds_min = bounds_max = Vec3(0);
    return;
  }
  bounds_min = bounds_max = positions[0];
  for (auto& p : positions) bounds_min = glm::min(bounds_min, p), bounds_max = glm::max(bounds_max, p);
}

void Mesh::FreeVertices() {
  FreeMemory(positions);
  FreeMemory(normals);
  FreeMemory(albedo);
  FreeMemory(shade);
  FreeMemory(outline);
  FreeMemory(uvs);
  FreeMemory(joints);
  FreeMemory(weights);
  FreeMemory(indices);
}

std::vector<SubMesh> Mesh::Ranges() const {
  if (!submeshes.empty()) return submeshes;
  return {SubMesh{0, uint32_t(indices.size()), 0}};
}

namespace {

// Meshes whose shading lives on the GPU only, so that the end of a context can take it back first.
// Never freed: meshes in other statics may be dropped after this one would have been destroyed.
std::unordered_set<const Mesh*>& ShadingOnGpu() {
  static auto* meshes = new std::unordered_set<const Mesh*>;
  return *meshes;
}

// Skin pins ask only which bone weighs most on a vertex: that bone moves to the first place, and
// the weights, four floats a vertex, go.
void KeepHeaviestJointFirst(Mesh& mesh) {
  if (!mesh.skinned() || mesh.weights.size() != mesh.joints.size()) return;
  for (size_t v = 0; v < mesh.joints.size(); v++) {
    const Vec4 w = mesh.weights[v];
    int heaviest = 0;
    for (int k = 1; k < 4; k++)
      if (w[k] > w[heaviest]) heaviest = k;
    std::swap(mesh.joints[v][0], mesh.joints[v][size_t(heaviest)]);
  }
  FreeMemory(mesh.weights);
}

void DropShading(Mesh& mesh) {
  KeepHeaviestJointFirst(mesh);
  FreeMemory(mesh.normals);
  FreeMemory(mesh.albedo);
  FreeMemory(mesh.shade);
  FreeMemory(mesh.outline);
  FreeMemory(mesh.uvs);
  ShadingOnGpu().insert(&mesh);
}

}  // namespace

void EnsureUploaded(const Mesh& mesh) {
  MeshGpu& g = mesh.gpu();
  if (g.context != ContextGeneration()) {
    auto kept = std::move(g.kept_vertices);
    g = MeshGpu{};
    g.kept_vertices = std::move(kept);
  }
  if (g.vao && g.uploaded_version == mesh.version()) return;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.context = ContextGeneration();
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  size_t vertex_count = mesh.positions.size();
  if (!g.kept_vertices.empty()) {
    vertex_count = g.kept_vertices.size() / sizeof(GpuVertex);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.kept_vertices.size()), g.kept_vertices.data(), GL_STATIC_DRAW);
    FreeMemory(g.kept_vertices);
  } else {
    auto vertices = Interleave(mesh);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), GL_STATIC_DRAW);
  }
  UploadIndices(g, mesh.indices, vertex_count);
  Attribute(0, 3, GL_FLOAT, false, offsetof(GpuVertex, position));
  Attribute(1, 3, GL_BYTE, true, offsetof(GpuVertex, normal));
  Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, albedo));
  Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, shade));
  Attribute(4, 4, GL_SHORT, true, offsetof(GpuVertex, outline));
  Attribute(5, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
  Attribute(6, 4, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, joints));
  Attribute(7, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, weights));
  glBindVertexArray(0);
  g.uploaded_version = mesh.version();
  // The mesh is shared and drawn from const renderers; its shading is the renderer's own to drop.
  if (mesh.shading_on_gpu_only && !mesh.normals.empty()) DropShading(const_cast<Mesh&>(mesh));
}

void KeepMeshesForNextContext() {
  for (const Mesh* mesh : ShadingOnGpu()) {
    MeshGpu& g = mesh->gpu();
    if (!g.vao || g.context != ContextGeneration()) continue;
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    GLint bytes = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    const void* data = bytes > 0 ? glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_READ_BIT) : nullptr;
    if (!data) continue;
    auto* first = static_cast<const uint8_t*>(data);
    g.kept_vertices.assign(first, first + bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ReleaseMeshGpu(MeshGpu& g) {
  if (g.vao && g.context == ContextGeneration() && ContextCurrent()) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
  }
  g = MeshGpu{};
}

Color DefaultShade(Color a) {
  // Warm colours shade towards rose, cool ones towards blue: never grey.
  bool warm = a.r > a.b;
  Vec3 tint = warm ? Vec3(0.88f, 0.70f, 0.74f) : Vec3(0.70f, 0.72f, 0.90f);
  return {a.r * tint.x, a.g * tint.y, a.b * tint.z, a.a};
}

namespace {

struct Builder {
  MeshPtr mesh = std::make_shared<Mesh>();
  Vec4 albedo, shade;
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv = Vec2(0)) {
    mesh->positions.push_back(p);
    mesh->normals.push_back(n);
    mesh->albedo.push_back(albedo);
    mesh->shade.push_back(shade);
    mesh->uvs.push_back(uv);
    return uint32_t(mesh->positions.size() - 1);
  }
  // (b-a) x (c-a) points outwards, as in every mesh of ours.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
  }
  MeshPtr Done() {
    mesh->Changed();
    return mesh;
  }
};

}  // namespace

MeshPtr MakeBox(Vec3 size, Color albedo, Color shade) {
  Builder b{.albedo = albedo.vec(), .shade = shade.vec()};
  Vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; axis++)
    for (int sign : {-1, 1}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = float(sign);
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // u x v = n for sign +1; swap for the opposite face so both wind outwards.
      if (sign < 0) std::swap(u, v);
      Vec3 c = n * h;
      Vec3 du = u * h, dv = v * h;
      uint32_t i0 = b.Vertex(c - du - dv, n), i1 = b.Vertex(c + du - dv, n), i2 = b.Vertex(c + du + dv, n),
               i3 = b.Vertex(c - du + dv, n);
      b.Quad(i0, i1, i2, i3);
    }
  return b.Done();
}

MeshPtr MakeSphere(float radius, int rings, Color albedo, Color shade) {
  Builder b{.albedo = albedo.vec(), .shade = shade.vec()};
  int segments = rings * 2;
  for (int r = 0; r <= rings; r++)
    for (int s = 0; s <= segments; s++) {
      float polar = float(M_PI) * r / rings, az = 2 * float(M_PI) * s / segments;
      Vec3 n(std::sin(polar) * std::sin(az), std::cos(polar), std::sin(polar) * std::cos(az));
      b.Vertex(n * radius, n, Vec2(float(s) / segments, float(r) / rings));
    }
  for (int r = 0; r < rings; r++)
    for (int s = 0; s < segments; s++) {
      uint32_t a = r * (segments + 1) + s, c = a + segments + 1;
      b.Quad(a, c, c + 1, a + 1);
    }
  return b.Done();
}

MeshPtr MakePlane(Vec2 size, Color albedo, Color shade) {
  Builder b{.albedo = albedo.vec(), .shade = shade.vec()};
  // Haze is per vertex: cells of a few metres keep a large floor from fogging as one piece.
  constexpr float kCell = 4;
  int nx = std::max(1, int(std::ceil(size.x / kCell))), nz = std::max(1, int(std::ceil(size.y / kCell)));
  for (int i = 0; i <= nx; i++)
    for (int j = 0; j <= nz; j++) {
      float u = float(i) / nx, v = float(j) / nz;
      b.Vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
    }
  for (int i = 0; i < nx; i++)
    for (int j = 0; j < nz; j++) {
      uint32_t a = i * (nz + 1) + j, c = a + nz + 1;
      b.Quad(a, a + 1, c + 1, c);
    }
  return b.Done();
}

}  // namespace engine::render
