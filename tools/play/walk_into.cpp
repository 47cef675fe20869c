/*
 * The shared steps of walking into a thing: pick the nearest object, work out a flat direction,
 * place the player and push the stick. StandAt and WalkAhead act on the game's static Player
 * state, so WalkAhead goes wherever the last placement faced.
 */
#include "tools/play/walk_into.h"

#include <cmath>
#include <limits>

#include "game/player/player.h"

namespace play {

constexpr float kStandLift = 0.1f;  // metres

engine::Ref<engine::Object> NearestNamed(const std::string& name, engine::Vec3 at) {
  engine::Ref<engine::Object> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (auto& o : engine::FindAll(name))
    if (float d = glm::length(o->position() - at); d < best) best = d, nearest = o;
  return nearest;
}

engine::Vec3 AwayFrom(engine::Vec3 centre, engine::Vec3 from) {
  engine::Vec3 away = engine::SafeNormalize(engine::Vec3(from.x - centre.x, 0, from.z - centre.z));
  return away == engine::Vec3(0) ? engine::Vec3(0, 0, -1) : away;
}

void StandAt(engine::Vec3 spot, engine::Vec3 ahead) {
  if (!Player::_this || !Player::_t) return;
  Player::_this->Warp(spot + engine::Vec3(0, kStandLift, 0));
  // The yaw is measured from +z towards +x: ahead (0, 0, 1) gives 0 degrees, (1, 0, 0) gives 90.
  Player::_t->set_local_euler({0, std::atan2(ahead.x, ahead.z) * engine::kRadToDeg, 0});
}

// Without a condition the whole limit is walked and the result is false, which then means no
// failure.
bool WalkAhead(Context& c, double limit, const std::function<bool()>& arrived) {
  Player::_stick = {true, {0, 1}};
  bool there = false;
  if (arrived)
    there = c.session.AdvanceUntil(arrived, limit);
  else
    c.session.Advance(limit);
  Player::WalkEnd();
  c.session.Frame();
  return there;
}

}  // namespace play
