/*
 * Gives the renderer's frame what it needs from scene components: named materials, a world-space
 * box, the mesh level for a distance and bone matrices for skinning. Constructors enter components
 * in a registry, which is how the frame finds them. Both box methods cache their result in members
 * written from const methods, keyed on world versions and the other inputs, so an object at rest
 * costs only comparisons. The skinned box starts from the plain one and grows around the bones.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu.h"

namespace engine::render {

MeshRenderer::MeshRenderer() { All<MeshRenderer>().Add(this); }
// Needs no unregistering: the registry holds Refs and erases the dead ones whenever Live is
// called.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Load(const Props& p) {
  is_static = p.Bool("static", is_static);
  outline = p.Bool("outline", outline);
  cast_shadow = p.Bool("cast_shadow", cast_shadow);
  Props mats = p["materials"];
  for (size_t i = 0; mats.valid() && i < mats.size(); i++) {
    Props m = mats[i];
    Material mat{.name = m.String("name"), .shader = m.String("shader"), .color = m.GetColor("color")};
    if (m.Has("texture")) mat.texture = Texture::Load(m.String("texture"));
    // Appends, so materials already present stay in front, and a lookup by name finds the earliest
    // match.
    materials.push_back(std::move(mat));
  }
}

Material* MeshRenderer::material(std::string_view name) {
  for (auto& m : materials)
    if (m.name == name) return &m;
  return nullptr;
}

void MeshRenderer::SetShader(std::string_view material_name, std::string_view shader_name) {
  for (auto& m : materials)
    if (material_name.empty() || m.name == material_name) m.shader = std::string(shader_name);
}

void MeshRenderer::SetColor(std::string_view material_name, Color color) {
  for (auto& m : materials)
    if (material_name.empty() || m.name == material_name) m.color = color;
}

Mat4 MeshRenderer::ModelMatrix() const { return owner().world_matrix(); }

void MeshRenderer::WorldBounds(Vec3& lo, Vec3& hi) const {
  if (!mesh) {
    lo = hi = owner().position();
    return;
  }
  const uint64_t version = owner().world_version();
  BoundsCache& b = bounds_;
  // The mesh bounds are part of the key because Mesh::Changed can alter them while the object
  // stands still.
  if (b.world_version == version && b.mesh_min == mesh->bounds_min && b.mesh_max == mesh->bounds_max) {
    lo = b.lo;
    hi = b.hi;
    return;
  }
  Mat4 m = ModelMatrix();
  // The transformed box's extent: |M| applied to the half size.
  Vec3 c = (mesh->bounds_min + mesh->bounds_max) * 0.5f, h = (mesh->bounds_max - mesh->bounds_min) * 0.5f;
  Vec3 wc = Vec3(m * Vec4(c, 1));
  Vec3 wh(0);
  // Turned 90 degrees about y, a half size of (2, 1, 0.5) becomes (0.5, 1, 2); without abs,
  // negative matrix entries would shrink the box.
  for (int col = 0; col < 3; col++) wh += glm::abs(Vec3(m[col])) * h[col];
  lo = wc - wh;
  hi = wc + wh;
  b = {version, mesh->bounds_min, mesh->bounds_max, lo, hi};
}

// Returns 0 for the base mesh, else k + 1 for lods[k]. With distances 40 and 90, 100 metres gives
// 2, or 1 when lods[1] is null.
int MeshRenderer::LodForDistance(float metres) const {
  int lod = 0;
  for (int k = 0; k < 2; k++)
    if (metres >= lod_distances[k] && lods[k]) lod = k + 1;
  return lod;
}

const MeshPtr& MeshRenderer::MeshForDistance(float metres) const {
  int lod = LodForDistance(metres);
  return lod ? lods[lod - 1] : mesh;
}

SkinnedMeshRenderer::SkinnedMeshRenderer() { outline = true; }

void SkinnedMeshRenderer::SkinRows(std::vector<Vec4>& rows) const {
  rows.clear();
  size_t n = std::min(bones.size(), size_t(kMaxBones));
  Mat4 fallback = ModelMatrix();
  for (size_t i = 0; i < n; i++) {
    Mat4 bind = i < inverse_bind.size() ? inverse_bind[i] : Mat4(1);
    // A lost bone holds its part in the bind pose instead of collapsing it to the origin.
    Mat4 world = bones[i] ? bones[i]->world_matrix() * bind : fallback;
    // GLM matrices are column-major, so transposing makes t[0] to t[2] the rows; the fourth, (0,
    // 0, 0, 1) for an affine matrix, is not sent.
    Mat4 t = glm::transpose(world);
    rows.push_back(t[0]);
    rows.push_back(t[1]);
    rows.push_back(t[2]);
  }
}

void SkinnedMeshRenderer::CullBounds(Vec3& lo, Vec3& hi) const {
  WorldBounds(lo, hi);
  // Limbs move around their bones: grow the box to hold every bone plus the mesh's own extent.
  const float reach = mesh ? glm::length(mesh->bounds_max - mesh->bounds_min) * 0.25f : 0.f;
  // World versions come from one counter that only grows, so the newest of the bones' changes as soon
  // as a bone or an ancestor of one moves.
  uint64_t newest = 0;
  // Counting live bones catches the loss of one that did not hold the newest version.
  size_t live = 0;
  for (auto& b : bones)
    if (b) newest = std::max(newest, b->world_version()), ++live;
  PoseBoundsCache& c = pose_bounds_;
  if (c.newest_version == newest && c.live_bones == live && c.rest_lo == lo && c.rest_hi == hi &&
      c.reach == reach) {
    lo = c.lo;
    hi = c.hi;
    return;
  }
  // Stores the box as the key before the loop widens lo and hi; the grown box replaces the last
  // two fields afterwards.
  c = {newest, live, lo, hi, reach, lo, hi};
  for (auto& b : bones)
    if (b) {
      Vec3 p = b->position();
      lo = glm::min(lo, p - reach);
      hi = glm::max(hi, p + reach);
    }
  c.lo = lo;
  c.hi = hi;
}

BlobShadow::BlobShadow() { All<BlobShadow>().Add(this); }
BlobShadow::~BlobShadow() = default;

void BlobShadow::Load(const Props& p) {
  size = p.GetVec2("size", size);
  ground_offset = p.Float("ground_offset", ground_offset);
}

}  // namespace engine::render
