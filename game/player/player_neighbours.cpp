// Calls the fusion and contact topics make into parts of the game that are built elsewhere: combat,
// and the campus shops and games.
#include "game/player/player.h"
#include "game/world/game_manager.h"

engine::Ref<NPC> Player::StartPlayerDamage(engine::Ref<engine::Object> /*m*/) {
  // TODO: what is missing: the damage from a hostile attack cube and its attacker.
  return {};
}

void Player::HitDensetuSword(engine::Ref<NPC> /*npc*/, engine::Ref<engine::Object> /*sword*/) {
  // TODO: what is missing: the legendary sword's hit on the yandere girl.
}

void Player::SetCarDamage(engine::Ref<NPC> /*npc*/) {
  // TODO: what is missing: the damage a flying car deals to a character.
}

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
