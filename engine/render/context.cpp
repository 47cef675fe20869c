// The GL context: the platform's window context, or a surfaceless one of our own for tests and
// headless screenshots. Also the renderer's settings and window size.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw.h"

namespace engine::render {

namespace {

// One shared state for the whole renderer. has is true only between a successful Init and the next
// Shutdown. The display, context and surface are filled only for an offscreen context.
struct ContextState {
  bool has = false;
  bool offscreen = false;
  bool software = false;
  // Goes up in Init and again in Shutdown: 1 after the first Init, 2 once shut down, 3 after the
  // next Init. A GL object stamped with it, such as a Target in frame.cpp, is thus known to belong
  // to the live context or to a dead one.
  uint32_t generation = 0;
  int width = 1280, height = 720;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
};
ContextState state;

// Returns a display that is already initialized, or EGL_NO_DISPLAY. Getting a handle is not
// enough: if eglInitialize fails on the surfaceless one, the default display gets its turn.
EGLDisplay OpenDisplay() {
  // Surfaceless first: it needs no window system at all.
  auto get_platform_display =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (get_platform_display) {
    EGLDisplay d = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

// On failure the handles made so far stay in state, and Init calls DropOffscreenContext to free
// them.
bool MakeOffscreenContext() {
  state.display = OpenDisplay();
  if (state.display == EGL_NO_DISPLAY) {
    log::Error("renderer: no EGL display for offscreen drawing");
    return false;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint config_attribs[] = {EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES3_BIT,
                                   EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // With no matching config, count stays 0 and config null. The context is then created without a
  // config, and the pbuffer fallback, which needs one, is not tried.
  eglChooseConfig(state.display, config_attribs, &config, 1, &count);
  // We keep to GLES 3.0 even where 3.2 is offered: that is what the game may rely on.
  const EGLint context_attribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  state.context =
      eglCreateContext(state.display, count ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, context_attribs);
  if (state.context == EGL_NO_CONTEXT) {
    log::Error("renderer: cannot create a GLES 3.0 context (EGL error {:#x})", eglGetError());
    return false;
  }
  // We draw into framebuffers of our own; a 1x1 pbuffer only where surfaceless is not offered.
  if (!eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, state.context) && count) {
    const EGLint pbuffer_attribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    state.surface = eglCreatePbufferSurface(state.display, config, pbuffer_attribs);
    eglMakeCurrent(state.display, state.surface, state.surface, state.context);
  }
  // One check covers both ways of making the context current, with and without the pbuffer.
  if (eglGetCurrentContext() != state.context) {
    log::Error("renderer: cannot make the offscreen context current");
    return false;
  }
  return true;
}

// Also works on a half-made context, as each handle is tested first. Unbinding comes first because
// EGL puts off destroying a context or surface while it is current.
void DropOffscreenContext() {
  if (state.display == EGL_NO_DISPLAY) return;
  eglMakeCurrent(state.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (state.surface != EGL_NO_SURFACE) eglDestroySurface(state.display, state.surface);
  if (state.context != EGL_NO_CONTEXT) eglDestroyContext(state.display, state.context);
  state.surface = EGL_NO_SURFACE;
  state.context = EGL_NO_CONTEXT;
}

bool IsSoftwareName(const std::string& renderer) {
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace

// Made on first use and kept across Shutdown, so quality, light and the rest carry over to the
// next context.
RenderSettings& Settings() {
  static RenderSettings s;
  return s;
}

// Without offscreen, the platform's context must already be current on this thread, since nothing
// here makes it so.
bool Init(int width, int height, bool offscreen) {
  // Must come before offscreen is overwritten: Shutdown reads the old value to know whether the
  // context is ours to destroy.
  if (state.has) Shutdown();
  state.offscreen = offscreen;
  if (offscreen && !MakeOffscreenContext()) {
    DropOffscreenContext();
    return false;
  }
  const GLubyte* version = glGetString(GL_VERSION);
  if (!version) {
    log::Error("renderer: no current GL context");
    return false;
  }
  std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  state.software = IsSoftwareName(renderer);
  state.has = true;
  state.generation++;
  SetWindowSize(width, height);
  Settings().scenery_dirty = true;
  // Every mesh of ours winds (b-a) x (c-a) outwards, which on screen in a left-handed space is clockwise.
  glFrontFace(GL_CW);
  log::Info("renderer: {} ({}){}", renderer, reinterpret_cast<const char*>(version),
            state.software ? ", software: no multisampling" : "");
  return true;
}

// The releases run while has is true and the generation is unchanged, because the Release of
// frame.cpp deletes GL names only under those conditions. Moving either change above them would
// leave the targets undeleted. A platform context is left for its owner to destroy.
void Shutdown() {
  if (!state.has) return;
  KeepTexturesForNextContext();
  KeepMeshesForNextContext();
  ReleaseScene();
  ReleaseTargets();
  ReleaseImagePool();
  ReleaseUi();
  ReleasePrograms();
  state.has = false;
  if (state.offscreen) DropOffscreenContext();
  // Names of the old context must never be used or deleted again.
  state.generation++;
}

void Resize(int width, int height) { SetWindowSize(width, height); }

bool HasContext() { return state.has; }
bool ContextCurrent() { return state.has; }
uint32_t ContextGeneration() { return state.generation; }
bool Offscreen() { return state.offscreen; }
bool IsSoftwareRenderer() { return state.software; }

// At least 1x1, so a minimised window of 0x0 still gives a valid aspect ratio and target size.
// Only the numbers change here; DrawFrame refits its targets on the next frame.
void SetWindowSize(int width, int height) {
  state.width = std::max(1, width);
  state.height = std::max(1, height);
}

Vec2 WindowPixels() { return {float(state.width), float(state.height)}; }

// The range matters: DrawFrame indexes a table of three scales with quality - 1. A request for 5
// is stored as 3.
void SetQuality(int quality) { Settings().quality = std::clamp(quality, 1, 3); }
int Quality() { return Settings().quality; }
void SetMultisampling(int samples) { Settings().samples = std::clamp(samples, 0, 8); }
// The stored sample count survives on a software renderer and is only reported as 0, so it applies
// again under a GPU context.
int Multisampling() { return state.software ? 0 : Settings().samples; }
void SetSky(bool on) { Settings().sky = on; }
void SetLightDirection(Vec3 towards_light) {
  Settings().light = towards_light;
  Settings().scenery_dirty = true;
}
void SetAmbientLight(float intensity) { Settings().ambient = std::max(0.0f, intensity); }
float AmbientLight() { return Settings().ambient; }
void SetOutlines(bool on) { Settings().outlines = on; }
void SetShadowMap(bool on) {
  Settings().shadow_map = on;
  Settings().scenery_dirty = true;
}
void InvalidateScenery() { Settings().scenery_dirty = true; }

}  // namespace engine::render
