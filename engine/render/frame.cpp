// One frame: the 3D view into its own target (scaled for quality, multisampled on a real GPU), then
// onto the window, then the UI at full resolution, then capture and present.
#include <GLES3/gl3.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/gpu.h"
#include "engine/render/image_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw.h"

namespace engine::render {

namespace {

// Share of the window's resolution the 3D view is drawn at, for quality 1, 2 and 3: a quarter of
// the pixels, about two thirds of them, all of them.
constexpr float kQualityScale[3] = {0.5f, 0.8f, 1.0f};

struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0, samples = 0;
  uint32_t context = 0;
};

Target window_target;   // offscreen only: stands in for the window
Target scene_target;    // the 3D view when it is scaled or multisampled
Target resolve_target;  // multisampled and scaled: resolved here first, then scaled

FrameStats stats, last_stats;
std::function<void()> present;
// The previous frame's fence. A software renderer rasterises behind the frame loop, and every
// frame it has not drawn yet holds its binned commands: unbounded, a run of fast frames queues
// dozens of them and a hundred megabytes with them.
GLsync frame_in_flight = nullptr;
uint32_t fence_context = 0;
constexpr GLuint64 kFrameWaitNs = 1'000'000'000;
std::string pending_capture;
bool drawing = true;

// At most one frame is drawn ahead of the renderer: wait for the last one before queuing this one.
void WaitForLastFrame() {
  if (frame_in_flight && fence_context == ContextGeneration()) {
    glClientWaitSync(frame_in_flight, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
    glDeleteSync(frame_in_flight);
  }
  frame_in_flight = nullptr;
}

void Release(Target& t) {
  if (t.fbo && t.context == ContextGeneration() && ContextCurrent()) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteRenderbuffers(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  }
  t = Target{};
}

// Makes the target fit; what it replaces is released at once.
void Fit(Target& t, int width, int height, int samples, bool depth) {
  if (t.fbo && t.context == ContextGeneration() && t.width == width && t.height == height &&
      t.samples == samples && (t.depth != 0) == depth)
    return;
  Release(t);
  t = Target{0, 0, 0, width, height, samples, ContextGeneration()};
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glGenRenderbuffers(1, &t.color);
  glBindRenderbuffer(GL_RENDERBUFFER, t.color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  if (depth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log::Error("renderer: a {}x{} target with {} samples is incomplete", width, height, samples);
}

GLuint WindowFramebuffer() { return Offscreen() ? window_target.fbo : 0; }

// Enlarging takes the nearest pixel: a reduced view shows honest blocks rather than a blur.
void Blit(GLuint from, GLuint to, int fw, int fh, int tw, int th) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fw, fh, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The finished view through the camera's effects, then onto the window at its size.
void ShowThroughEffects(const std::vector<Ref<ImageEffect>>& effects, GLuint scene, int sw, int sh,
                        GLuint out, int w, int h) {
  Texture image = GetTemporary(sw, sh);
  Blit(scene, TargetFramebuffer(image), sw, sh, sw, sh);
  image = RunImageEffects(effects, image);
  Blit(TargetFramebuffer(image), out, sw, sh, w, h);
  ReleaseTemporary(image);
}

View MakeView(const Camera& cam, int width, int height) {
  View v;
  Object& o = cam.owner();
  v.view = cam.ViewMatrix();
  v.vp = cam.ProjectionMatrix(float(width) / float(height)) * v.view;
  v.eye = o.position();
  v.right = o.rotation() * Vec3(1, 0, 0);
  v.up = o.rotation() * Vec3(0, 1, 0);
  v.fov = cam.fov;
  v.width = width;
  v.height = height;
  v.time = float(time::Unscaled());
  return v;
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      uint32_t px = 0xff000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  cairo_surface_mark_dirty(s);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS)
    log::Error("capture: cannot write {}: {}", path, cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> ReadBound(int w, int h) {
  std::vector<uint8_t> bottom_up(size_t(w) * h * 4), rgba(bottom_up.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  for (int y = 0; y < h; y++)
    std::memcpy(&rgba[size_t(y) * w * 4], &bottom_up[size_t(h - 1 - y) * w * 4], size_t(w) * 4);
  return rgba;
}

void Clear(Color c) {
  glDepthMask(GL_TRUE);
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Icons, mirrors and the like: each camera with a target draws the scene into its texture.
void DrawTargetCameras() {
  for (auto& cam : TargetCameras()) {
    const Texture& t = cam->target;
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(t));
    glViewport(0, 0, t.width(), t.height());
    Clear(cam->clear_color);
    if (cam->Degenerate()) continue;
    View v = MakeView(*cam, t.width(), t.height());
    v.own_culling = true;
    DrawScene(v);
  }
}

}  // namespace

FrameStats& MutableStats() { return stats; }
const FrameStats& LastFrameStats() { return last_stats; }
void CountDraw(int64_t triangles) {
  stats.draw_calls++;
  stats.triangles += triangles;
}
void SetPresent(std::function<void()> p) { present = std::move(p); }

void SetDrawing(bool on) { drawing = on; }
bool WillDraw() { return HasContext() && drawing; }

void DrawFrame() {
  if (!WillDraw()) return;
  int visible = stats.visible_renderers, culled = stats.culled_renderers;
  stats = FrameStats{};
  stats.visible_renderers = visible;
  stats.culled_renderers = culled;
  Vec2 window = WindowPixels();
  int w = int(window.x), h = int(window.y);
  float scale = kQualityScale[Settings().quality - 1];
  int sw = std::max(1, int(float(w) * scale)), sh = std::max(1, int(float(h) * scale));
  int samples = Multisampling();
  if (Offscreen()) Fit(window_target, w, h, 0, true);
  Ref<Camera> cam = Camera::Main();
  std::vector<Ref<ImageEffect>> effects;
  if (cam && !cam->Degenerate()) effects = ImageEffectsOf(*cam);
  bool direct = sw == w && sh == h && samples == 0 && effects.empty();
  GLuint out = WindowFramebuffer();
  GLuint scene = out;
  if (!direct) {
    Fit(scene_target, sw, sh, samples, true);
    scene = scene_target.fbo;
  } else {
    Release(scene_target);
  }
  if (samples && !direct && (sw != w || sh != h) && effects.empty())
    Fit(resolve_target, sw, sh, 0, false);
  else
    Release(resolve_target);

  DrawTargetCameras();
  Color clear = cam ? cam->clear_color : Color(0, 0, 0, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  glViewport(0, 0, sw, sh);
  Clear({clear.r, clear.g, clear.b, 1});
  if (cam && !cam->Degenerate()) {
    View v = MakeView(*cam, sw, sh);
    DrawScene(v);
  }
  if (!effects.empty()) {
    ShowThroughEffects(effects, scene, sw, sh, out, w, h);
  } else if (!direct) {
    if (resolve_target.fbo) {
      Blit(scene, resolve_target.fbo, sw, sh, sw, sh);
      Blit(resolve_target.fbo, out, sw, sh, w, h);
    } else {
      Blit(scene, out, sw, sh, w, h);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, out);
  glViewport(0, 0, w, h);
  DrawUiPass(w, h);
  if (!pending_capture.empty()) {
    auto pixels = ReadBound(w, h);
    WritePng(pending_capture, pixels, w, h);
    pending_capture.clear();
  }
  TrimImagePool();
  last_stats = stats;
  // Hands the frame over now. Nothing else may (a frame drawn without a swap), and a software
  // renderer then queues frame after frame of commands, with every buffer and texture they name.
  WaitForLastFrame();
  frame_in_flight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  fence_context = ContextGeneration();
  glFlush();
  if (present) present();
}

void Finish() {
  if (HasContext()) glFinish();
}

bool Capture(std::string_view png_path) {
  if (!HasContext()) {
    log::Warn("capture: no renderer to capture {}", png_path);
    return false;
  }
  if (!Offscreen()) {
    pending_capture = std::string(png_path);
    return true;
  }
  int w, h;
  auto pixels = ReadPixels(w, h);
  return WritePng(std::string(png_path), pixels, w, h);
}

std::vector<uint8_t> ReadPixels(int& width, int& height) {
  width = int(WindowPixels().x);
  height = int(WindowPixels().y);
  if (!HasContext()) return {};
  if (Offscreen()) Fit(window_target, width, height, 0, true);
  glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer());
  return ReadBound(width, height);
}

void InstallPhaseHooks() {
  AddPhaseHook(Phase::Visibility, "render.visibility", [] { RunVisibility(); });
  AddPhaseHook(Phase::Draw, "render.draw", [] { DrawFrame(); });
}

void ReleaseTargets() {
  WaitForLastFrame();
  Release(window_target);
  Release(scene_target);
  Release(resolve_target);
}

}  // namespace engine::render
