#include "engine/render/glb_model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/resources.h"
#include "engine/render/glb_header.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_format.h"
#include "engine/scene/scene.h"

namespace engine::render {

namespace mf = model_format;

namespace {

std::vector<NodeExtrasHook>& Hooks() {
  static std::vector<NodeExtrasHook> hooks;
  return hooks;
}

// ---- Node extras.

std::string ToJson(const tinygltf::Value& v) {
  if (v.IsBool()) return v.Get<bool>() ? "true" : "false";
  if (v.IsNumber()) return fmt::format("{}", v.GetNumberAsDouble());
  if (v.IsString()) {
    std::string s = "\"";
    for (char c : v.Get<std::string>()) {
      if (c == '"' || c == '\\') s += '\\';
      s += c;
    }
    return s + "\"";
  }
  if (v.IsArray()) {
    std::string s = "[";
    for (size_t i = 0; i < v.ArrayLen(); i++) {
      if (i) s += ',';
      s += ToJson(v.Get(int(i)));
    }
    return s + "]";
  }
  if (v.IsObject()) {
    std::string s = "{";
    bool first = true;
    for (auto& key : v.Keys()) {
      if (!first) s += ',';
      s += fmt::format("\"{}\":", key);
      s += ToJson(v.Get(key));
      first = false;
    }
    return s + "}";
  }
  return "null";
}

struct NodeDesc {
  std::string name;
  Vec3 translation{0}, scale{1};
  Quat rotation{1, 0, 0, 0};
  int mesh = -1, skin = -1;
  std::vector<int> children;
  std::optional<Props> extras;  // parsed once: every copy hands them to the hooks
  bool is_static = false, no_outline = false, has_lod_distances = false;
  std::array<int, 2> chunk{0, 0};
  std::array<int, 2> lods{-1, -1};
  std::array<float, 2> lod_distances{kCharacterLod1, kCharacterLod2};
};

struct MeshDesc {
  MeshPtr mesh;
  std::vector<Material> materials;
  bool has_outline = false;
};

struct SkinDesc {
  std::vector<int> joints;
  std::vector<Mat4> inverse_bind;
};

void ReadExtras(const tinygltf::Value& e, NodeDesc& n, const std::string& file) {
  if (!e.IsObject()) return;
  n.extras = Props::Parse(ToJson(e), file + ": node " + n.name + ": extras");
  const Props& p = *n.extras;
  n.is_static = p.Bool(mf::kExtrasStatic);
  n.no_outline = p.Bool(mf::kExtrasNoOutline);
  if (p.Has(mf::kExtrasChunk)) {
    Vec2 c = p.GetVec2(mf::kExtrasChunk);
    n.chunk = {int(c.x), int(c.y)};
  }
  Props lods = p[mf::kExtrasLods];
  for (size_t i = 0; lods.valid() && i < lods.size() && i < 2; i++) n.lods[i] = int(lods[i].AsNumber());
  Props dist = p[mf::kExtrasLodDistances];
  for (size_t i = 0; dist.valid() && i < dist.size() && i < 2; i++) {
    n.lod_distances[i] = float(dist[i].AsNumber());
    n.has_lod_distances = true;
  }
}

// Pictures of one file, by image: the primitives of a model mostly share one, and each copy would be
// paid for on the CPU until drawn and again on the GPU.
using PictureCache = std::map<int, Texture>;

// The decoded pictures of a file, by image; null for one that could not be decoded.
using DecodedImage = std::function<const tinygltf::Image*(int image)>;

Texture ImageTexture(const tinygltf::Image* img, int image, PictureCache& pictures) {
  if (auto it = pictures.find(image); it != pictures.end()) return it->second;
  if (!img || img->width <= 0 || img->height <= 0 || img->bits != 8) return {};
  std::vector<uint8_t> rgba(size_t(img->width) * img->height * 4, 255);
  for (size_t i = 0; i < size_t(img->width) * img->height; i++)
    for (int c = 0; c < img->component && c < 4; c++) rgba[i * 4 + c] = img->image[i * img->component + c];
  return pictures[image] = Texture::FromSharedPixels(img->width, img->height, rgba.data());
}

// What one read of a file works from: its header, its buffers and its pictures.
struct FileContents {
  const glb::Header& header;
  const glb::Buffers& buffers;
  DecodedImage image;
};

Material ReadMaterial(const FileContents& f, int index, PictureCache& pictures) {
  Material mat;
  if (index < 0 || index >= int(f.header.materials.size())) return mat;
  const glb::MaterialHeader& g = f.header.materials[index];
  mat.name = g.name;
  if (g.color) mat.color = *g.color;
  if (g.image >= 0) mat.texture = ImageTexture(f.image(g.image), g.image, pictures);
  return mat;
}

// Sizes every array for the whole mesh before it is read: grown element by element, they would end
// with up to twice the room they need, and a model's meshes are held for as long as it is.
void Reserve(Mesh& out, const glb::Header& h, const glb::MeshHeader& g, bool skinned) {
  size_t vertices = 0, indices = 0;
  for (auto& p : g.primitives) {
    if (!p.triangles) continue;
    size_t n = glb::ElementCount(h, p.attributes[glb::kPosition]);
    vertices += n;
    indices += p.indices >= 0 ? glb::ElementCount(h, p.indices) : n;
  }
  out.positions.reserve(vertices);
  out.normals.reserve(vertices);
  out.albedo.reserve(vertices);
  out.shade.reserve(vertices);
  out.outline.reserve(vertices);
  out.uvs.reserve(vertices);
  if (skinned) out.joints.reserve(vertices), out.weights.reserve(vertices);
  out.indices.reserve(indices);
}

// All primitives of a glTF mesh become one mesh with a range each.
MeshDesc ReadMesh(const FileContents& f, const glb::MeshHeader& g, PictureCache& pictures) {
  MeshDesc d;
  d.mesh = std::make_shared<Mesh>();
  Mesh& out = *d.mesh;
  out.name = g.name;
  bool any_skin = false;
  for (auto& p : g.primitives) any_skin |= p.attributes[glb::kJoints] >= 0;
  Reserve(out, f.header, g, any_skin);
  for (auto& p : g.primitives) {
    if (!p.triangles) continue;
    auto read = [&](glb::Attribute a) { return glb::ReadVec4(f.header, f.buffers, p.attributes[a]); };
    auto pos = read(glb::kPosition);
    if (pos.empty()) continue;
    size_t n = pos.size(), base = out.positions.size();
    auto normals = read(glb::kNormal);
    auto albedo = read(glb::kAlbedo);
    auto shade = read(glb::kShade);
    auto outline = read(glb::kOutline);
    auto uvs = read(glb::kUv);
    auto joints = read(glb::kJoints);
    auto weights = read(glb::kWeights);
    d.has_outline |= !outline.empty();
    for (size_t i = 0; i < n; i++) {
      out.positions.push_back(Vec3(pos[i]));
      out.normals.push_back(i < normals.size() ? SafeNormalize(Vec3(normals[i])) : Vec3(0, 1, 0));
      Vec4 a = i < albedo.size() ? albedo[i] : Vec4(1);
      out.albedo.push_back(a);
      out.shade.push_back(i < shade.size() ? shade[i] : DefaultShade({a.x, a.y, a.z, a.w}).vec());
      out.outline.push_back(i < outline.size() ? outline[i] : Vec4(out.normals.back(), 1));
      out.uvs.push_back(i < uvs.size() ? Vec2(uvs[i]) : Vec2(0));
      if (any_skin) {
        Vec4 j = i < joints.size() ? joints[i] : Vec4(0);
        out.joints.push_back({uint8_t(j.x), uint8_t(j.y), uint8_t(j.z), uint8_t(j.w)});
        out.weights.push_back(i < weights.size() ? weights[i] : Vec4(1, 0, 0, 0));
      }
    }
    uint32_t first = uint32_t(out.indices.size());
    for (uint32_t i : glb::ReadIndices(f.header, f.buffers, p.indices, n))
      if (i < n) out.indices.push_back(uint32_t(base + i));
    out.indices.resize(first + (out.indices.size() - first) / 3 * 3);
    d.materials.push_back(ReadMaterial(f, p.material, pictures));
    if (d.materials.back().name.empty())
      d.materials.back().name = fmt::format("material{}", d.materials.size() - 1);
    out.submeshes.push_back({first, uint32_t(out.indices.size()) - first, int(d.materials.size() - 1)});
  }
  out.Changed();
  return d;
}

// What a model file holds once read. Copies share its meshes and pictures.
struct GlbData {
  std::vector<NodeDesc> nodes;
  std::vector<int> roots;
  std::vector<MeshDesc> meshes;
  std::vector<SkinDesc> skins;
  bool characters() const { return !skins.empty(); }
};
using GlbDataPtr = std::shared_ptr<const GlbData>;

// The model file's scenery meshes that only merging reads: once merged they let their vertices go,
// and read them back from the file before the next merge. What a mesh would be read as is what it
// was, so a restored mesh keeps its version and bounds, and the scenery does not merge again for it.
class FileVertexSource : public VertexSource {
 public:
  FileVertexSource(std::filesystem::path file, std::string path)
      : file_(std::move(file)), path_(std::move(path)) {}

