// Calls the fusion and contact topics make into parts of the game that are built elsewhere: the campus
// shops and games.
#include "game/player/player.h"
#include "game/world/game_manager.h"

namespace GameManager {

void StartConbiniATM(engine::Ref<engine::Object> /*atm_m*/) {
  // TODO: what is missing: the convenience-store ATM.
}
void StartTapiokaStore() {
  // TODO: what is missing: the tapioca seller's offer.
}
void EndTapiokaStore() {
  // TODO: what is missing: the tapioca seller's offer ending.
}
void InitPostBox() {
  // TODO: what is missing: the post box's message button.
}
void ShowZyanken() {
  // TODO: what is missing: the rock-paper-scissors box.
}

}  // namespace GameManager
