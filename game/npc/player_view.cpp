#include "game/npc/player_view.h"

#include <map>

#include "game/npc/npc.h"
#include "game/player/player.h"

namespace PlayerView {

namespace {

// The touch actions of this game scene's player: a new player starts with none.
std::map<std::string, std::function<void()>, std::less<>>& HitChecks() {
  static std::map<std::string, std::function<void()>, std::less<>> checks;
  static uint64_t owner = 0;
  uint64_t now = Player::_this ? Player::_this.id() : 0;
  if (now != owner) {
    checks.clear();
    owner = now;
  }
  return checks;
}

}  // namespace

engine::Vec3 Position() { return Player::_t ? Player::_t->local_position() : engine::Vec3(0); }
bool Exists() { return static_cast<bool>(Player::_t); }

bool Holds(engine::Ref<engine::Object> m) { return m && (Player::_getItem == m || Player::_throwItem == m); }

bool Rides(engine::Ref<engine::Object> m) {
  // TODO: what is missing: the ride map and ride list of the player; only the ridden character is known.
  return m && Player::_rideNPC && Player::_rideNPC->_m == m;
}

bool InCar() { return Player::_this && Player::_this->_isCar; }

bool CallsFollowers() { return Player::_isFollowMe; }

bool Moves() { return Player::_isMove; }

// TODO: what is missing: the player's own registry and contact dispatch (Player::AddHitCheck); until
// the player handles its contacts, the touched character's relay runs these actions.
void AddHitCheck(const std::string& name, std::function<void()> callBack) {
  HitChecks()[name] = std::move(callBack);
}

bool RunHitCheck(std::string_view name) {
  auto& checks = HitChecks();
  auto it = checks.find(name);
  if (it == checks.end() || !it->second) return false;
  auto action = it->second;  // the action may register again
  action();
  return true;
}

}  // namespace PlayerView
