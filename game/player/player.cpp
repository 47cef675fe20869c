#include "game/player/player.h"

void Player::Warp(engine::Vec3 pos) {
  // TODO: what is missing: the character controller, which must be off while the root moves.
  if (_t) _t->set_position(pos);
}

void Player::GetAndThrow(bool /*isThrow*/) {
  // TODO: what is missing: fusion, carrying, riding and throwing.
}
