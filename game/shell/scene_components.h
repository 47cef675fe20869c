// Small scene components: a scene that forwards to the home scene, a loading bar for the scene
// "Load1", and the 60-frame rate.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/scene/scene.h"

namespace engine::ui {
class Slider;
}

class MainScene : public engine::Component {
 public:
  std::string type_name() const override { return "MainScene"; }
  void Load(const engine::Props&) {}
  void OnCreated() override;
};

// "loadUI" and "slider" name the panel and the progress slider by path.
class Loading : public engine::Component {
 public:
  std::string type_name() const override { return "Loading"; }
  void Load(const engine::Props& p);
  void OnStart() override;
  // Shows the panel and loads "Load1", the slider following the load.
  void NextScene();

  std::shared_ptr<const engine::SceneLoad> async;
  engine::Ref<engine::Object> loadUI;
  engine::Ref<engine::ui::Slider> slider;

 private:
  std::string loadUIPath_, sliderPath_;
};

class SetFPS : public engine::Component {
 public:
  static constexpr int kFrameRate = 60;
  std::string type_name() const override { return "SetFPS"; }
  void Load(const engine::Props&) {}
  void OnStart() override;
};
