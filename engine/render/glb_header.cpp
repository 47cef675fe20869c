/*
 * Boils a parsed glTF model down to a Header of plain records, and reads vertex data and indices
 * out of raw buffers with that Header alone. HeaderOf comes first: it renumbers the accessors that
 * meshes and skins use, and the reading functions take those new numbers, with -1 for an absent
 * one. Buffers keep the model's order, so an accessor's buffer number indexes the list passed to
 * ReadFloats. ReadBinaryChunk fetches the binary chunk of a .glb without parsing its JSON; where
 * binary_chunk_only holds, that chunk is the model's single buffer.
 */
#include "engine/render/glb_header.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "engine/render/model_format.h"

namespace engine::render::glb {
namespace {

namespace mf = model_format;

// The attributes of Attribute, by their names in the file.
constexpr std::array<const char*, kAttributeCount> kAttributeNames = {
    "POSITION", "NORMAL", mf::kAlbedo, mf::kShade, mf::kOutline, "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0"};

// The .glb container: a 12-byte header ("glTF", version, length), then chunks of a length, a type and
// their bytes, padded to 4: the JSON first, the binary one second.
constexpr uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinaryChunk = 0x004E4942;
constexpr size_t kFileHeaderBytes = 12, kChunkHeaderBytes = 8;

// Type and count are filled in first. If the view, the buffer or the type is not valid, the
// location fields keep their defaults. tinygltf gives -1 as the size of an unknown type, hence the
// tests for <= 0.
Accessor AccessorOf(const tinygltf::Model& m, const tinygltf::Accessor& a) {
  Accessor out;
  out.components = tinygltf::GetNumComponentsInType(a.type);
  out.component_type = a.componentType;
  out.normalized = a.normalized;
  out.count = a.count;
  const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
  if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size()) || out.components <= 0 || size <= 0)
    return out;
  const auto& view = m.bufferViews[a.bufferView];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return out;
  out.buffer = view.buffer;
  // Both offsets count: a view at byte 1000 and an accessor at 12 within it start at 1012.
  out.offset = view.byteOffset + a.byteOffset;
  // A stride of 0 means tightly packed elements: three 4-byte floats give 12.
  out.stride = view.byteStride ? view.byteStride : size_t(out.components * size);
  return out;
}

// Keeps the accessors that meshes and skins read, numbered anew in the order first asked for.
class AccessorTable {
 public:
  explicit AccessorTable(const tinygltf::Model& m, Header& h) : m_(m), h_(h) {}
  // Asking for 7, 2 and 7 again returns 0, 1 and 0: a shared accessor is stored once. An index out
  // of range gives -1.
  int Take(int index) {
    if (index < 0 || index >= int(m_.accessors.size())) return -1;
    // The size is read before the push, so it is the very position the new record takes.
    auto [it, added] = kept_.emplace(index, int(h_.accessors.size()));
    if (added) h_.accessors.push_back(AccessorOf(m_, m_.accessors[index]));
    return it->second;
  }

 private:
  const tinygltf::Model& m_;
  Header& h_;
  std::map<int, int> kept_;
};

Primitive PrimitiveOf(const tinygltf::Primitive& p, AccessorTable& accessors) {
  Primitive out;
  for (size_t i = 0; i < kAttributeCount; ++i) {
    auto it = p.attributes.find(kAttributeNames[i]);
    out.attributes[i] = it == p.attributes.end() ? -1 : accessors.Take(it->second);
  }
  out.indices = accessors.Take(p.indices);
  out.material = p.material;
  // glTF's default mode is triangles, so an unset mode of -1 counts as such.
  out.triangles = p.mode == TINYGLTF_MODE_TRIANGLES || p.mode == -1;
  return out;
}

// The image is reached in two steps, from texture to source, and is set only if both indices are
// valid. An unnamed material at index 2 becomes "material2".
MaterialHeader MaterialOf(const tinygltf::Model& m, size_t index) {
  const auto& g = m.materials[index];
  MaterialHeader out;
  out.name = g.name.empty() ? fmt::format("material{}", index) : g.name;
  const auto& f = g.pbrMetallicRoughness.baseColorFactor;
  if (f.size() == 4) out.color = Color(float(f[0]), float(f[1]), float(f[2]), float(f[3]));
  const int texture = g.pbrMetallicRoughness.baseColorTexture.index;
  if (texture >= 0 && texture < int(m.textures.size())) {
    const int source = m.textures[texture].source;
    if (source >= 0 && source < int(m.images.size())) out.image = source;
  }
  return out;
}

ImageBytes ImageOf(const tinygltf::Model& m, const tinygltf::Image& img) {
  if (img.bufferView < 0 || img.bufferView >= int(m.bufferViews.size())) return {};
  const auto& view = m.bufferViews[img.bufferView];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return {};
  return {view.buffer, view.byteOffset, view.byteLength};
}

// The multi-byte cases copy with memcpy, as p may be unaligned. Normalized signed values are
// clamped because the lowest would pass -1: -128 / 127 is about -1.008. An unknown type reads as
// 0.
float ComponentValue(const unsigned char* p, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, 4);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? *p / 255.f : *p;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      auto v = float(*reinterpret_cast<const int8_t*>(p));
      return normalized ? std::max(v / 127.f, -1.f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? v / 65535.f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      int16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? std::max(v / 32767.f, -1.f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return float(v);
    }
  }
  return 0;
}

