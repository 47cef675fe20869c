// The 3D view in one forward pass: characters first (they hide most of what is behind them), their
// outlines, scenery batches, the sky where nothing else was drawn, blob shadows, silhouettes through
// walls, see-through materials back to front, and particles. Opaque things go nearest first: on a
// software renderer a pixel the depth test turns away costs a fraction of one that is shaded.
#include <GLES3/gl3.h>

#include <algorithm>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

namespace engine::render {

namespace {

constexpr int kShadowSize = 2048;       // texels a side, 16-bit depth
constexpr float kShadowReach = 40;      // half width of the shadow map's box, metres
constexpr float kShadowRecentre = 20;   // the camera moved this far from the box's centre: redraw
constexpr float kShadowDepth = 400;     // metres of light-space depth
constexpr float kOutlinePixels = 1.5f;  // outline width on screen
constexpr float kOutlineCap = 0.009f;   // and at most this many metres
// A material whose colour has less opacity than this is blended over what lies behind it.
constexpr float kOpaqueAlpha = 0.999f;

struct ShadowMap {
  GLuint texture = 0, fbo = 0;
  uint32_t context = 0;
  Mat4 matrix{1};
  Vec3 centre{0};
  bool drawn = false;
};
ShadowMap shadow;

struct Stream {
  GLuint vao = 0, vbo = 0;
  uint32_t context = 0;
};
Stream particle_stream;

MeshPtr sky_mesh, blob_mesh;

struct Item {
  std::string defines;
  MeshRenderer* renderer;
  const Mesh* mesh;
  SubMesh range;
  const Material* material;
  int bones;  // index into the frame's bone palettes, -1 without
  int lod;
  float distance;  // of its renderer from the eye
  bool late;       // has a silhouette: drawn after its tint, so it never tints itself
  bool clear;      // see-through: drawn in the blended pass, not with the opaque ones
};

std::vector<std::vector<Vec4>> palettes;
const View* frame_view = nullptr;
const Frustum* frame_frustum = nullptr;
const Material kDefaultMaterial{};

Vec3 LightDirection() { return SafeNormalize(Settings().light); }

void Use(std::string_view source, std::string_view defines) {
  UseProgram(source, defines);
  const View& v = *frame_view;
  Vec3 l = LightDirection();
  glUniformMatrix4fv(UniformLocation("VP"), 1, GL_FALSE, glm::value_ptr(v.vp));
  glUniformMatrix4fv(UniformLocation("SM"), 1, GL_FALSE, glm::value_ptr(shadow.matrix));
  glUniform3fv(UniformLocation("E"), 1, glm::value_ptr(v.eye));
  glUniform3fv(UniformLocation("L"), 1, glm::value_ptr(l));
  glUniform3fv(UniformLocation("uHaze"), 1, glm::value_ptr(Settings().haze));
  glUniform1f(UniformLocation("uTime"), v.time);
  float per_metre = 2 * std::tan(v.fov * kDegToRad / 2) / float(v.height) * kOutlinePixels;
  glUniform2f(UniformLocation("px"), per_metre, kOutlineCap);
  glUniform1i(UniformLocation("T"), 0);
  glUniform1i(UniformLocation("S"), 1);
}

void SetModel(const Mat4& m) {
  Mat3 nm = glm::transpose(glm::inverse(Mat3(m)));
  glUniformMatrix4fv(UniformLocation("M"), 1, GL_FALSE, glm::value_ptr(m));
  glUniformMatrix3fv(UniformLocation("NM"), 1, GL_FALSE, glm::value_ptr(nm));
}

void SetMaterial(const Material& m) {
  float a = Settings().ambient;
  glUniform4f(UniformLocation("uColor"), m.color.r * a, m.color.g * a, m.color.b * a, m.color.a);
  glUniform4f(UniformLocation("uEffect"), m.effect_color.r, m.effect_color.g, m.effect_color.b,
              m.effect_color.a);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureHandle(m.texture));
}

void DrawRange(const Mesh& mesh, SubMesh range) {
  EnsureUploaded(mesh);
  const MeshGpu& g = mesh.gpu();
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, GLsizei(range.count), g.index_type,
                 reinterpret_cast<void*>(size_t(range.first) * g.index_bytes));
  CountDraw(range.count / 3);
}

