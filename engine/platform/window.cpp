#include "engine/platform/window.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/input/input.h"

namespace engine::platform {

using input::Key;

namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
constexpr int kGlesMajor = 3;
constexpr int kGlesMinor = 0;  // Mesa hands out 3.2 when asked for less; we keep to 3.0 calls
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling GL headers in here

struct SdlKey {
  SDL_Keycode code;
  Key key;
};
// Letters and digits by the layout's meaning, so W is W on any keyboard.
constexpr SdlKey kKeys[] = {
    {SDLK_a, Key::A},
    {SDLK_b, Key::B},
    {SDLK_c, Key::C},
    {SDLK_d, Key::D},
    {SDLK_e, Key::E},
    {SDLK_f, Key::F},
    {SDLK_g, Key::G},
    {SDLK_h, Key::H},
    {SDLK_i, Key::I},
    {SDLK_j, Key::J},
    {SDLK_k, Key::K},
    {SDLK_l, Key::L},
    {SDLK_m, Key::M},
    {SDLK_n, Key::N},
    {SDLK_o, Key::O},
    {SDLK_p, Key::P},
    {SDLK_q, Key::Q},
    {SDLK_r, Key::R},
    {SDLK_s, Key::S},
    {SDLK_t, Key::T},
    {SDLK_u, Key::U},
    {SDLK_v, Key::V},
    {SDLK_w, Key::W},
    {SDLK_x, Key::X},
    {SDLK_y, Key::Y},
    {SDLK_z, Key::Z},
    {SDLK_0, Key::Num0},
    {SDLK_1, Key::Num1},
    {SDLK_2, Key::Num2},
    {SDLK_3, Key::Num3},
    {SDLK_4, Key::Num4},
    {SDLK_5, Key::Num5},
    {SDLK_6, Key::Num6},
    {SDLK_7, Key::Num7},
    {SDLK_8, Key::Num8},
    {SDLK_9, Key::Num9},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Ctrl},
    {SDLK_RCTRL, Key::Ctrl},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
};

Key KeyFromSdl(SDL_Keycode code) {
  for (const SdlKey& k : kKeys) {
    if (k.code == code) return k.key;
  }
  return Key::Unknown;
}

bool IsPaste(const SDL_Keysym& k) {
  const bool ctrl = (k.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return (ctrl && k.sym == SDLK_v) || ((k.mod & KMOD_SHIFT) && k.sym == SDLK_INSERT);
}

std::string EnvOr(const EnvLookup& env, std::string_view name) { return env(name).value_or(""); }

void SetGlAttributes(const WindowOptions& o) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlesMinor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, o.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, o.samples > 0 ? o.samples : 0);
}

WindowResult Failure(std::string message) {
  WindowResult r;
  r.error = std::move(message);
  r.exit_code = kWindowFailedExitCode;
  return r;
}

}  // namespace

