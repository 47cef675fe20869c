// Internal to the renderer: what its source files share. No GL header here (those stay in .cpp
// files); GL names travel as unsigned.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
}

namespace engine::render {

class MeshRenderer;
class BlobShadow;
class ImageEffect;
class ParticleEmitter;

// Keeps Refs to every live component of a kind, in creation order, so the frame never walks the tree.
template <class T>
class Registry {
 public:
  void Add(T* item) { items_.emplace_back(item); }
  const std::vector<Ref<T>>& Live() {
    std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    return items_;
  }

 private:
  std::vector<Ref<T>> items_;
};
// The one registry of a kind, shared by every source file.
template <class T>
Registry<T>& All() {
  static Registry<T> registry;
  return registry;
}

// The six planes of a view-projection; inside where dot(plane, (p, 1)) >= 0.
struct Frustum {
  std::array<Vec4, 6> planes;
  explicit Frustum(const Mat4& vp);
  bool Touches(Vec3 lo, Vec3 hi) const;
};

// Settings that the frame, the scene pass and culling share.
struct RenderSettings {
  int quality = 3;
  int samples = 0;
  bool sky = true, outlines = true, shadow_map = true;
  bool scenery_dirty = true;
  Vec3 light{-0.5f, 0.72f, 0.55f};  // towards the sun, normalised on use
  Vec3 haze{0.82f, 0.91f, 0.97f};
  float ambient = 1;  // scales every lit colour: dusk, a dark room
};
RenderSettings& Settings();
struct FrameStats;
FrameStats& MutableStats();
bool Offscreen();

struct MeshGpu {
  unsigned vao = 0, vbo = 0, ibo = 0;
  uint64_t uploaded_version = 0;
  uint32_t context = 0;
  unsigned index_type = 0;             // GL's name of the index type the buffer holds
  uint32_t index_bytes = 4;            // 2 when every vertex fits a 16-bit index
  std::vector<uint8_t> kept_vertices;  // read back at the end of a context, for the next one
};
// Sends the mesh when it is new or changed; needs a current context.
void EnsureUploaded(const Mesh& mesh);
void ReleaseMeshGpu(MeshGpu& gpu);
// Before a context ends: meshes whose shading is on the GPU only read their vertices back.
void KeepMeshesForNextContext();

// The texture's GL name, uploading kept pixels on first use; the 1x1 fallbacks when it is null.
unsigned TextureHandle(const Texture& texture);
// The framebuffer of a render target texture (made on first use); 0 for other textures.
unsigned TargetFramebuffer(const Texture& texture);
// Before a context ends: uploaded textures take their pixels back, so a later context can show them.
void KeepTexturesForNextContext();
unsigned TransparentTexture();  // no decal over vertex colours

// A program for a set of defines ("CHAR SKIN"), compiled once; Use makes it current.
unsigned UseProgram(std::string_view source_name, std::string_view defines);
int UniformLocation(const char* name);  // of the current program, cached
void ReleasePrograms();

// Enabled cameras that draw into textures, in creation order.
std::vector<Ref<Camera>> TargetCameras();

bool ContextCurrent();
// Bumped for every new context, so GL names of an older one are never used or deleted.
uint32_t ContextGeneration();
// Draw calls and triangles of the frame being drawn.
void CountDraw(int64_t triangles);
void SetWindowSize(int width, int height);

// The UI's quads, drawn over the finished 3D view at window resolution.
void DrawUiPass(int width, int height);
void ReleaseUi();

// What one draw of the 3D view needs to know.
struct View {
  Mat4 vp{1}, view{1};
  Vec3 eye{0}, right{1, 0, 0}, up{0, 1, 0};
  float fov = 60;
  int width = 1, height = 1;
  float time = 0;
  // A camera drawing into a texture culls for itself (quietly: events follow the main camera only)
  // and leaves the shadow map where the main view put it.
  bool own_culling = false;
};
// Draws sky, characters, outlines, scenery, blob shadows, silhouettes and particles into the bound
// framebuffer (already cleared).
void DrawScene(const View& view);
void ReleaseScene();
void ReleaseTargets();

// The main camera's enabled image effects, in the order they sit on its object.
std::vector<Ref<ImageEffect>> ImageEffectsOf(const Camera& camera);
// Runs the effects over image (a pooled picture, handed back); returns the pooled picture that
// holds the result.
Texture RunImageEffects(const std::vector<Ref<ImageEffect>>& effects, Texture image);
// At the end of a frame: frees the pooled pictures no one asked for in it.
void TrimImagePool();
void ReleaseImagePool();

// Scenery merged per chunk, layer, room and material, in world space, one mesh per LOD.
struct Batch {
  Material material;
  int layer = 0;
  std::array<MeshPtr, 3> lods;  // a level without LODs of its own shares the finer mesh
  // Indices a level draws: once on the GPU, merged meshes keep no CPU copy to count.
  std::array<uint32_t, 3> index_counts{0, 0, 0};
  std::array<float, 2> lod_distances{40, 90};
  Vec3 lo{0}, hi{0};
  std::vector<Ref<MeshRenderer>> members;
  bool cast_shadow = true;
};
// Rebuilds when static renderers moved, appeared, vanished or changed; true when it did.
bool UpdateSceneryBatches();
const std::vector<Batch>& SceneryBatches();

// The sky dome with its clouds: vertex colours around the origin, drawn around the camera.
MeshPtr BuildSkyMesh();

}  // namespace engine::render