std::string ShaderOf(const Material& m, bool is_static) {
  if (!m.shader.empty()) return m.shader;
  return is_static ? shader::kScenery : shader::kToon;
}

// Silhouette tints and highlights keep their own use of the colour's alpha.
bool IsClear(const Material& m, bool is_static) {
  std::string s = ShaderOf(m, is_static);
  return m.color.a < kOpaqueAlpha && (s == shader::kToon || s == shader::kScenery || s == shader::kUnlit);
}

std::string Defines(const Material& m, bool is_static, bool skinned) {
  std::string s = ShaderOf(m, is_static), d;
  if (s == shader::kUnlit)
    d = "UNLIT";
  else if (s == shader::kScenery)
    d = Settings().shadow_map && shadow.drawn ? "ENV SHADOW" : "ENV";
  else if (s == shader::kHighlight)
    d = "CHAR HIGHLIGHT";
  else
    d = "CHAR";
  if (skinned) d += " SKIN";
  if (!m.texture && s != shader::kUnlit) d += " NOTEX";
  return d;
}

// ---- Shadow map: scenery only, drawn once and again when scenery changes or the camera wanders off.

void EnsureShadowTarget() {
  if (shadow.context == ContextGeneration() && shadow.texture) return;
  shadow = ShadowMap{};
  shadow.context = ContextGeneration();
  glGenTextures(1, &shadow.texture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
  // One hardware-filtered tap: linear compare gives soft edges for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  glGenFramebuffers(1, &shadow.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow.texture, 0);
}

void DrawShadowMap(const View& v) {
  GLint bound = 0, viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EnsureShadowTarget();
  shadow.centre = Vec3(std::round(v.eye.x), 0, std::round(v.eye.z));
  Vec3 l = LightDirection();
  Vec3 up = std::abs(l.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 light_view = glm::lookAtLH(shadow.centre + l * (kShadowDepth / 2), shadow.centre, up);
  shadow.matrix =
      glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 0.f, kShadowDepth) *
      light_view;
  glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
  glViewport(0, 0, kShadowSize, kShadowSize);
  // Without the depth test GL writes no depth at all.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glClear(GL_DEPTH_BUFFER_BIT);
  View light = v;
  light.vp = shadow.matrix;
  light.eye = shadow.centre + l * (kShadowDepth / 2);
  frame_view = &light;
  Use("mesh", "DEPTH NOHAZE");
  SetModel(Mat4(1));
  for (auto& b : SceneryBatches())
    if (b.cast_shadow && !IsClear(b.material, true)) DrawRange(*b.lods[0], {0, b.index_counts[0], 0});
  frame_view = &v;
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  shadow.drawn = true;
  MutableStats().shadow_map_drawn = true;
}

void UpdateShadows(const View& v, bool scenery_rebuilt) {
  if (scenery_rebuilt) Settings().scenery_dirty = true;
  if (!Settings().shadow_map) return;
  // Only the main view moves the map; cameras drawing into textures use it as it is.
  if (!v.own_culling) {
    bool wandered =
        glm::distance(Vec2(v.eye.x, v.eye.z), Vec2(shadow.centre.x, shadow.centre.z)) > kShadowRecentre;
    if (Settings().scenery_dirty || !shadow.drawn || wandered || shadow.context != ContextGeneration())
      DrawShadowMap(v);
    Settings().scenery_dirty = false;
  }
  if (!shadow.drawn) return;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow.texture);
  glActiveTexture(GL_TEXTURE0);
}

// ---- Characters and other moving things.