std::optional<std::string> DisplayProblem(const EnvLookup& env) {
  if (EnvOr(env, "SDL_VIDEODRIVER") == kOffscreenDriver) return std::nullopt;
  if (!EnvOr(env, "DISPLAY").empty() || !EnvOr(env, "WAYLAND_DISPLAY").empty()) return std::nullopt;
  return std::string(kNoDisplayMessage);
}

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool offscreen = false;
  bool minimized = false;
  bool paused = false;  // the pause notice was sent and not yet withdrawn
  bool closing = false;
  std::vector<std::function<void(IVec2)>> resize_listeners;
  // Which engine key each physical key went down as, and how many physical keys hold each engine
  // key: both shifts map to Shift, and releasing one must not release the other.
  std::array<Key, SDL_NUM_SCANCODES> down_as{};
  std::array<int, size_t(Key::Count)> holders{};
  std::chrono::steady_clock::time_point next_frame{};

  ~Impl() {
    input::SetTextInputHandler({});
    input::SetTextInputAreaHandler({});
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The video subsystem stays up with the GL driver (see Create) until the process ends.
  }

  void Pause(bool paused_now) {
    if (paused == paused_now) return;
    paused = paused_now;
    DispatchPause(paused_now);
  }

  void ReleaseKeys() {
    down_as.fill(Key::Unknown);
    holders.fill(0);
    input::ReleaseAll();
  }

  void OnKey(const SDL_KeyboardEvent& e, bool down) {
    const SDL_Scancode sc = e.keysym.scancode;
    if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
    if (down) {
      if (IsPaste(e.keysym) && input::TextInputOn()) Paste();
      const Key key = KeyFromSdl(e.keysym.sym);
      if (key == Key::Unknown) return;
      // Repeats go on to input, which keeps them only inside a text field.
      if (e.repeat || down_as[sc] != Key::Unknown) return input::FeedKey(key, true);
      down_as[sc] = key;
      if (holders[size_t(key)]++ == 0) input::FeedKey(key, true);
      return;
    }
    const Key key = down_as[sc];
    if (key == Key::Unknown) return;  // went down before we had focus
    down_as[sc] = Key::Unknown;
    if (--holders[size_t(key)] == 0) input::FeedKey(key, false);
  }

  void Paste() {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (text) input::FeedText(text);
    SDL_free(text);
  }

  // The IME speaks window units; the engine gives drawable pixels.
  void SetImeArea(Vec2 top_left, Vec2 size) const {
    const Vec2 scale = ToDrawable(1000, 1000) / 1000.f;
    if (scale.x <= 0 || scale.y <= 0) return;
    SDL_Rect r{int(top_left.x / scale.x), int(top_left.y / scale.y), int(size.x / scale.x),
               int(size.y / scale.y)};
    SDL_SetTextInputRect(&r);
  }

  Vec2 ToDrawable(int x, int y) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    if (w <= 0 || h <= 0) return {float(x), float(y)};
    return {float(x) * float(dw) / float(w), float(y) * float(dh) / float(h)};
  }

  void OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        ReleaseKeys();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimized = true;
        ReleaseKeys();
        Pause(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (!minimized) break;
        minimized = false;
        Pause(false);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Resized();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        Close();
        break;
      default:
        break;
    }
  }

  void Resized() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const auto listeners = resize_listeners;
    for (const auto& listener : listeners) listener({dw, dh});
  }

  // The game hears the pause notice first, as a phone's app does before it is ended.
  void Close() {
    if (closing) return;
    closing = true;
    Pause(true);
    RequestQuit();
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        Close();
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(e.window);
        break;
      case SDL_KEYDOWN:
        OnKey(e.key, true);
        break;
      case SDL_KEYUP:
        OnKey(e.key, false);
        break;
      case SDL_MOUSEMOTION:
        input::FeedPointerMove(ToDrawable(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The mouse is one finger: its left button.
        if (e.button.button == SDL_BUTTON_LEFT)
          input::FeedPointer(ToDrawable(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: {
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input::FeedWheel(sign * e.wheel.preciseY);
        break;
      }
      case SDL_TEXTINPUT:
        input::FeedText(e.text.text);
        break;
      case SDL_TEXTEDITING:
        input::FeedComposition(e.edit.text);
        break;
      default:
        break;
    }
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

WindowResult Window::Create(const WindowOptions& options) {
  const EnvLookup env = ProcessEnvironment();
  const bool offscreen = options.offscreen || EnvOr(env, "SDL_VIDEODRIVER") == kOffscreenDriver;
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
  } else if (auto problem = DisplayProblem(env)) {
    return Failure(*problem);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Failure(std::string("cannot open a window: ") + SDL_GetError());
  auto impl = std::make_unique<Impl>();
  impl->offscreen = offscreen;
  // DISPLAY may name a server that is not there; SDL then falls back to drawing into nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == kOffscreenDriver && !offscreen) return Failure(kNoDisplayMessage);

  // Loaded once for the process: SDL would otherwise unload the GL driver with the last window,
  // and the driver's own allocations would then read as leaks to the sanitizers.
  static const bool gl_loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!gl_loaded) return Failure(std::string("cannot load OpenGL ES: ") + SDL_GetError());
  SetGlAttributes(options);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
  if (!impl->window) return Failure(std::string("cannot open a window: ") + SDL_GetError());
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) return Failure(std::string("cannot make an OpenGL ES 3.0 context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // Vsync where the display has it; PaceFrame caps the rest (Xvfb has none).
  SDL_GL_SetSwapInterval(1);

  // SDL starts with text input on; the engine turns it on only while a text field has focus.
  input::SetTextInputHandler([](bool on) {
    if (on) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  });
  Impl* raw = impl.get();
  input::SetTextInputAreaHandler([raw](Vec2 top_left, Vec2 size) { raw->SetImeArea(top_left, size); });
  log::Trace("window {}x{} on {}", options.width, options.height, driver);
  WindowResult r;
  r.window.reset(new Window(std::move(impl)));
  log::Trace("renderer {}", r.window->Renderer());
  return r;
}

void Window::SetIcon(int width, int height, const uint8_t* rgba) {
  // SDL copies the picture, so the surface only borrows the pixels for this call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::Warn("window icon not set: {}", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(impl_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->Handle(e);
}

void Window::Swap() {
  if (impl_->minimized) return;
  SDL_GL_SwapWindow(impl_->window);
}

IVec2 Window::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

IVec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

bool Window::Minimized() const { return impl_->minimized; }

bool Window::Focused() const { return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool Window::Offscreen() const { return impl_->offscreen; }

void Window::OnResize(std::function<void(IVec2)> listener) {
  impl_->resize_listeners.push_back(std::move(listener));
}

void Window::PaceFrame(int fps) {
  if (fps <= 0) return;
  using clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const auto now = clock::now();
  impl_->next_frame += period;
  if (impl_->next_frame < now - period || impl_->next_frame > now + period) {
    impl_->next_frame = now;  // far behind (a stall) or the first frame: start a new beat
    return;
  }
  std::this_thread::sleep_until(impl_->next_frame);
}

std::string Window::Renderer() const {
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool Window::SoftwareRenderer() const {
  const std::string name = Renderer();
  for (std::string_view soft : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
    if (name.find(soft) != std::string::npos) return true;
  }
  return false;
}

// ---- The main window

namespace {

std::unique_ptr<Window>& Main() {
  static std::unique_ptr<Window> window;
  return window;
}

}  // namespace

MainWindowResult CreateMainWindow(const WindowOptions& options) {
  WindowResult created = Window::Create(options);
  if (!created) return {nullptr, created.error, created.exit_code};
  Main() = std::move(created.window);
  // One hook serves every main window this process makes, so a second window pumps once a frame. An
  // offscreen window has no events: whoever drives it feeds the input, which a pump would clear.
  static bool hooked = false;
  if (!hooked && !options.offscreen) {
    hooked = true;
    AddPhaseHook(Phase::Input, "window events", [] {
      input::BeginFrame();
      if (Window* w = MainWindow()) w->PumpEvents();
    });
  }
  return {Main().get(), "", 0};
}

Window* MainWindow() { return Main().get(); }

void DestroyMainWindow() { Main().reset(); }

}  // namespace engine::platform