  void Add(size_t index, Mesh* mesh) { meshes_.push_back({index, mesh}); }

  void Release() override {
    for (auto& [index, mesh] : meshes_) mesh->FreeVertices();
    released_ = true;
  }

  bool Restore() override;
  bool released() const override { return released_; }

 private:
  struct Entry {
    size_t index;
    Mesh* mesh;  // owned with this source by the model's data, which outlives every call
  };
  std::filesystem::path file_;
  std::string path_;
  std::vector<Entry> meshes_;
  bool released_ = false;
  bool unreadable_ = false;  // said once: the scenery stays without it rather than reading each merge
};

// What each mesh keeps on the CPU, by how its nodes draw it. Scenery is drawn merged, and merging
// leaves outlines out (scenery has none, so characters stand out): a mesh only scenery uses needs
// none, and its vertices only while it is merged. A skin is drawn on its own and never merged: once
// sent, its shading stays on the GPU alone.
void SettleCpuCopies(GlbData& d, const std::filesystem::path& file, const std::string& path) {
  enum Use : uint8_t { kMerged = 1, kAlone = 2, kSkin = 4 };
  std::vector<uint8_t> use(d.meshes.size(), 0);
  auto mark = [&](int mesh, uint8_t how) {
    if (mesh >= 0 && mesh < int(d.meshes.size())) use[mesh] |= how;
  };
  for (const NodeDesc& n : d.nodes) {
    if (n.mesh < 0) continue;
    bool skinned = n.skin >= 0 && d.meshes[n.mesh].mesh->skinned();
    uint8_t how = skinned ? kSkin : n.is_static ? kMerged : kAlone;
    mark(n.mesh, how);
    for (int lod : n.lods) mark(lod, how);
  }
  std::shared_ptr<FileVertexSource> source;
  for (size_t i = 0; i < d.meshes.size(); i++) {
    Mesh& mesh = *d.meshes[i].mesh;
    mesh.shading_on_gpu_only = use[i] == kSkin;
    if (use[i] != kMerged) continue;
    FreeMemory(mesh.outline);
    if (!source) source = std::make_shared<FileVertexSource>(file, path);
    source->Add(i, &mesh);
    mesh.source = source;
  }
}

// What a model file's header says, kept for a character model that may be read again: its node tree
// and skins as read, and where its meshes and pictures lie in the binary chunk. A few kilobytes,
// where the parsed header of a character file (its animations' accessors included) is most of a read.
struct GlbLayout {
  glb::Header header;
  std::vector<NodeDesc> nodes;
  std::vector<int> roots;
  std::vector<SkinDesc> skins;
};
using GlbLayoutPtr = std::shared_ptr<const GlbLayout>;

std::vector<SkinDesc> ReadSkins(const tinygltf::Model& m, const glb::Header& h, const glb::Buffers& buffers) {
  std::vector<SkinDesc> skins;
  for (size_t s = 0; s < m.skins.size(); ++s) {
    SkinDesc k{.joints = m.skins[s].joints};
    int n = 0;
    auto ibm = glb::ReadFloats(h, buffers, h.inverse_binds[s], n);
    for (size_t j = 0; j < k.joints.size(); j++) {
      Mat4 b(1);
      if (n == 16 && (j + 1) * 16 <= ibm.size())
        for (int c = 0; c < 16; c++) b[c / 4][c % 4] = ibm[j * 16 + c];
      k.inverse_bind.push_back(b);
    }
    skins.push_back(std::move(k));
  }
  return skins;
}

std::vector<NodeDesc> ReadNodes(const tinygltf::Model& m, const std::string& path) {
  std::vector<NodeDesc> nodes;
  for (size_t i = 0; i < m.nodes.size(); i++) {
    const auto& g = m.nodes[i];
    NodeDesc n;
    n.name = g.name.empty() ? fmt::format("node{}", i) : g.name;
    if (g.translation.size() == 3) n.translation = Vec3(g.translation[0], g.translation[1], g.translation[2]);
    if (g.scale.size() == 3) n.scale = Vec3(g.scale[0], g.scale[1], g.scale[2]);
    if (g.rotation.size() == 4)
      n.rotation =
          Quat(float(g.rotation[3]), float(g.rotation[0]), float(g.rotation[1]), float(g.rotation[2]));
    if (g.matrix.size() == 16) log::Warn("{}: node {} uses a matrix; only TRS is read", path, n.name);
    n.mesh = g.mesh < int(m.meshes.size()) ? g.mesh : -1;
    n.skin = g.skin < int(m.skins.size()) ? g.skin : -1;
    n.children = g.children;
    ReadExtras(g.extras, n, path);
    nodes.push_back(std::move(n));
  }
  return nodes;
}

// The meshes and pictures of one read, with the layout's nodes and skins.
std::shared_ptr<GlbData> ReadData(const GlbLayout& layout, const FileContents& f) {
  auto d = std::make_shared<GlbData>();
  PictureCache pictures;
  for (const glb::MeshHeader& g : layout.header.meshes) d->meshes.push_back(ReadMesh(f, g, pictures));
  d->nodes = layout.nodes;
  d->roots = layout.roots;
  d->skins = layout.skins;
  return d;
}

struct GlbRead {
  std::shared_ptr<GlbData> data;
  GlbLayoutPtr layout;
};

GlbRead ReadGlbFile(const std::filesystem::path& file, const std::string& path) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model m;
  std::string err, warn;
  if (!loader.LoadBinaryFromFile(&m, &err, &warn, file.string())) {
    log::Error("{}: not a readable model: {}", path, err);
    return {};
  }
  auto layout = std::make_shared<GlbLayout>();
  layout->header = glb::HeaderOf(m);
  glb::Buffers buffers;
  for (const auto& b : m.buffers) buffers.emplace_back(b.data);
  layout->nodes = ReadNodes(m, path);
  layout->skins = ReadSkins(m, layout->header, buffers);
  int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
  if (scene < int(m.scenes.size())) layout->roots = m.scenes[scene].nodes;
  auto image = [&m](int i) { return i >= 0 && i < int(m.images.size()) ? &m.images[i] : nullptr; };
  return {ReadData(*layout, {layout->header, buffers, image}), layout};
}

// A model read before, read again from its binary chunk alone: the same meshes and pictures, without
// parsing the header. The pictures are decoded as the first read decoded them.
std::shared_ptr<GlbData> ReadGlbAgain(const std::filesystem::path& file, const std::string& path,
                                      const GlbLayout& layout) {
  if (!layout.header.binary_chunk_only) return ReadGlbFile(file, path).data;
  auto chunk = glb::ReadBinaryChunk(file);
  if (!chunk) {
    log::Error("{}: not a readable model: its binary chunk is missing or cut short", path);
    return nullptr;
  }
  const glb::Buffers buffers{*chunk};
  std::map<int, std::optional<tinygltf::Image>> decoded;
  auto image = [&](int i) -> const tinygltf::Image* {
    auto [it, fresh] = decoded.try_emplace(i);
    if (fresh && i >= 0 && i < int(layout.header.images.size())) {
      const glb::ImageBytes& at = layout.header.images[i];
      if (at.buffer == 0 && at.offset + at.length <= chunk->size()) {
        tinygltf::Image img;
        // Without options the reader's own: every picture as RGBA.
        std::string err, warn;
        if (tinygltf::LoadImageData(&img, i, &err, &warn, 0, 0, chunk->data() + at.offset, int(at.length),
                                    nullptr))
          it->second = std::move(img);
        else
          log::Error("{}: picture {} is not readable: {}", path, i, err);
      }
    }
    return it->second ? &*it->second : nullptr;
  };
  return ReadData(layout, {layout.header, buffers, image});
}

std::shared_ptr<GlbData> Settled(std::shared_ptr<GlbData> d, const std::filesystem::path& file,
                                 const std::string& path) {
  if (d) SettleCpuCopies(*d, file, path);
  return d;
}

bool FileVertexSource::Restore() {
  if (!released_ || unreadable_) return !unreadable_;
  auto fresh = ReadGlbFile(file_, path_).data;
  auto fits = [&](const Entry& e) {
    return e.index < fresh->meshes.size() && fresh->meshes[e.index].mesh->submeshes == e.mesh->submeshes;
  };
  if (!fresh || !std::all_of(meshes_.begin(), meshes_.end(), fits)) {
    log::Error("{}: the scenery's model changed or went while the game ran; it is left out", path_);
    unreadable_ = true;
    return false;
  }
  for (auto& [index, mesh] : meshes_) {
    Mesh& from = *fresh->meshes[index].mesh;
    mesh->positions = std::move(from.positions);
    mesh->normals = std::move(from.normals);
    mesh->albedo = std::move(from.albedo);
    mesh->shade = std::move(from.shade);
    mesh->uvs = std::move(from.uvs);
    mesh->joints = std::move(from.joints);
    mesh->weights = std::move(from.weights);
    mesh->indices = std::move(from.indices);
  }
  released_ = false;
  return true;
}

// Character models change from game to game (every student outfit is a model of its own), so holding
// each one ever read would grow the process by megabytes a trip. A character model stays read while a
// copy of it lives and while it is among the last ones copied; after that it is read again on demand.
// Scenery and props are held for the whole process, as every template is.
constexpr size_t kRecentCharacterModels = 24;

std::vector<GlbDataPtr>& RecentCharacterModels() {
  static auto* recent = new std::vector<GlbDataPtr>;  // never freed: templates outlive every static
  return *recent;
}

void MarkRecent(const GlbDataPtr& d) {
  auto& recent = RecentCharacterModels();
  std::erase(recent, d);
  recent.insert(recent.begin(), d);
  if (recent.size() > kRecentCharacterModels) recent.pop_back();
}

class GlbTemplate : public Template {
 public:
  GlbTemplate(std::string path, std::string name) : Template(std::move(path), std::move(name)) {}

