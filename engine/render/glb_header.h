// What a baked model file's header says of its meshes, in a compact form: where each vertex
// attribute, index list and picture lies in the file's buffers. A model read once can be read again
// from its binary chunk alone, without parsing the header (its JSON is most of the work of a read).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tinygltf {
class Model;
}

namespace engine::render::glb {

// Elements of `components` numbers each, `stride` bytes apart from `offset` in a buffer.
struct Accessor {
  int buffer = -1;  // none: the accessor does not fit the file
  size_t offset = 0, stride = 0, count = 0;
  int component_type = 0, components = 0;
  bool normalized = false;
};

// The vertex attributes the renderer reads, by their place in Primitive::attributes.
enum Attribute : uint8_t {
  kPosition,
  kNormal,
  kAlbedo,
  kShade,
  kOutline,
  kUv,
  kJoints,
  kWeights,
  kAttributeCount
};

// Indices into Header::accessors, -1 for none.
struct Primitive {
  std::array<int, kAttributeCount> attributes{};
  int indices = -1;
  int material = -1;
  bool triangles = true;
};

struct MeshHeader {
  std::string name;
  std::vector<Primitive> primitives;
};

struct MaterialHeader {
  std::string name;
  std::optional<Color> color;
  int image = -1;  // into Header::images
};

// A picture stored in a buffer (PNG bytes).
struct ImageBytes {
  int buffer = -1;
  size_t offset = 0, length = 0;
};

struct Header {
  std::vector<Accessor> accessors;  // only those the meshes and skins read
  std::vector<MeshHeader> meshes;
  std::vector<MaterialHeader> materials;
  std::vector<ImageBytes> images;
  std::vector<int> inverse_binds;  // each skin's accessor, -1 for none
  // Every buffer is the file's own binary chunk: the model can be read again from it alone.
  bool binary_chunk_only = false;
};

Header HeaderOf(const tinygltf::Model& m);

using Buffers = std::vector<std::span<const uint8_t>>;

// Every component of every element, in order; empty when the accessor does not fit its buffer.
std::vector<float> ReadFloats(const Header& h, const Buffers& buffers, int accessor, int& components);
// Every element as a vec4 (missing components: 0, and 1 for w).
std::vector<Vec4> ReadVec4(const Header& h, const Buffers& buffers, int accessor);
// The accessor's indices, or 0 .. vertex_count - 1 without one.
std::vector<uint32_t> ReadIndices(const Header& h, const Buffers& buffers, int accessor, size_t vertex_count);
size_t ElementCount(const Header& h, int accessor);

// The binary chunk of a .glb file; none when the file is not a well-formed one.
std::optional<std::vector<uint8_t>> ReadBinaryChunk(const std::filesystem::path& file);

}  // namespace engine::render::glb
