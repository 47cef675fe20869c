// Meshes and materials. A mesh is CPU data shared by every renderer that draws it; it reaches the GPU
// on first draw, so meshes can be built, culled and tested without a context.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine::render {

struct MeshGpu;
class Mesh;

// Where a mesh's vertices can be had again: the model file it was read from. Scenery is drawn only
// merged, so once the merged copy exists its sources let their vertices go (a whole campus, tens of
// megabytes) and read them back from the file when the scenery is merged next.
class VertexSource {
 public:
  virtual ~VertexSource() = default;
  // Frees the vertices that only merging reads.
  virtual void Release() = 0;
  // Reads back what Release freed; false (and one log line) when the file no longer gives it.
  virtual bool Restore() = 0;
  virtual bool released() const = 0;
};

// One range of indices drawn with one material of the renderer (by index into its materials).
struct SubMesh {
  uint32_t first = 0;
  uint32_t count = 0;
  int material = 0;
  bool operator==(const SubMesh&) const = default;
};

class Mesh {
 public:
  Mesh();
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // shading normals
  std::vector<Vec4> albedo;   // lit colour; white when empty
  std::vector<Vec4> shade;    // shade colour; albedo x a cool tint when empty
  std::vector<Vec4> outline;  // xyz push direction, w width 0..1; the normal at full width when empty
  std::vector<Vec2> uvs;
  std::vector<std::array<uint8_t, 4>> joints;  // skinned meshes: up to four bones a vertex
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> submeshes;  // empty: one range over every index with material 0

  Vec3 bounds_min{0}, bounds_max{0};
  // For a mesh drawn on its own and never merged (a character's skin): once sent, it keeps on the
  // CPU only what bounds and skin pins read (positions, bones, indices); each vertex's heaviest
  // bone comes first and the weights go. Edit it no more after that.
  bool shading_on_gpu_only = false;
  // Set on scenery read from a file; null for meshes made in code, which keep their vertices.
  std::shared_ptr<VertexSource> source;

  // Call after editing vertices: refreshes the bounds and sends the data again on next draw.
  void Changed();
  // Hands back the memory of every vertex array and the indices; bounds, ranges and version stay, so
  // the mesh still culls as it did and counts as unchanged. For copies the GPU or a file holds.
  void FreeVertices();
  size_t triangle_count() const { return indices.size() / 3; }
  bool skinned() const { return !joints.empty() && joints.size() == positions.size(); }
  std::vector<SubMesh> Ranges() const;

  // Internal to the renderer.
  MeshGpu& gpu() const { return *gpu_; }
  uint64_t version() const { return version_; }

 private:
  std::unique_ptr<MeshGpu> gpu_;
  uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

// The shaders a material can name. Swapping one changes how the renderer draws it, nothing else.
namespace shader {
constexpr const char* kToon = "toon";              // two bands, rim, outline when its renderer has one
constexpr const char* kScenery = "scenery";        // two bands, receives the cached shadow map, haze
constexpr const char* kUnlit = "unlit";            // vertex colour times material colour
constexpr const char* kSilhouette = "silhouette";  // toon, plus a flat tint where walls hide it
constexpr const char* kHighlight = "highlight";    // toon with a pulsing glow: a touched object
}  // namespace shader

// Named per renderer; the colour multiplies vertex and texture colours (above 1 too: clamped late).
struct Material {
  std::string name;
  std::string shader;  // empty: scenery for static renderers, toon for the rest
  Color color{1, 1, 1, 1};
  Texture texture;  // straight alpha over the vertex colours (decals such as faces)
  Color effect_color{0.35f, 0.55f, 1.0f, 0.6f};  // silhouette tint or highlight glow
};

// Simple shapes with vertex colours, for tests, tools and placeholders.
MeshPtr MakeBox(Vec3 size, Color albedo, Color shade);
MeshPtr MakeSphere(float radius, int rings, Color albedo, Color shade);
MeshPtr MakePlane(Vec2 size, Color albedo, Color shade);
// The shade colour the look uses when a model gives none.
Color DefaultShade(Color albedo);

}  // namespace engine::render