// The main view trusts culling; a camera drawing into a texture tests the frustum itself.
bool Seen(MeshRenderer& r, const View& v) {
  if (!v.own_culling) return r.visible();
  if (!r.active() || !r.mesh) return false;
  Vec3 lo, hi;
  r.CullBounds(lo, hi);
  return frame_frustum->Touches(lo, hi);
}

// A moving renderer in view, with the level of detail it will be drawn at.
struct InView {
  MeshRenderer* renderer;
  SkinnedMeshRenderer* skinned;
  float distance;
  int lod;
};

const Mesh* MeshAt(const MeshRenderer& r, int lod) { return (lod ? r.lods[lod - 1] : r.mesh).get(); }

// What it costs at a level: each range once, again for its outline hull and its silhouette tint
// (as OutlinePass and SilhouettePass choose them).
int64_t TrianglesAt(const MeshRenderer& r, int lod) {
  int64_t total = 0;
  for (const SubMesh& range : MeshAt(r, lod)->Ranges()) {
    const Material& m =
        range.material < int(r.materials.size()) ? r.materials[range.material] : kDefaultMaterial;
    std::string shader = ShaderOf(m, false);
    int passes = 1;
    if (r.outline && lod < 2 && Settings().outlines && !IsClear(m, r.is_static) && shader != shader::kUnlit)
      ++passes;
    if (shader == shader::kSilhouette) ++passes;
    total += int64_t(range.count / 3) * passes;
  }
  return total;
}

// Coarsens the farthest first, a level at a time, until the view fits the budget or nothing coarser
// is left.
void FitTriangleBudget(std::vector<InView>& seen) {
  int64_t total = 0;
  for (const InView& s : seen) total += TrianglesAt(*s.renderer, s.lod);
  if (total <= kMovingTriangleBudget) return;
  std::vector<InView*> far_first;
  for (InView& s : seen) far_first.push_back(&s);
  std::stable_sort(far_first.begin(), far_first.end(),
                   [](const InView* a, const InView* b) { return a->distance > b->distance; });
  for (int level = 1; level <= 2; ++level)
    for (InView* s : far_first) {
      if (s->lod >= level || !s->renderer->lods[level - 1]) continue;
      total += TrianglesAt(*s->renderer, level) - TrianglesAt(*s->renderer, s->lod);
      s->lod = level;
      if (total <= kMovingTriangleBudget) return;
    }
}

std::vector<InView> CollectSeen(const View& v) {
  std::vector<InView> seen;
  for (auto& ref : All<MeshRenderer>().Live()) {
    MeshRenderer& r = *ref;
    if (!r.mesh || !Seen(r, v)) continue;
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r);
    if (r.is_static && !skinned) continue;  // drawn in its batch
    float d = glm::distance(r.owner().position(), v.eye);
    seen.push_back({&r, skinned, d, r.LodForDistance(d)});
  }
  FitTriangleBudget(seen);
  return seen;
}

std::vector<Item> CollectItems(const View& v) {
  std::vector<Item> items;
  palettes.clear();
  for (const InView& s : CollectSeen(v)) {
    MeshRenderer& r = *s.renderer;
    SkinnedMeshRenderer* skinned = s.skinned;
    int lod = s.lod;
    const Mesh* mesh = MeshAt(r, lod);
    bool skin = skinned && mesh->skinned() && !skinned->bones.empty();
    int palette = -1;
    if (skin) {
      palettes.emplace_back();
      skinned->SkinRows(palettes.back());
      palette = int(palettes.size() - 1);
    }
    for (const SubMesh& range : mesh->Ranges()) {
      const Material& m =
          range.material < int(r.materials.size()) ? r.materials[range.material] : kDefaultMaterial;
      bool late = ShaderOf(m, r.is_static) == shader::kSilhouette;
      items.push_back({Defines(m, r.is_static, skin), &r, mesh, range, &m, palette, lod, s.distance, late,
                       IsClear(m, r.is_static)});
    }
  }
  // Grouped by program, and nearest first within a group, so that a character in front turns away
  // the pixels of those it hides before they are shaded.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.defines != b.defines ? a.defines < b.defines : a.distance < b.distance;
  });
  return items;
}