  bool Read(const std::filesystem::path& file) {
    file_ = file;
    GlbRead read = ReadGlbFile(file, path());
    auto d = Settled(read.data, file, path());
    if (!d) return false;
    // Only a character model lets its data go; then it is read again from its layout.
    if (d->characters()) layout_ = read.layout;
    Keep(d);
    return true;
  }

  Ref<Object> Instantiate(Ref<Object> parent) const override {
    GlbDataPtr d = Data();
    if (!d) return {};
    std::vector<Ref<Object>> made(d->nodes.size());
    Ref<Object> root;
    if (d->roots.size() == 1) {
      root = Build(*d, d->roots[0], parent, made);
      root->set_name(name());
    } else {
      root = CreateObject(name(), parent);
      for (int r : d->roots) Build(*d, r, root, made);
    }
    Vec3 lo(1e9f), hi(-1e9f);
    bool skinned = false;
    for (size_t i = 0; i < d->nodes.size(); i++)
      if (made[i] && d->nodes[i].mesh >= 0) skinned |= AddRenderer(d, i, made, root, lo, hi);
    for (size_t i = 0; i < d->nodes.size(); i++)
      if (made[i] && d->nodes[i].extras) {
        for (auto& hook : Hooks()) hook(*made[i], *d->nodes[i].extras);
      }
    // Characters get a soft shadow under their feet, as wide as their body.
    if (skinned && !root->Get<BlobShadow>()) {
      auto blob = root->Add<BlobShadow>();
      blob->size = Vec2(std::max(0.3f, (hi.x - lo.x) * 0.9f), std::max(0.3f, (hi.z - lo.z) * 0.9f));
    }
    return root;
  }

