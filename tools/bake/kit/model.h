// A model as the bake assembles it: three LOD meshes, optionally a skeleton, clips and a decal texture,
// and the node extras the engine reads (static, chunk, colliders, LOD distances, no outline).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/kit/clip.h"
#include "tools/bake/kit/mesh.h"
#include "tools/bake/kit/picture.h"
#include "tools/bake/kit/skeleton.h"

namespace bake {

constexpr int kLodCount = 3;
// Absolute simplification error per LOD, metres.
constexpr std::array<float, kLodCount> kLodError{0.0011f, 0.0035f, 0.009f};

// Projects a vertex into texture coordinates 0..1, or nothing when it is outside the picture. A
// triangle takes the decal only if all three corners fall inside and it faces `facing`.
struct Decal {
  std::function<std::optional<vec2>(const Vertex&)> project;
  vec3 facing{0, 0, 1};
};

// Gives the triangles of `mesh` that the decal covers their own vertices with texture coordinates.
void ApplyDecal(Mesh& mesh, const Decal& decal);

struct BoxCollider {
  vec3 centre{0};
  vec3 size{1};
};

// A chain of empty nodes that the game finds by path from the root ("Spine/Spine1/Spine2"). Each name
// is a child of the one before, the first a child of the root; the last carries the pose that the
// game's own offset starts from (things like wings hang there), the others rest at their parent.
struct NodeChain {
  std::vector<std::string> names;
  vec3 position{0};           // of the last node, in the root's space (nodes before it may be placed by
                              // chains of their own that end there)
  quat rotation{1, 0, 0, 0};  // of the last node, in the root's space
  float scale = 1;            // of the last node: what hangs from it grows or shrinks with it
};

struct Model {
  std::array<Mesh, kLodCount> lods;
  std::optional<Skeleton> skeleton;  // skinned when present
  std::vector<Clip> clips;
  std::optional<Bytes> texture_png;
  std::string material = "character";
  // When set, a vertex's `material` picks its name here and each name becomes one primitive; the
  // decal texture goes to `textured_material` alone. Empty: every vertex uses `material`.
  std::vector<std::string> material_names;
  // Opacity per entry of material_names (missing ones are opaque); below 1 the game blends it.
  std::vector<float> material_opacity;
  int textured_material = 0;
  bool is_static = false;
  bool outline = true;
  std::optional<glm::ivec2> chunk;
  std::vector<BoxCollider> colliders;  // the first sits on the root node, the rest on child nodes
  std::optional<vec2> lod_distances;
  std::vector<NodeChain> chains;  // empty nodes under the root; chains sharing a prefix share its nodes

  // A dense part, simplified into each LOD by kLodError times error_scale, with an optional decal.
  void AddDense(const Mesh& dense, float error_scale = 1, const Decal* decal = nullptr);
  // A part built anew for each LOD (lofts with fewer segments).
  void AddPerLod(const std::function<Mesh(int lod)>& build);
  // The same mesh in every LOD (small parts, scenery).
  void AddToAll(const Mesh& mesh);
  // Vertex cache and fetch order for every LOD; call once when all parts are in.
  void Finish();
};

// A LOD of a skinned model posed by a clip at `time` seconds (the rest pose when clip is null), for
// previews and icons.
Mesh Posed(const Model& model, int lod, const Clip* clip, float time);
// The skinning matrices of that pose, a joint each: modelled place to posed place.
std::vector<mat4> PosedSkin(const Model& model, const Clip* clip, float time);
const Clip* FindClip(const Model& model, const std::string& name);

}  // namespace bake