void SetObject(const Item& it) {
  if (it.bones >= 0) {
    auto& rows = palettes[it.bones];
    glUniform4fv(UniformLocation("B"), GLsizei(rows.size()), glm::value_ptr(rows[0]));
  } else {
    SetModel(it.renderer->ModelMatrix());
  }
}

// Whether a program samples the material's picture: outline hulls, flat tints and pictureless
// materials read only its colours.
bool ReadsPicture(std::string_view defines) {
  for (std::string_view blind : {"LINE", "FLAT", "NOTEX"})
    if (defines.find(blind) != std::string_view::npos) return false;
  return true;
}

// Whether b's range continues a's in one draw: the same mesh and pose, its indices straight after,
// and nothing the program reads of a material differs. A character's parts are ranges of one mesh,
// and a software renderer pays for every draw (its state, its bone palette, its own vertex pass).
bool Continues(const Item& a, SubMesh range, const Item& b, bool picture) {
  const Material &m = *a.material, &n = *b.material;
  return a.renderer == b.renderer && a.mesh == b.mesh && a.bones == b.bones &&
         range.first + range.count == b.range.first && m.color == n.color &&
         m.effect_color == n.effect_color && (!picture || m.texture.data() == n.texture.data());
}

void DrawItems(const std::vector<Item>& items, const std::function<std::string(const Item&)>& pass) {
  std::string current = "\x01";
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    std::string defines = pass(it);
    if (defines.empty()) continue;
    SubMesh range = it.range;
    const bool picture = ReadsPicture(defines);
    while (i + 1 < items.size() && Continues(it, range, items[i + 1], picture) &&
           pass(items[i + 1]) == defines)
      range.count += items[++i].range.count;
    if (defines != current) Use("mesh", current = defines);
    SetMaterial(*it.material);
    SetObject(it);
    DrawRange(*it.mesh, range);
  }
}

std::string OutlinePass(const Item& it) {
  // Near ones only: the hull draws a character twice.
  if (!it.renderer->outline || it.lod >= 2 || it.clear || ShaderOf(*it.material, false) == shader::kUnlit)
    return {};
  return it.bones >= 0 ? "LINE SKIN NOHAZE" : "LINE NOHAZE";
}

std::string SilhouettePass(const Item& it) {
  if (ShaderOf(*it.material, false) != shader::kSilhouette) return {};
  return it.bones >= 0 ? "FLAT SKIN NOHAZE" : "FLAT NOHAZE";
}

void DrawCharacters(const std::vector<Item>& items, bool late) {
  DrawItems(items,
            [late](const Item& it) { return it.late == late && !it.clear ? it.defines : std::string(); });
  if (!Settings().outlines) return;
  glCullFace(GL_FRONT);  // the inverted hull: only its inside faces show, behind the body
  DrawItems(items, [late](const Item& it) { return it.late == late ? OutlinePass(it) : std::string(); });
  glCullFace(GL_BACK);
}

// ---- Scenery, sky, blobs and particles.

bool BatchSeen(const Batch& b, const View& v) {
  return std::any_of(b.members.begin(), b.members.end(), [&](auto& m) { return m && Seen(*m, v); });
}

void DrawBatch(const Batch& b, const View& v) {
  float d = glm::distance(glm::clamp(v.eye, b.lo, b.hi), v.eye);
  int lod = d >= b.lod_distances[1] ? 2 : d >= b.lod_distances[0] ? 1 : 0;
  SetMaterial(b.material);
  DrawRange(*b.lods[lod], {0, b.index_counts[lod], 0});
  MutableStats().batches++;
  MutableStats().scenery_triangles += b.index_counts[lod] / 3;
}

