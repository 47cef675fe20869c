// Scenes and templates are JSON content. Loading a scene is asynchronous: the old scene runs at least
// one more frame while the new one is read (progress reaches 0.9), then every object is destroyed,
// the new objects are made, all "created" handlers run, then all "start" handlers, then frames.
//
//   { "name": "Game", "objects": [ { "name": "GameRoot", "active": true, "layer": 0, "tag": "",
//       "position": [0,0,0], "euler": [0,0,0], "scale": [1,1,1],
//       "components": [ { "type": "BoxCollider", "size": [1,1,1] } ],
//       "children": [ ... ] },
//     { "template": "Prefab/Desk", "name": "Desk 3", "position": [2,0,1], "children": [ ... ] } ] }
//
// A node with "template" is a copy of that template; its other fields override the copy's, and its
// components and children are added to it. A template file holds one such node.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/props.h"

namespace engine {

// ---- Component types by name, so content can name them. Each engine and game folder registers
// its own at start-up; a component reads its settings from its JSON node.
using ComponentFactory = std::function<void(Object& target, const Props& settings)>;
void RegisterComponentType(std::string type, ComponentFactory factory);
template <class T>
void RegisterComponentType(std::string type) {
  RegisterComponentType(std::move(type), [](Object& o, const Props& p) { o.Add<T>()->Load(p); });
}
bool HasComponentType(std::string_view type);

// ---- Templates: assets that outlive scenes. A template is a JSON object tree or a baked model.
class Template : public Entity {
 public:
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  // Builds a copy under parent (a root when null), shown or not as the template says.
  // The copy's name contains the template's ("Desk(Clone)").
  virtual Ref<Object> Instantiate(Ref<Object> parent = {}) const = 0;

 protected:
  Template(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

 private:
  std::string path_;
  std::string name_;
};

// Other folders teach the loader new kinds of template source (a baked .glb model, say).
using TemplateSource =
    std::function<std::unique_ptr<Template>(const std::string& resource_path, const std::string& name)>;
void RegisterTemplateSource(std::string extension, TemplateSource source);

// Finds "Prefab/Desk" as Prefab/Desk.json or Prefab/Desk.glb, ignoring case. Cached for the process.
// A missing template gives null, one log line and a missing-content report.
Ref<Template> LoadTemplate(std::string_view path);
// Templates read so far; they stay for the whole process.
size_t LoadedTemplateCount();
Ref<Object> Instantiate(std::string_view template_path, Ref<Object> parent = {});
// A copy of a live object tree, "Name(Clone)". Components built from content are copied from their
// settings; components added by code are not. A root copy keeps the original's world pose.
Ref<Object> Clone(Ref<Object> original, Ref<Object> parent = {});
// Builds objects from a JSON node; used by scenes, JSON templates and panels. The created handlers
// of everything built run once the whole tree exists. A bad field or component is logged with its
// file and key and counted; the rest of the tree is still built.
Ref<Object> BuildObject(const Props& node, Ref<Object> parent);

// ---- Scene loading
class SceneLoad {
 public:
  float progress() const { return progress_; }  // 0..0.9 while reading, 1 when the scene runs
  bool done() const { return done_; }
  // The scene file is missing or broken; the old scene runs on.
  bool failed() const { return failed_; }
  const std::string& name() const { return name_; }

  // Internal to the loader.
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

// Starts loading content/scenes/<name>.json; the switch happens at a frame start, never inside the
// call. A second request while one is running replaces it (the replaced one reports failed).
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name);
const std::string& CurrentSceneName();
// Listeners hear every switch (after the old objects are gone, before the new ones are made).
void OnSceneChange(std::function<void(const std::string& new_scene)> listener);
// Called by the frame loop at the start of each frame.
void AdvanceSceneLoad();
// Registers AdvanceSceneLoad as a Phase::Input hook; register it before the other input hooks so
// the switch happens at the very start of a frame.
void InstallSceneHooks();
// The scene hook, then the timer and tween hooks (engine/tween/tween.h). Call once at start-up,
// and again after ClearPhaseHooks.
void InstallSceneAndTweenHooks();

// ---- Routines that resume on later frames (a scene load's percentage, a wait for one frame).
// The step function returns the seconds (unscaled) to wait before it runs again, 0 for the next
// frame, or a negative number when it is done. Its first step runs inside StartRoutine; the later
// ones run with the timers. It dies with its owner.
void StartRoutine(Ref<Object> owner, std::function<float()> step);

}  // namespace engine
