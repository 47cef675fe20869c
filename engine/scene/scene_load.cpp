// Switching scenes. A request is read at the next frame start and parsed off the main thread while
// the old scene runs that frame; the next frame shows 0.9 for a moment, and then a frame starts with
// the switch. It never happens inside the request.
#include <algorithm>
#include <future>
#include <optional>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Shown while the file is parsed; the last tenth is the switch itself.
constexpr float kProgressRead = 0.1f;
constexpr float kProgressReady = 0.9f;
// How long 0.9 shows before the switch, in unscaled seconds: long enough for a loading screen that
// polls every 0.02 s to see it at any frame rate.
constexpr double kReadyHold = 0.05;
constexpr double kClockSlack = 1e-9;  // frame deltas summed in floating point

enum class Stage { Requested, Parsing, Ready };

struct Loader {
  std::shared_ptr<SceneLoad> load;  // the request in flight, if any
  Stage stage = Stage::Requested;
  std::future<Props> parsing;
  Props scene;
  double ready_at = 0;  // unscaled
  std::string current;
  std::vector<std::function<void(const std::string&)>> listeners;
};

Loader& L() {
  static Loader l;
  return l;
}

std::string ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }

void Fail(Loader& l) {
  l.load->failed_ = true;
  l.load.reset();
}

void StartReading(Loader& l) {
  std::string path = ScenePath(l.load->name_);
  std::optional<std::string> text = resources::ReadText(path);
  if (!text) {
    resources::ReportMissing(fmt::format("scene {}", l.load->name_));
    return Fail(l);
  }
  l.parsing =
      std::async(std::launch::async, [text = std::move(*text), path] { return Props::Parse(text, path); });
  l.load->progress_ = kProgressRead;
  l.stage = Stage::Parsing;
}

// One frame after the read, whether or not the parse is through: waiting here keeps the number of
// frames a load takes the same on every run, which scripted runs on a virtual clock rely on.
void FinishParsing(Loader& l) {
  // A broken file names its line; the old scene runs on.
  if (!Guard(fmt::format("scene {}", l.load->name_), [&] { l.scene = l.parsing.get(); })) return Fail(l);
  l.load->progress_ = kProgressReady;
  l.stage = Stage::Ready;
  l.ready_at = time::Unscaled();
}

void TellListeners(const std::string& name) {
  auto listeners = L().listeners;  // a listener may add listeners
  for (auto& fn : listeners) Guard("scene change listener", [&] { fn(name); });
}

void Switch(Loader& l) {
  // Taken out first, so a request made by the new scene's handlers starts a fresh load.
  std::shared_ptr<SceneLoad> load = std::move(l.load);
  Props scene = std::move(l.scene);
  l.scene = Props();
  DestroyAllObjects();
  l.current = load->name_;
  TellListeners(l.current);
  {
    // One batch for the whole scene: every created handler sees every object.
    BeginCreationBatch();
    Props objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i) BuildObject(objects[i], {});
    EndCreationBatch();
  }
  load->progress_ = 1;
  load->done_ = true;
  log::Trace("scene {} is running", l.current);
}

}  // namespace

std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name) {
  auto& l = L();
  if (l.load) l.load->failed_ = true;  // replaced: it never runs
  l.load = std::make_shared<SceneLoad>();
  l.load->name_ = std::move(name);
  l.stage = Stage::Requested;
  l.parsing = {};
  return l.load;
}

const std::string& CurrentSceneName() { return L().current; }

void OnSceneChange(std::function<void(const std::string& new_scene)> listener) {
  L().listeners.push_back(std::move(listener));
}

void AdvanceSceneLoad() {
  auto& l = L();
  if (!l.load) return;
  switch (l.stage) {
    case Stage::Requested:
      return StartReading(l);
    case Stage::Parsing:
      return FinishParsing(l);
    case Stage::Ready:
      return Switch(l);
  }
}

void InstallSceneHooks() { AddPhaseHook(Phase::Input, "scene load", AdvanceSceneLoad); }

void InstallSceneAndTweenHooks() {
  InstallSceneHooks();
  InstallTweenHooks();
}

}  // namespace engine
