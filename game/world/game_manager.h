// The game scene's manager: one component per game scene on "GameRoot", reached through _this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class NPC;
class NPCHuman;

namespace GameManager {

class Component;

// The running game scene's manager; null in the home scene and once Main::LoadEdit has run.
inline engine::Ref<Component> _this;
// A full-screen panel is open.
inline bool _isUI = false;
// The yandere chase: the music plays "BGM_boss" whatever is asked.
inline bool _isYandereMode = false;
inline engine::Ref<engine::Object> _CameraPivot;
inline engine::Ref<engine::Object> _Warp;
inline engine::Ref<engine::Object> _GameBtn;
// Every live character, in roster order.
inline std::vector<engine::Ref<NPC>> _allNPCList;
// The game screen's canvases that the screen fit adjusts.
inline engine::Ref<engine::Object> _UI, _UI_Param, _MiniBtns, _GameOver, _GameOverLoading;

class Component : public engine::Component {
 public:
  std::string type_name() const override { return "GameManager"; }

  // First start-up phase, right after Main adds the component.
  void PreInit();
  // Second phase, from the opening panel's OK: play begins.
  void Init();
  // The tapioca cup in the player's hand.
  void AddTapiokaDrink();

  bool _isNoChara = false, _isOnlyAnimal = false, _isOnlyHuman = false;
  engine::Ref<NPCHuman> _yandereNPC, _ochimusyaNPC, _beastMasterNPC;
};

// Writes the stored coins into the game screen's coin text.
void UpdateCoinTxt();
// The game screen's controls while a full-screen panel is open, and back.
void HideAllUI(bool isHideSetting);
void ShowAllUI(bool isShowSetting);
// Hides every game-screen button but the one of that key, which closes the panel.
void HideGameUIBtn(std::string_view showBtnName);
void ShowGameUIBtn();

}  // namespace GameManager
