// Scenery batching: static renderers merged in world space per chunk, layer, room and material, so
// a whole campus costs a few draw calls. Rebuilt only when scenery changes.
#include <algorithm>
#include <cstring>
#include <span>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/culling.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"

namespace engine::render {

namespace {

std::vector<Batch> batches;
uint64_t built_signature = 0;

bool Batchable(const MeshRenderer& r) {
  return r.is_static && r.active() && r.mesh && !dynamic_cast<const SkinnedMeshRenderer*>(&r);
}

void Mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// Everything that would change a batch: who is in it, where, with which meshes and materials.
uint64_t Signature() {
  uint64_t h = 1469598103934665603ull;
  for (auto& ref : All<MeshRenderer>().Live()) {
    const MeshRenderer& r = *ref;
    if (!Batchable(r)) continue;
    Mix(h, ref.id());
    Mix(h, r.owner().world_version());
    Mix(h, r.mesh->version());
    for (auto& l : r.lods) Mix(h, l ? l->version() : 0);
    for (auto& m : r.materials) {
      Mix(h, std::hash<std::string>()(m.shader));
      for (float c : {m.color.r, m.color.g, m.color.b, m.color.a}) Mix(h, Bits(c));
      Mix(h, reinterpret_cast<uintptr_t>(m.texture.data().get()));
    }
  }
  return h;
}

using Key = std::tuple<int, int, int, uint64_t, std::string, float, float, float, float, uintptr_t, bool>;

Key KeyOf(const MeshRenderer& r, const Material& m) {
  auto room = r.owner().GetInParent<Room>();
  return {r.chunk[0],        r.chunk[1],
          r.owner().layer(), room ? room.id() : 0,
          m.shader,          m.color.r,
          m.color.g,         m.color.b,
          m.color.a,         reinterpret_cast<uintptr_t>(m.texture.data().get()),
          r.cast_shadow};
}

// Which merged vertex each vertex of the range's mesh became; kUnused for those not met yet. Kept
// between calls: a tree-based map here made the first campus frame wait a tenth of a second.
constexpr uint32_t kUnused = ~0u;
std::vector<uint32_t> remap;

uint32_t MergedVertex(Mesh& out, const Mesh& in, uint32_t i, const Mat4& m, const Mat3& nm) {
  uint32_t& merged = remap[i];
  if (merged != kUnused) return merged;
  merged = uint32_t(out.positions.size());
  out.positions.push_back(Vec3(m * Vec4(in.positions[i], 1)));
  out.normals.push_back(SafeNormalize(nm * (i < in.normals.size() ? in.normals[i] : Vec3(0, 1, 0))));
  Vec4 a = i < in.albedo.size() ? in.albedo[i] : Vec4(1);
  out.albedo.push_back(a);
  out.shade.push_back(i < in.shade.size() ? in.shade[i] : DefaultShade({a.x, a.y, a.z, a.w}).vec());
  out.uvs.push_back(i < in.uvs.size() ? in.uvs[i] : Vec2(0));
  return merged;
}

void Append(Mesh& out, const Mesh& in, const SubMesh& range, const Mat4& m) {
  Mat3 nm = glm::transpose(glm::inverse(Mat3(m)));
  remap.assign(in.positions.size(), kUnused);  // only the vertices this range uses are copied
  size_t end = std::min<size_t>(size_t(range.first) + range.count, in.indices.size());
  for (size_t k = range.first; k + 3 <= end; k += 3) {
    const uint32_t* tri = &in.indices[k];
    // A triangle naming a vertex the mesh does not have is left out whole.
    if (std::max({tri[0], tri[1], tri[2]}) >= in.positions.size()) continue;
    for (int c = 0; c < 3; c++) out.indices.push_back(MergedVertex(out, in, tri[c], m, nm));
  }
}

// A renderer's mesh at each batch level; a level the model has no LOD for repeats the finer one.
std::array<const Mesh*, 3> Levels(const MeshRenderer& r) {
  std::array<const Mesh*, 3> level{r.mesh.get(), nullptr, nullptr};
  for (int l = 1; l < 3; l++) level[l] = r.lods[l - 1] ? r.lods[l - 1].get() : level[l - 1];
  return level;
}

// One range of one renderer's mesh at one level, headed for a batch.
struct Piece {
  size_t batch;
  int level;
  const Mesh* mesh;
  SubMesh range;
  Mat4 model;
};

// Once sent, a merged mesh is never read on the CPU again: the GPU copy is all it needs. With a
// software renderer the GPU copy is process memory too, so keeping both would pay for the campus
// twice. A new context rebuilds the batches (the signature holds the context's generation).
void KeepOnGpuOnly(Mesh& mesh) {
  EnsureUploaded(mesh);
  mesh.FreeVertices();
}

// Merges a batch's pieces into its levels; a level with nothing of its own shares the finer mesh.
void Fill(Batch& b, const std::array<bool, 3>& own, std::span<const Piece> pieces) {
  for (int l = 0; l < 3; l++) b.lods[l] = own[l] ? std::make_shared<Mesh>() : b.lods[l - 1];
  for (const Piece& p : pieces)
    if (own[p.level]) Append(*b.lods[p.level], *p.mesh, p.range, p.model);
  for (int l = 0; l < 3; l++) {
    if (own[l]) b.lods[l]->Changed();
    b.index_counts[l] = own[l] ? uint32_t(b.lods[l]->indices.size()) : b.index_counts[l - 1];
  }
  b.lo = b.lods[0]->bounds_min;
  b.hi = b.lods[0]->bounds_max;
  if (!ContextCurrent()) return;
  for (int l = 0; l < 3; l++)
    if (own[l]) KeepOnGpuOnly(*b.lods[l]);
}

// The batch after whose merge each source is read no more (pieces come in batch order).
std::unordered_map<VertexSource*, size_t> LastUse(std::span<const Piece> pieces) {
  std::unordered_map<VertexSource*, size_t> last;
  for (const Piece& p : pieces)
    if (p.mesh->source) last[p.mesh->source.get()] = p.batch;
  return last;
}

// Merges one batch, reading back the sources it needs and letting go of those no later batch needs:
// the scenery is never held whole twice, as sources and merged.
void FillFromSources(size_t i, Batch& b, const std::array<bool, 3>& own, std::span<const Piece> pieces,
                     const std::unordered_map<VertexSource*, size_t>& last_use) {
  for (const Piece& p : pieces)
    if (p.mesh->source) p.mesh->source->Restore();
  Fill(b, own, pieces);
  for (const Piece& p : pieces)
    if (VertexSource* s = p.mesh->source.get(); s && !s->released() && last_use.at(s) == i) s->Release();
}

}  // namespace

bool UpdateSceneryBatches() {
  uint64_t sig = Signature();
  Mix(sig, ContextGeneration());
  if (sig == built_signature) return false;
  built_signature = sig;
  batches.clear();  // the old scenery's GPU copies go before the new ones come
  std::map<Key, size_t> index;
  std::vector<Batch> fresh;
  std::vector<Piece> pieces;
  // Per batch, whether a level differs from the finer one; where none does, the finer mesh serves.
  std::vector<std::array<bool, 3>> own_level;
  for (auto& ref : All<MeshRenderer>().Live()) {
    MeshRenderer& r = *ref;
    if (!Batchable(r)) continue;
    Mat4 m = r.ModelMatrix();
    auto level = Levels(r);
    for (int l = 0; l < 3; l++)
      for (const SubMesh& range : level[l]->Ranges()) {
        Material mat = range.material < int(r.materials.size()) ? r.materials[range.material] : Material{};
        Key key = KeyOf(r, mat);
        auto [it, added] = index.emplace(key, fresh.size());
        if (added) {
          Batch b;
          b.material = mat;
          b.layer = r.owner().layer();
          b.lod_distances = r.lod_distances;
          b.cast_shadow = r.cast_shadow;
          fresh.push_back(std::move(b));
          own_level.push_back({true, false, false});
        }
        Batch& b = fresh[it->second];
        if (l == 0 && (b.members.empty() || !(b.members.back() == ref))) b.members.push_back(ref);
        pieces.push_back({it->second, l, level[l], range, m});
        // A coarser mesh of its own changes this level and the one it replaces.
        if (l > 0 && level[l] != level[l - 1]) own_level[it->second][l] = true;
        if (l < 2 && level[l + 1] != level[l]) own_level[it->second][l + 1] = true;
      }
  }
  // Batch by batch, each sent and freed before the next is merged: the whole campus is never on the
  // CPU twice at once. Pieces keep their order within a batch.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.batch < b.batch; });
  auto last_use = LastUse(pieces);
  auto next = pieces.begin();
  for (size_t i = 0; i < fresh.size(); i++) {
    auto end = std::find_if(next, pieces.end(), [i](const Piece& p) { return p.batch != i; });
    FillFromSources(i, fresh[i], own_level[i], std::span(next, end), last_use);
    next = end;
  }
  batches = std::move(fresh);
  return true;
}

const std::vector<Batch>& SceneryBatches() { return batches; }

}  // namespace engine::render
