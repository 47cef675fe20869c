// Calls the fusion and contact topics make into parts of the game that are built elsewhere: riding
// and combat.
#include "game/player/player.h"

void Player::RideFusion(const FusionPartner& /*f*/) {
  // TODO: what is missing: the ride path (vehicles and animals: seats, cameras, sounds, labels).
}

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
