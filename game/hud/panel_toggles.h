// The game screen's full-screen panel toggles: the quest panel and the settings panel. While one is
// open the HUD gives way and GameManager::_isUI is set.
#pragma once

namespace GameQuest {

// Opens the quest panel when it is closed, closes it when it is open.
void OnOff();
void StartQuest();
// Closes the quest panel; the game-over routine also calls it with the panel closed.
void EndQuest();

}  // namespace GameQuest

namespace GameSetting {

// Opens or closes the game scene's settings panel.
void OnOff();

}  // namespace GameSetting
