#include "game/world/game_manager.h"

namespace GameManager {

void Component::PreInit() {
  // TODO: what is missing: the game scene's set-up (camera, heads-up handles, catalogue, texts,
  // motion tables, characters, the player, the game buttons, culling distances).
}

void Component::Init() {
  // TODO: what is missing: population, props, touch triggers, music, world timers, temporary-save restore.
}

void Component::AddTapiokaDrink() {
  // TODO: what is missing: the tapioca cup template in the player's hand.
}

void UpdateCoinTxt() {
  // TODO: what is missing: the game screen's coin text.
}

void HideAllUI(bool /*isHideSetting*/) {
  // TODO: what is missing: the game screen's heads-up canvases.
}

void ShowAllUI(bool /*isShowSetting*/) {
  // TODO: what is missing: the game screen's heads-up canvases.
}

void HideGameUIBtn(std::string_view /*showBtnName*/) {
  // TODO: what is missing: the game-screen buttons by key.
}

void ShowGameUIBtn() {
  // TODO: what is missing: the game-screen buttons by key.
}

}  // namespace GameManager