 private:
  void Keep(const std::shared_ptr<GlbData>& d) const {
    weak_ = d;
    if (d->characters())
      MarkRecent(d);
    else
      held_ = d;
  }

  // The model's data, read again when every copy and the recent list have let it go.
  GlbDataPtr Data() const {
    if (GlbDataPtr d = weak_.lock()) {
      if (d->characters()) MarkRecent(d);
      return d;
    }
    auto d = Settled(layout_ ? ReadGlbAgain(file_, path(), *layout_) : ReadGlbFile(file_, path()).data, file_,
                     path());
    if (d) Keep(d);
    return d;
  }

  static Ref<Object> Build(const GlbData& d, int index, Ref<Object> parent, std::vector<Ref<Object>>& made) {
    if (index < 0 || index >= int(d.nodes.size()) || made[index]) return {};
    const NodeDesc& n = d.nodes[index];
    Ref<Object> o = CreateObject(n.name, parent);
    o->set_local_position(n.translation);
    o->set_local_rotation(n.rotation);
    o->set_local_scale(n.scale);
    made[index] = o;
    for (int c : n.children) Build(d, c, o, made);
    return o;
  }

  // A mesh that keeps the whole model's data alive while a renderer holds it.
  static MeshPtr Shared(const GlbDataPtr& d, const MeshPtr& mesh) {
    return mesh ? MeshPtr(d, mesh.get()) : nullptr;
  }

