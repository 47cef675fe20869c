// A close look at the player, for pictures of what it wears and holds:
//
//   view YAW DISTANCE [HEIGHT]   puts the game camera DISTANCE metres from the player, YAW degrees
//                                round from behind it (90: its right side, 180: its face), HEIGHT metres
//                                above its feet (1 when left out), looking at the player at that height.
//                                The camera stays there until the player's set-up places it again.
#include <fmt/format.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "tools/play/commands.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr float kDefaultHeight = 1;

Outcome View(Context& c, const Args& a) {
  if (!Player::_t || !Com::_camera) return std::string("expected a player and its camera, there is none");
  const float yaw = float(Number(a[0])), distance = float(Number(a[1]));
  const float height = a.size() > 2 ? float(Number(a[2])) : kDefaultHeight;
  const engine::Vec3 up(0, 1, 0);
  const engine::Vec3 feet = Player::_t->position();
  const engine::Vec3 behind = Player::_t->rotation() * engine::Vec3(0, 0, -1);
  const engine::Vec3 round = glm::angleAxis(glm::radians(yaw), up) * behind;
  auto cam = Com::_camera->object();
  cam->set_position(feet + up * height + round * distance);
  cam->LookAt(feet + up * height);
  c.session.Frame();
  return {};
}

const bool kRegistered = [] {
  AddCommand({"view", 2, 3, View});
  return true;
}();

}  // namespace
}  // namespace play