uint32_t ReadWord(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

}  // namespace

// Materials, images and inverse_binds get one entry per source item, even an empty one, so the
// model's own indices still fit them. Only accessors are renumbered.
Header HeaderOf(const tinygltf::Model& m) {
  Header h;
  AccessorTable accessors(m, h);
  for (const auto& g : m.meshes) {
    MeshHeader mesh{g.name, {}};
    for (const auto& p : g.primitives) mesh.primitives.push_back(PrimitiveOf(p, accessors));
    h.meshes.push_back(std::move(mesh));
  }
  for (size_t i = 0; i < m.materials.size(); ++i) h.materials.push_back(MaterialOf(m, i));
  for (const auto& img : m.images) h.images.push_back(ImageOf(m, img));
  for (const auto& s : m.skins) h.inverse_binds.push_back(accessors.Take(s.inverseBindMatrices));
  h.binary_chunk_only =
      m.buffers.size() == 1 && m.buffers[0].uri.empty() &&
      std::all_of(h.images.begin(), h.images.end(), [](const ImageBytes& i) { return i.buffer == 0; });
  return h;
}

size_t ElementCount(const Header& h, int accessor) {
  return accessor >= 0 && accessor < int(h.accessors.size()) ? h.accessors[accessor].count : 0;
}

// The result is empty when the accessor, its buffer or its range is not valid. components is set
// as soon as the accessor is found, so it can be non-zero beside an empty result.
std::vector<float> ReadFloats(const Header& h, const Buffers& buffers, int accessor, int& components) {
  std::vector<float> out;
  components = 0;
  if (accessor < 0 || accessor >= int(h.accessors.size())) return out;
  const Accessor& a = h.accessors[accessor];
  components = a.components;
  if (a.buffer < 0 || a.buffer >= int(buffers.size())) return out;
  const std::span<const uint8_t> buffer = buffers[a.buffer];
  const int size = tinygltf::GetComponentSizeInBytes(a.component_type);
  // The last element needs only its own bytes, not a full stride: 3 elements of three floats at
  // stride 16 end at 2 * 16 + 12 = 44 past the offset.
  const size_t end = a.offset + (a.count ? (a.count - 1) * a.stride + components * size : 0);
  if (size <= 0 || end > buffer.size()) return out;
  const unsigned char* base = buffer.data() + a.offset;
  out.resize(a.count * components);
  for (size_t i = 0; i < a.count; i++)
    for (int k = 0; k < components; k++)
      out[i * components + k] =
          ComponentValue(base + i * a.stride + k * size, a.component_type, a.normalized);
  return out;
}

// Components the file lacks come from (0, 0, 0, 1), so an RGB colour gets alpha 1. Those past the
// fourth are dropped.
std::vector<Vec4> ReadVec4(const Header& h, const Buffers& buffers, int accessor) {
  int n = 0;
  auto flat = ReadFloats(h, buffers, accessor, n);
  std::vector<Vec4> out(n ? flat.size() / n : 0, Vec4(0, 0, 0, 1));
  for (size_t i = 0; i < out.size(); i++)
    for (int k = 0; k < n && k < 4; k++) out[i][k] = flat[i * n + k];
  return out;
}

// A negative accessor means an unindexed primitive, whose vertices are used in order: 3 vertices
// give 0, 1, 2. Otherwise vertex_count plays no part.
std::vector<uint32_t> ReadIndices(const Header& h, const Buffers& buffers, int accessor,
                                  size_t vertex_count) {
  std::vector<uint32_t> out;
  if (accessor < 0) {
    for (uint32_t i = 0; i < vertex_count; i++) out.push_back(i);
    return out;
  }
  for (auto& v : ReadVec4(h, buffers, accessor)) out.push_back(uint32_t(v.x));
  return out;
}

// Gives nullopt if the file cannot be opened, ends early or has other chunk types than expected. A
// binary chunk of length 0 gives an empty vector instead.
std::optional<std::vector<uint8_t>> ReadBinaryChunk(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> head(kFileHeaderBytes + kChunkHeaderBytes);
  // These 20 bytes are the file header and the JSON chunk's header: the total length is at 8, the
  // JSON length at 12 and its type at 16.
  if (!in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()))) return std::nullopt;
  if (ReadWord(head, 0) != kMagic || ReadWord(head, 16) != kJsonChunk) return std::nullopt;
  const size_t json_bytes = ReadWord(head, 12);
  // Rounds the JSON length up to a multiple of 4 to skip its padding: 101 bytes take 104, so the
  // binary chunk's header starts at 12 + 8 + 104 = 124.
  const size_t binary_at = kFileHeaderBytes + kChunkHeaderBytes + ((json_bytes + 3) & ~size_t(3));
  std::vector<uint8_t> chunk(kChunkHeaderBytes);
  in.seekg(std::streamoff(binary_at));
  if (!in.read(reinterpret_cast<char*>(chunk.data()), std::streamsize(chunk.size()))) return std::nullopt;
  if (ReadWord(chunk, 4) != kBinaryChunk) return std::nullopt;
  const size_t length = ReadWord(chunk, 0);
  if (length > ReadWord(head, 8)) return std::nullopt;  // longer than the whole file says it is
  std::vector<uint8_t> bytes(length);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(length))) return std::nullopt;
  return bytes;
}

}  // namespace engine::render::glb
