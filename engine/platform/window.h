// The desktop window: an OpenGL ES 3.0 context, its events turned into engine input, the pause
// notice on minimising and closing, and a frame cap (Xvfb has no vsync).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/device.h"

namespace engine::platform {

inline constexpr const char* kNoDisplayMessage = "no display: set DISPLAY or run under Xvfb";
inline constexpr int kWindowFailedExitCode = 1;

struct WindowOptions {
  std::string title = "Zelmorix";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  // Draws without a display (benchmark, pictures); nothing is shown and no input arrives.
  bool offscreen = false;
  int samples = 0;  // multisampling of the window's own buffer
};

// kNoDisplayMessage when there is nothing to show a window on: no DISPLAY, no WAYLAND_DISPLAY, and
// SDL_VIDEODRIVER not set to "offscreen". SDL would otherwise fall back to drawing into nothing.
std::optional<std::string> DisplayProblem(const EnvLookup& env);

class Window;

struct WindowResult {
  std::unique_ptr<Window> window;
  std::string error;  // the one message to print when there is no window
  int exit_code = 0;  // what the program exits with then
  explicit operator bool() const { return window != nullptr; }
};

using IVec2 = glm::ivec2;

class Window {
 public:
  static WindowResult Create(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Turns the queued events into engine input, resizes, pause notices and the quit request.
  void PumpEvents();
  void Swap();                 // nothing while minimised
  IVec2 Size() const;          // window units, as the desktop counts them
  IVec2 DrawableSize() const;  // pixels of the drawing buffer; the pointer is reported in these
  bool Minimized() const;      // a minimised game draws nothing
  bool Focused() const;
  bool Offscreen() const;
  // Listeners add up; each hears the new drawable size.
  void OnResize(std::function<void(IVec2 drawable)> listener);
  // Sleeps until the next frame of a steady fps; a late frame resets the beat instead of racing.
  void PaceFrame(int fps);
  // The picture the desktop shows for the window (title bar, task switcher): straight RGBA8.
  void SetIcon(int width, int height, const uint8_t* rgba);
  std::string Renderer() const;   // the GL renderer's name
  bool SoftwareRenderer() const;  // no multisampling on these

  struct Impl;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Creates the window, makes it the main one and pumps its events in the input phase (after
// starting a new input frame). The result's window pointer stays owned here.
struct MainWindowResult {
  Window* window = nullptr;
  std::string error;
  int exit_code = 0;
  explicit operator bool() const { return window != nullptr; }
};
MainWindowResult CreateMainWindow(const WindowOptions& options = {});
Window* MainWindow();  // null before CreateMainWindow and after DestroyMainWindow
void DestroyMainWindow();

}  // namespace engine::platform
