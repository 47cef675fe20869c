// The renderer's life and settings. The desktop window's GLES 3.0 context comes from the platform
// (which makes it current, then calls Init with offscreen false); tests and headless screenshots ask
// for an offscreen context of our own instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

// Registers the render component types and the .glb template source; harmless twice. Culling and
// visibility need no context, so a GPU-less run calls only this and InstallPhaseHooks.
void RegisterRenderTypes();
// Hooks the visibility phase (always) and the draw phase (draws when a context exists).
void InstallPhaseHooks();

// Starts drawing at a window size. offscreen: makes a surfaceless context of our own and draws into
// a framebuffer of that size. Returns false (with one log line) when no context can be had.
bool Init(int width, int height, bool offscreen);
void Resize(int width, int height);
void Shutdown();
bool HasContext();
// A software rasteriser: no multisampling, the cheap settings.
bool IsSoftwareRenderer();

// Quality 1, 2 or 3 draws the 3D view at 1/2, 4/5 or full window resolution (whole pixels, cut
// down), enlarged without smoothing; the UI stays sharp.
void SetQuality(int quality);
int Quality();
// Samples per pixel of the 3D view on a real GPU; ignored (none) on a software renderer.
void SetMultisampling(int samples);
int Multisampling();
void SetSky(bool on);
// Towards the sun (normalised on use); moving it redraws the cached shadow map.
void SetLightDirection(Vec3 towards_light);
// The scene's ambient light: 1 is daylight; lower darkens every lit surface (the sky keeps its colour).
void SetAmbientLight(float intensity);
float AmbientLight();
void SetOutlines(bool on);
void SetShadowMap(bool on);
// Scenery changed in a way the renderer cannot see (a mesh edited in place): re-batch, redraw shadows.
void InvalidateScenery();

// A minimised game draws nothing: the draw phase skips while this is off.
void SetDrawing(bool on);
// Whether this frame's draw phase will draw: a window that is not minimised.
bool WillDraw();
// Called at the end of each draw phase, to show the frame (the platform swaps its window there).
void SetPresent(std::function<void()> present);
// Draws one frame now: the draw phase's work, usable from tests.
void DrawFrame();
// Waits until the GPU has done everything asked of it (for timing frames honestly).
void Finish();

// Writes the last frame (3D view and UI) as a PNG. Offscreen it is read at once; in a window the
// next draw phase writes it before showing the frame. False when it cannot be written.
bool Capture(std::string_view png_path);
// The last frame as straight RGBA8, rows top to bottom.
std::vector<uint8_t> ReadPixels(int& width, int& height);

struct FrameStats {
  int draw_calls = 0;
  int64_t triangles = 0;
  int64_t scenery_triangles = 0;  // of those, the scenery batches' (the shadow map's not counted)
  int visible_renderers = 0;
  int culled_renderers = 0;
  int batches = 0;
  bool shadow_map_drawn = false;
};
const FrameStats& LastFrameStats();

}  // namespace engine::render
