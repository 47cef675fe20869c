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

// The merged scenery of one scene, and what it was merged from.
struct Merged {
  std::vector<Batch> batches;
  // Each batch's members by their place among the scenery's renderers, to find them in another load.
  std::vector<std::vector<uint32_t>> member_places;
  uint64_t content = 0;  // ContentSignature of the renderers it was merged from; 0 for none
  // Held so that no other mesh takes the address of one the signature names while this is kept.
  std::vector<MeshPtr> sources;
};

// The scenery drawn now, and that of the scenes left before, the latest first. Kept across a trip (to
// the home and back to the campus), the merged copy spares merging it again, which reads back from the
// model files what merging freed: a third of a second in the frame that comes back.
constexpr size_t kKeptScenes = 2;
Merged current;
std::vector<Merged> kept;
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

// Which renderers of the scenery, in order.
std::vector<MeshRenderer*> SceneryRenderers() {
  std::vector<MeshRenderer*> out;
  for (auto& ref : All<MeshRenderer>().Live())
    if (Batchable(*ref)) out.push_back(ref.get());
  return out;
}

// What the scenery is made of, whichever objects carry it: the same scene loaded again gives the same
// value (the meshes are the models' own, which outlive scenes), so its merged copy can serve again.
uint64_t ContentSignature(const std::vector<MeshRenderer*>& scenery) {
  uint64_t h = 1469598103934665603ull;
  Mix(h, ContextGeneration());
  std::unordered_map<uint64_t, uint64_t> room_places;  // rooms by first appearance: ids change per load
  for (const MeshRenderer* r : scenery) {
    Mix(h, reinterpret_cast<uintptr_t>(r->mesh.get()));
    Mix(h, r->mesh->version());
    for (auto& l : r->lods) Mix(h, l ? reinterpret_cast<uintptr_t>(l.get()) ^ l->version() : 0);
    const Mat4 m = r->ModelMatrix();
    for (int c = 0; c < 4; c++)
      for (int k = 0; k < 4; k++) Mix(h, Bits(m[c][k]));
    for (auto& mat : r->materials) {  // a batch takes the whole material of its first member
      Mix(h, std::hash<std::string>()(mat.name));
      Mix(h, std::hash<std::string>()(mat.shader));
      for (const Color& c : {mat.color, mat.effect_color})
        for (float v : {c.r, c.g, c.b, c.a}) Mix(h, Bits(v));
      Mix(h, reinterpret_cast<uintptr_t>(mat.texture.data().get()));
    }
    auto room = r->owner().GetInParent<Room>();
    Mix(h, room ? room_places.emplace(room.id(), room_places.size() + 1).first->second : 0);
    Mix(h, uint64_t(int64_t(r->chunk[0])));
    Mix(h, uint64_t(int64_t(r->chunk[1])));
    Mix(h, uint64_t(int64_t(r->owner().layer())));
    Mix(h, r->cast_shadow);
    Mix(h, Bits(r->lod_distances[0]));
    Mix(h, Bits(r->lod_distances[1]));
  }
  return scenery.empty() ? 0 : h | 1;
}

// The members of merged scenery, found again among renderers of the same content.
void Rejoin(Merged& merged, const std::vector<MeshRenderer*>& scenery) {
  for (size_t b = 0; b < merged.batches.size(); b++) {
    auto& members = merged.batches[b].members;
    members.clear();
    for (uint32_t place : merged.member_places[b]) members.emplace_back(scenery[place]);
  }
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

// Merges the scenery anew, batch by batch.
Merged Merge(const std::vector<MeshRenderer*>& scenery, uint64_t content) {
  std::map<Key, size_t> index;
  Merged out;
  out.content = content;
  std::vector<Batch>& fresh = out.batches;
  std::vector<Piece> pieces;
  // Per batch, whether a level differs from the finer one; where none does, the finer mesh serves.
  std::vector<std::array<bool, 3>> own_level;
  for (uint32_t place = 0; place < scenery.size(); place++) {
    MeshRenderer& r = *scenery[place];
    Ref<MeshRenderer> ref(&r);
    out.sources.push_back(r.mesh);
    for (auto& l : r.lods)
      if (l) out.sources.push_back(l);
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
          out.member_places.emplace_back();
          own_level.push_back({true, false, false});
        }
        Batch& b = fresh[it->second];
        if (l == 0 && (b.members.empty() || !(b.members.back() == ref))) {
          b.members.push_back(ref);
          out.member_places[it->second].push_back(place);
        }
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
  return out;
}

}  // namespace

bool UpdateSceneryBatches() {
  uint64_t sig = Signature();
  Mix(sig, ContextGeneration());
  if (sig == built_signature) return false;
  built_signature = sig;
  const std::vector<MeshRenderer*> scenery = SceneryRenderers();
  const uint64_t content = ContentSignature(scenery);
  if (content && content == current.content) {  // the same scenery on other objects
    Rejoin(current, scenery);
    return true;
  }
  // Leaving a scene empties the scenery for a frame: what it drew is kept for coming back to it.
  // Scenery that changes within a scene is merged anew and the old copy goes, as it never returns.
  if (!content) {
    if (current.content) kept.insert(kept.begin(), std::move(current));
    if (kept.size() > kKeptScenes) kept.resize(kKeptScenes);
    current = {};
    return true;
  }
  auto again = std::find_if(kept.begin(), kept.end(), [&](const Merged& m) { return m.content == content; });
  if (again != kept.end()) {
    current = std::move(*again);
    kept.erase(again);
    Rejoin(current, scenery);
    return true;
  }
  current = {};  // the old scenery's GPU copies go before the new ones come
  current = Merge(scenery, content);
  return true;
}

const std::vector<Batch>& SceneryBatches() { return current.batches; }

}  // namespace engine::render
