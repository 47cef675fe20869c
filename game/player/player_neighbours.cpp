// Calls the fusion and contact topics make into parts of the game that are built elsewhere: riding.
#include "game/player/player.h"

void Player::RideFusion(const FusionPartner& /*f*/) {
  // TODO: what is missing: the ride path (vehicles and animals: seats, cameras, sounds, labels).
}
