// The entry of every scene: Main's scene start sets up the home scene "Start" and the game scene
// "Game", and Main switches between them. Its state is static so that it survives scene changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/scene/scene.h"
#include "game/shell/predata.h"

namespace engine::ui {
class Text;
}
namespace GameManager {
class Component;
}

namespace Main {

class Component;

// While the first scene runs: the save summary's reply then leaves the home texts alone.
inline bool _isSplash = false;
// The template and clip copy has run in this process.
inline bool _isInit = false;
inline engine::Ref<Component> _Main;
inline engine::Ref<engine::Object> _EditRoot;
inline engine::Ref<engine::Object> _GameRoot;
inline bool _isGame = false;
// Scene starts in this process.
inline int _nowGameCount = 0;
inline bool _isFromSplash = false;
inline engine::Ref<engine::Object> _devConsole;
inline std::vector<AnimalBoxCollider> _animalCollliders;

// Names of the scenes and their roots.
inline constexpr std::string_view kHomeScene = "Start";
inline constexpr std::string_view kGameScene = "Game";
inline constexpr std::string_view kDevConsoleName = "DevConsole";

class Component : public engine::Component {
 public:
  std::string type_name() const override { return "Main"; }
  void Load(const engine::Props&) {}
  // The scene start: the first frame of the scene.
  void OnStart() override;

  // Home to game, behind a loading percentage written into txt after msg.
  void LoadGame(engine::Ref<engine::ui::Text> txt, std::string msg);
  // Game to home.
  void LoadEdit();

 private:
  void StartHomeScene();
  void StartGameScene();
  void OnOpeningOk();
  engine::Ref<GameManager::Component> gameManager_;
};

std::optional<AnimalBoxCollider> GetAnimalBoxCollider(std::string_view name);

// The loading percentage: the step added on each 0.02 s tick, capped at 99.9 and pulled up to the
// scene load's own progress; null when no load is running yet.
float NextLoadPercent(float percent, const engine::SceneLoad* load);
// The loading text: msg, then the percentage with one decimal, then the update notes from the second
// school day on (none before).
std::string LoadingText(std::string_view msg, float percent, std::optional<std::string_view> updates);

}  // namespace Main