  static MeshPtr Lod(const GlbDataPtr& d, int mesh_index) {
    return mesh_index >= 0 && mesh_index < int(d->meshes.size()) ? Shared(d, d->meshes[mesh_index].mesh)
                                                                 : nullptr;
  }

  static std::string RelativePath(const Object& from, const Object& to) {
    std::string a = from.path(), b = to.path();
    return b.size() > a.size() && b.compare(0, a.size(), a) == 0 ? b.substr(a.size() + 1) : "";
  }

  // True for a skinned mesh; grows lo/hi by its bind-pose bounds.
  bool AddRenderer(const GlbDataPtr& d, size_t i, const std::vector<Ref<Object>>& made, Ref<Object> root,
                   Vec3& lo, Vec3& hi) const {
    const NodeDesc& n = d->nodes[i];
    const MeshDesc& md = d->meshes[n.mesh];
    Ref<MeshRenderer> r;
    bool skinned = n.skin >= 0 && md.mesh->skinned();
    if (skinned) {
      auto s = made[i]->Add<SkinnedMeshRenderer>();
      const SkinDesc& skin = d->skins[n.skin];
      for (int j : skin.joints) {
        Ref<Object> bone = j >= 0 && j < int(made.size()) ? made[j] : Ref<Object>();
        s->bones.push_back(bone);
        s->bone_paths.push_back(bone ? RelativePath(*root, *bone) : "");
      }
      s->inverse_bind = skin.inverse_bind;
      if (skin.joints.size() > size_t(kMaxBones))
        log::Warn("{}: {} bones, only {} are used", path(), skin.joints.size(), kMaxBones);
      r = s;
      lo = glm::min(lo, md.mesh->bounds_min);
      hi = glm::max(hi, md.mesh->bounds_max);
    } else {
      r = made[i]->Add<MeshRenderer>();
    }
    r->mesh = Shared(d, md.mesh);
    r->materials = md.materials;
    r->lods = {Lod(d, n.lods[0]), Lod(d, n.lods[1])};
    r->is_static = n.is_static && !skinned;
    r->chunk = n.chunk;
    r->lod_distances = n.has_lod_distances ? n.lod_distances
                       : r->is_static      ? std::array<float, 2>{kSceneryLod1, kSceneryLod2}
                                           : n.lod_distances;
    // Characters and props carry outline data; scenery never has a hull, so characters stand out.
    r->outline = !r->is_static && !n.no_outline && (skinned || md.has_outline);
    return skinned;
  }

  std::filesystem::path file_;
  GlbLayoutPtr layout_;      // characters: to read the model again
  mutable GlbDataPtr held_;  // scenery and props: for the whole process
  mutable std::weak_ptr<const GlbData> weak_;
};

}  // namespace

void AddNodeExtrasHook(NodeExtrasHook hook) { Hooks().push_back(std::move(hook)); }

std::unique_ptr<Template> LoadGlb(const std::string& resource_path, const std::string& name) {
  auto file = resources::Resolve(resource_path);
  if (!file) return nullptr;
  auto t = std::make_unique<GlbTemplate>(resource_path, name);
  if (!t->Read(*file)) return nullptr;
  return t;
}

}  // namespace engine::render