// Nearest first, so that the depth test turns away what they hide before it is shaded: with a
// software renderer, shading is most of a frame.
void DrawBatches(const View& v) {
  std::vector<std::pair<float, const Batch*>> near_first;
  for (auto& b : SceneryBatches())
    if (!IsClear(b.material, true) && BatchSeen(b, v))
      near_first.emplace_back(glm::distance(glm::clamp(v.eye, b.lo, b.hi), v.eye), &b);
  std::stable_sort(near_first.begin(), near_first.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string current;
  for (const auto& [distance, b] : near_first) {
    std::string defines = Defines(b->material, true, false);
    if (defines != current) {
      Use("mesh", current = defines);
      SetModel(Mat4(1));
    }
    DrawBatch(*b, v);
  }
}

// ---- See-through things: after everything opaque, farthest first, blended, writing no depth, so
// what stands behind or under them shows and two of them cross without cutting holes in each other.

struct ClearDraw {
  float distance;
  const Item* item;    // a renderer's range, or
  const Batch* batch;  // a scenery batch
};

std::vector<ClearDraw> CollectClear(const std::vector<Item>& items, const View& v) {
  std::vector<ClearDraw> draws;
  for (auto& it : items)
    if (it.clear) {
      Vec3 lo, hi;
      it.renderer->CullBounds(lo, hi);
      draws.push_back({glm::distance((lo + hi) * 0.5f, v.eye), &it, nullptr});
    }
  for (auto& b : SceneryBatches())
    if (IsClear(b.material, true) && BatchSeen(b, v))
      draws.push_back({glm::distance((b.lo + b.hi) * 0.5f, v.eye), nullptr, &b});
  std::stable_sort(draws.begin(), draws.end(),
                   [](const ClearDraw& a, const ClearDraw& b) { return a.distance > b.distance; });
  return draws;
}

void DrawClear(const std::vector<Item>& items, const View& v) {
  std::vector<ClearDraw> draws = CollectClear(items, v);
  if (draws.empty()) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  std::string current = "\x01";
  for (const ClearDraw& d : draws) {
    std::string defines = d.item ? d.item->defines : Defines(d.batch->material, true, false);
    if (defines != current) Use("mesh", current = defines);
    if (d.item) {
      SetMaterial(*d.item->material);
      SetObject(*d.item);
      DrawRange(*d.item->mesh, d.item->range);
    } else {
      SetModel(Mat4(1));
      DrawBatch(*d.batch, v);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void DrawSky(const View& v) {
  if (!Settings().sky) return;
  if (!sky_mesh) sky_mesh = BuildSkyMesh();
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  Use("mesh", "UNLIT SKY NOHAZE");
  SetModel(glm::translate(Mat4(1), v.eye));
  SetMaterial(kDefaultMaterial);
  DrawRange(*sky_mesh, {0, uint32_t(sky_mesh->indices.size()), 0});
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

void DrawBlobs(const View& v) {
  if (!blob_mesh) blob_mesh = MakePlane({1, 1}, {1, 1, 1}, {1, 1, 1});
  Frustum frustum(v.vp);
  bool started = false;
  for (auto& ref : All<BlobShadow>().Live()) {
    BlobShadow& b = *ref;
    if (!b.active()) continue;
    Vec3 p = b.owner().position() + Vec3(0, b.ground_offset, 0);
    float r = std::max(b.size.x, b.size.y);
    if (!frustum.Touches(p - r, p + r)) continue;
    if (!started) {
      started = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);  // darkens what is under it, never lightens
      glDepthMask(GL_FALSE);
      Use("mesh", "BLOB NOHAZE");
      SetMaterial(kDefaultMaterial);
    }
    Vec3 f = b.owner().forward();
    float yaw = std::atan2(f.x, f.z);
    SetModel(glm::translate(Mat4(1), p) * glm::rotate(Mat4(1), yaw, Vec3(0, 1, 0)) *
             glm::scale(Mat4(1), Vec3(b.size.x, 1, b.size.y)));
    DrawRange(*blob_mesh, {0, uint32_t(blob_mesh->indices.size()), 0});
  }
  if (started) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

struct ParticleVertex {
  float position[3];
  float uv[2];
  float color[4];
};

void DrawParticles(const View& v) {
  std::vector<ParticleVertex> verts;
  bool began = false;
  Frustum frustum(v.vp);
  for (auto& ref : All<ParticleEmitter>().Live()) {
    ParticleEmitter& e = *ref;
    if (!e.active() || e.particles().empty()) continue;
    if (!began) {
      began = true;
      if (particle_stream.context != ContextGeneration()) {
        particle_stream = Stream{};
        particle_stream.context = ContextGeneration();
        glGenVertexArrays(1, &particle_stream.vao);
        glGenBuffers(1, &particle_stream.vbo);
        glBindVertexArray(particle_stream.vao);
        glBindBuffer(GL_ARRAY_BUFFER, particle_stream.vbo);
        for (GLuint k = 0; k < 3; k++) glEnableVertexAttribArray(k);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                              reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                              reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
      }
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      UseProgram("particle", "");
      glUniformMatrix4fv(UniformLocation("VP"), 1, GL_FALSE, glm::value_ptr(v.vp));
      glUniform1i(UniformLocation("T"), 0);
    }
    Mat4 to_world = e.world_space ? Mat4(1) : e.owner().world_matrix();
    verts.clear();
    for (auto& p : e.particles()) {
      float t = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
      float half = glm::mix(e.size_start, e.size_end, t) * 0.5f;
      Vec4 c = glm::mix(e.color_start.vec(), e.color_end.vec(), t);
      Vec3 centre = Vec3(to_world * Vec4(p.position, 1));
      if (!frustum.Touches(centre - half, centre + half)) continue;
      Vec3 r = v.right * half, u = v.up * half;
      const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
      const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      for (int k : {0, 1, 2, 0, 2, 3})
        verts.push_back(
            {{corners[k].x, corners[k].y, corners[k].z}, {uvs[k].x, uvs[k].y}, {c.r, c.g, c.b, c.a}});
    }
    if (verts.empty()) continue;
    glUniform1i(UniformLocation("uTextured"), e.texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureHandle(e.texture));
    glBindVertexArray(particle_stream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, particle_stream.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(ParticleVertex), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts.size()));
    CountDraw(int64_t(verts.size() / 3));
  }
  if (began) {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

}  // namespace

void DrawScene(const View& v) {
  frame_view = &v;
  Frustum frustum(v.vp);
  frame_frustum = &frustum;
  bool rebuilt = UpdateSceneryBatches();
  UpdateShadows(v, rebuilt);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  auto items = CollectItems(v);
  DrawCharacters(items, false);
  DrawBatches(v);
  DrawSky(v);
  DrawBlobs(v);

  // Where other things hide a silhouette material, a flat tint shows it through them; the body itself
  // comes after, so it covers the tint wherever it is in sight.
  glDepthFunc(GL_GREATER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawItems(items, SilhouettePass);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  DrawCharacters(items, true);

  DrawClear(items, v);
  DrawParticles(v);
  glBindVertexArray(0);
  frame_view = nullptr;
  frame_frustum = nullptr;
}

void ReleaseScene() {
  if (ContextCurrent() && shadow.context == ContextGeneration()) {
    glDeleteTextures(1, &shadow.texture);
    glDeleteFramebuffers(1, &shadow.fbo);
  }
  if (ContextCurrent() && particle_stream.context == ContextGeneration()) {
    glDeleteVertexArrays(1, &particle_stream.vao);
    glDeleteBuffers(1, &particle_stream.vbo);
  }
  shadow = ShadowMap{};
  particle_stream = Stream{};
  sky_mesh.reset();
  blob_mesh.reset();
}

}  // namespace engine::render
