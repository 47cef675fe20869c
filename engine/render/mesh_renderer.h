// Components that draw meshes. Culling decides each frame (in the visibility phase, GPU or not) which
// renderers are seen; the draw phase then draws only those.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/render/mesh.h"

namespace engine::render {

// Characters switch LOD at these distances (m) unless their model says otherwise.
constexpr float kCharacterLod1 = 4.5f;
constexpr float kCharacterLod2 = 9.0f;
// Scenery switches later: its chunks are large and its silhouettes simple.
constexpr float kSceneryLod1 = 40.0f;
constexpr float kSceneryLod2 = 90.0f;
// Characters and other moving things draw at most this many triangles a view, outlines included:
// past it the farthest take their coarser levels early, so that a crowded corridor stays within a
// frame's budget (120,000 with the scenery) however the random population stands.
constexpr int64_t kMovingTriangleBudget = 55000;

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;
  std::string type_name() const override { return "MeshRenderer"; }
  void Load(const Props& p);

  MeshPtr mesh;
  std::array<MeshPtr, 2> lods;  // coarser meshes; null where the model has none
  std::array<float, 2> lod_distances{kCharacterLod1, kCharacterLod2};
  std::vector<Material> materials;
  bool is_static = false;          // scenery: batched by chunk, casts into the cached shadow map
  std::array<int, 2> chunk{0, 0};  // which scenery batch it joins
  bool outline = false;            // characters only; scenery has none so characters stand out
  bool cast_shadow = true;

  // Named material; null when absent.
  Material* material(std::string_view name);
  // Swaps the shader of one material (or of all when name is empty).
  void SetShader(std::string_view material_name, std::string_view shader_name);
  void SetColor(std::string_view material_name, Color color);

  // Seen by the main camera after the last visibility phase.
  bool visible() const { return visible_; }
  // World-space bounds of what it draws, in its rest shape.
  void WorldBounds(Vec3& lo, Vec3& hi) const;
  // The box culling tests: the rest shape, or for skinned meshes one grown by the pose.
  virtual void CullBounds(Vec3& lo, Vec3& hi) const { WorldBounds(lo, hi); }
  // The mesh for a camera distance, after LODs.
  const MeshPtr& MeshForDistance(float metres) const;
  int LodForDistance(float metres) const;
  Mat4 ModelMatrix() const;

  // Internal to culling.
  void set_visible(bool v) { visible_ = v; }
  float camera_distance = 0;
  // The nearest room above, found again only when this object or an ancestor moved or was
  // re-parented, or a room came or went: the walk up cost every renderer every frame.
  struct RoomCache {
    uint64_t world_version = 0, rooms_generation = 0;
    bool found = false;
    Ref<Component> room;
  };
  RoomCache room_cache;

 private:
  bool visible_ = false;
  // The last bounds worked out, for the pose and mesh box they came from: most renderers are
  // scenery that never moves, and culling asks for every renderer's box every frame.
  struct BoundsCache {
    uint64_t world_version = 0;
    Vec3 mesh_min{0}, mesh_max{0}, lo{0}, hi{0};
  };
  mutable BoundsCache bounds_;
};

// A mesh deformed by bones, which are scene objects (found by path from the model's root when loaded).
// Its vertices are in the space of its own object in the bind pose; each bone contributes
// world(bone) x inverse_bind.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  SkinnedMeshRenderer();
  std::string type_name() const override { return "SkinnedMeshRenderer"; }

  std::vector<Ref<Object>> bones;
  std::vector<Mat4> inverse_bind;
  // Paths of the bones relative to root_path's object, so a copy can find its own.
  std::vector<std::string> bone_paths;

  // Three rows of each bone's skin matrix (3 vec4 a bone), as the vertex shader reads them.
  void SkinRows(std::vector<Vec4>& rows) const;
  // Bounds grown by the pose: the bones' current positions plus the bind-pose extent.
  void CullBounds(Vec3& lo, Vec3& hi) const override;

 private:
  // The grown box, kept while neither the rest box nor a bone has moved: a character out of sight
  // stops animating, and each bone's position walks its whole parent chain.
  struct PoseBoundsCache {
    uint64_t newest_version = 0;
    size_t live_bones = 0;
    Vec3 rest_lo{0}, rest_hi{0};
    float reach = -1;
    Vec3 lo{0}, hi{0};
  };
  mutable PoseBoundsCache pose_bounds_;
};

// Most bones one skinned mesh may use (the vertex shader's uniform budget under GLES 3.0).
constexpr int kMaxBones = 64;

// A soft dark oval on the ground under a character, in place of a real shadow.
class BlobShadow : public Component {
 public:
  BlobShadow();
  ~BlobShadow() override;
  std::string type_name() const override { return "BlobShadow"; }
  void Load(const Props& p);

  Vec2 size{0.5f, 0.5f};  // full width (x) and length (z), metres
  float ground_offset = 0.02f;
};

}  // namespace engine::render
