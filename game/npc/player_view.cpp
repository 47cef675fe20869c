/*
 * Answers the characters' questions about the player from the shared Player state. Where the
 * player's root or instance is needed, its absence gives the zero vector or false.
 */
#include "game/npc/player_view.h"

#include <algorithm>

#include "game/npc/npc.h"
#include "game/player/player.h"

namespace PlayerView {

engine::Vec3 Position() { return Player::_t ? Player::_t->local_position() : engine::Vec3(0); }
bool Exists() { return static_cast<bool>(Player::_t); }

// Without the test of m, a null model would match an empty hand.
bool Holds(engine::Ref<engine::Object> m) { return m && (Player::_getItem == m || Player::_throwItem == m); }

bool Rides(engine::Ref<engine::Object> m) {
  if (!m) return false;
  if (Player::_rideNPC && Player::_rideNPC->_m == m) return true;
  if (!Player::_this) return false;
  const Player& p = *Player::_this;
  // The map is searched by object id, the list by reference; being in either is enough.
  return p._rideNPCMap.count(m.id()) > 0 ||
         std::find(p._rideList.begin(), p._rideList.end(), m) != p._rideList.end();
}

bool InCar() { return Player::_this && Player::_this->_isCar; }

bool InCardboardBox() { return Player::_this && Player::_this->_isCardboardBox; }

bool CallsFollowers() { return Player::_isFollowMe; }

bool Moves() { return Player::_isMove; }

}  // namespace PlayerView
