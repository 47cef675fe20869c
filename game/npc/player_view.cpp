#include "game/npc/player_view.h"

#include "game/npc/npc.h"
#include "game/player/player.h"

namespace PlayerView {

engine::Vec3 Position() { return Player::_t ? Player::_t->local_position() : engine::Vec3(0); }
bool Exists() { return static_cast<bool>(Player::_t); }

bool Holds(engine::Ref<engine::Object> m) {
  // TODO: what is missing: the thrown object (Player _throwItem) is not declared by the player yet.
  return m && Player::_getItem == m;
}

bool Rides(engine::Ref<engine::Object> m) {
  // TODO: what is missing: the ride map and ride list of the player; only the ridden character is known.
  return m && Player::_rideNPC && Player::_rideNPC->_m == m;
}

bool InCar() { return Player::_this && Player::_this->_isCar; }

bool CallsFollowers() {
  // TODO: what is missing: Player _isFollowMe is not declared by the player yet.
  return false;
}

bool Moves() {
  // TODO: what is missing: Player _isMove is not declared by the player yet.
  return false;
}

}  // namespace PlayerView
