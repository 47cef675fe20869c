#include "engine/app/app.h"

#include "engine/app/sandbox.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/net/http_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/render/glb_model.h"
#include "engine/store/settings.h"
#include "engine/store/store.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/fresh_work.h"
#include "engine/ui/ui_system.h"

namespace engine::app {
namespace fs = std::filesystem;
namespace {

// New pictures and texts a frame may take on top of its own work (see fresh_work.h): with a home
// screen frame of about 4 ms, a list that opens keeps to the 60 frames a second.
constexpr double kFreshUiWorkMsPerFrame = 6;

struct Running {
  Options options;
  std::optional<platform::InstanceLock> lock;
  platform::Window* window = nullptr;
};

// SIGINT and SIGTERM end the game like closing its window: the loop sees the flag between frames.
std::atomic<bool> g_signalled{false};
void OnSignal(int) { g_signalled = true; }

Running& R() {
  static Running r;
  return r;
}

// Content is baked beside the programs: build/bin/zelmorix reads build/content, and an installed
// PREFIX/bin/zelmorix reads PREFIX/share/zelmorix/content, whatever folder it is started from.
fs::path DefaultContentDir() {
  if (const char* env = std::getenv("ZELMORIX_CONTENT")) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "content";
  fs::path prefix = exe.parent_path().parent_path();
  if (fs::is_directory(prefix / "content", ec)) return prefix / "content";
  return prefix / "share" / "zelmorix" / "content";
}

fs::path TemporaryDataDir() {
  char pattern[] = "/tmp/zelmorix-play-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? fs::path(made) : fs::temp_directory_path() / "zelmorix-play";
}

StartResult Fail(int code, std::string message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return {false, code, std::move(message)};
}

StartResult PrepareDataDir(Running& r) {
  fs::path dir = r.options.data_dir;
  // The developer tools play from a fresh game each run, and never on the player's own save.
  if (dir.empty()) dir = r.options.program == Program::Game ? platform::DataDir() : TemporaryDataDir();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return Fail(1, "cannot make the data folder " + dir.string() + ": " + ec.message());
  platform::SetDataDir(dir);
  std::string error;
  r.lock = platform::InstanceLock::Acquire(dir, &error);
  if (!r.lock) return Fail(1, error);
  return {true};
}

// Baked models carry their colliders as node extras; the renderer reads the models, physics the boxes.
void ReadBakedColliders(Object& node, const Props& extras) {
  Props collider = extras["collider"];
  if (collider.valid() && collider.String("type", "box") == "box") node.Add<BoxCollider>()->Load(collider);
}

// After the frame that changed scenes, when the old scene's objects and the new scenery's merging
// have been freed, the pages they leave go back to the system.
void InstallMemoryReturn() {
  static bool scene_changed = false;
  OnSceneChange([](const std::string&) { scene_changed = true; });
  AddPhaseHook(Phase::StoreCommit, "return free memory", [] {
    if (std::exchange(scene_changed, false)) platform::ReturnFreeMemory();
  });
}

void InstallEngineHooks() {
  // The order of hooks within a phase is the order of installation.
  InstallSceneAndTweenHooks();
  platform::InstallServiceHooks();
  InstallAnimation();
  physics::Install();
  render::AddNodeExtrasHook(ReadBakedColliders);
  RegisterSandbox();
  ui::InstallUi();
  // Culling runs with or without a window: characters wake on its events.
  render::RegisterRenderTypes();
  render::InstallPhaseHooks();
  audio::InstallAudioHooks();
  audio::RegisterComponentTypes();
  net::InstallNetHooks();
  InstallStoreHooks();
  InstallMemoryReturn();
}

// A broken settings file is told once (line and key) and the defaults serve; the game goes on.
void LoadSettings(const Options& options) {
  const Settings& s =
      settings::Load(options.settings_file.empty() ? settings::DefaultPath() : options.settings_file);
  if (auto profile = platform::ProfileFromName(s.String("platform"))) platform::SetProfile(*profile);
}

StartResult OpenStore() {
  Store& store = store::Open(platform::DataDir() / "save.db");
  if (store.open_result() == Store::OpenResult::InUse) return Fail(1, platform::kSecondCopyMessage);
  return {true};
}

}  // namespace

const Options& Current() { return R().options; }

StartResult Start(const Options& options, const GameHooks& game) {
  platform::KeepBigBlocksOutOfTheHeap();
  Running& r = R();
  r.options = options;
  log::SetVerbose(options.verbose);
  resources::SetRoot(options.content_dir.empty() ? DefaultContentDir() : options.content_dir);
  if (options.seed) random::Seed(*options.seed);

  if (auto prepared = PrepareDataDir(r); !prepared.ok) return prepared;
  LoadSettings(options);
  if (auto opened = OpenStore(); !opened.ok) return opened;

  if (options.program != Program::Play) {
    platform::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.offscreen = options.program == Program::Bench;
    auto made = platform::CreateMainWindow(wo);
    if (!made) return Fail(made.exit_code ? made.exit_code : 1, made.error);
    r.window = made.window;
    if (!game.window_icon.empty() && !r.window->Offscreen())
      if (auto icon = render::ReadPng(game.window_icon))
        r.window->SetIcon(icon->width, icon->height, icon->rgba.data());
    platform::IVec2 drawable = r.window->DrawableSize();
    if (!render::Init(drawable.x, drawable.y, false)) return Fail(1, "no GLES 3.0 context to draw with");
    r.window->OnResize([](platform::IVec2 d) { render::Resize(d.x, d.y); });
  } else {
    // No window, but the UI lays out for the run's size from the first frame, as a window would.
    render::Resize(options.width, options.height);
  }

  // The scripted player listens through the loopback device, so it can tell which clips played.
  audio::Init(options.program == Program::Game ? audio::Output::Speakers : audio::Output::Loopback);
  InstallEngineHooks();
  // The allowance is measured on the real clock, so the scripted player, whose runs must repeat
  // frame for frame whatever the machine is doing, takes every picture and text in its frame.
  if (options.program != Program::Play) ui::SetFreshWorkAllowance(kFreshUiWorkMsPerFrame);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (game.register_types) game.register_types();
  LoadSceneAsync(options.scene.empty() ? game.first_scene : options.scene);
  time::SetTargetFrameRate(options.fps);
  return {true};
}

// F12 keeps a picture of the frame in the data folder, for bug reports and for checking by eye.
void CaptureOnRequest() {
  if (!input::Pressed(input::Key::F12)) return;
  static int taken = 0;
  fs::path file = platform::DataDir() / fmt::format("screenshot-{}.png", ++taken);
  if (render::Capture(file.string())) log::Info("picture written to {}", file.string());
}

bool Tick() {
  if (g_signalled.exchange(false)) {
    DispatchPause(true);
    RequestQuit();
  }
  if (auto* w = R().window) render::SetDrawing(!w->Minimized());
  RunFrame();
  CaptureOnRequest();
  if (auto* w = R().window) {
    w->Swap();
    w->PaceFrame(time::TargetFrameRate());
  }
  return !QuitRequested();
}

int Run() {
  while (Tick()) {
  }
  Stop();
  return 0;
}

void Stop() {
  store::Close();
  audio::Shutdown();  // the sound library complains at exit of a device left open
  render::Shutdown();
  platform::DestroyMainWindow();
  R().window = nullptr;
  R().lock.reset();
}

}  // namespace engine::app
