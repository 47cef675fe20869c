// Walking up to a thing as a player does, and turning to it:
//   approach PIECE  faces the body of the nearest shown, loose object (not one the player carries)
//                   whose name contains the piece (room furniture is numbered: "SchoolDesk1_1_4"),
//                   from where the player stands or from 1.2 m off, and walks into it with the stick
//                   until the game offers such a thing for fusion, at most 1.5 s; so light things
//                   are not pushed on and on.
//   aim PIECE       turns the player towards the nearest such object, to aim a throw.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/player/player.h"
#include "tools/play/commands.h"
#include "tools/play/walk_into.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr float kStandOff = 1.2f;  // metres from the object's centre where the walk begins
constexpr double kWalkLimitSec = 1.5;
constexpr float kLiftOnWarp = 0.1f;  // metres, so the controller lands rather than sticks

// What the player carries hangs under its root; a walk cannot reach it.
bool IsOnPlayer(engine::Ref<engine::Object> o) {
  for (; o; o = o->parent())
    if (o == Player::_t) return true;
  return false;
}

// Where the object's body is: the middle of its first box, which need not stand on its origin (a
// desk's box lies in front of the chair that shares its place).
engine::Vec3 BodyCentre(const engine::Ref<engine::Object>& o) {
  auto box = o->GetInChildren<engine::BoxCollider>(true);
  return box ? box->object()->TransformPoint(box->center()) : o->position();
}

bool Named(const engine::Ref<engine::Object>& o, const std::string& piece) {
  return o && o->name().find(piece) != std::string::npos;
}

engine::Ref<engine::Object> NearestLoose(const std::string& piece) {
  engine::Ref<engine::Object> nearest;
  float best = std::numeric_limits<float>::infinity();
  engine::Vec3 at = Player::_t->position();
  auto visit = [&](const engine::Object& found) {
    engine::Ref<engine::Object> o(const_cast<engine::Object*>(&found));
    if (!Named(o, piece) || IsOnPlayer(o)) return true;
    if (float d = glm::length(BodyCentre(o) - at); d < best) best = d, nearest = o;
    return true;
  };
  for (auto& root : engine::Roots()) root->Walk(visit, false);
  return nearest;
}

// The flat direction from the player to the object; straight ahead when they stand on one spot.
engine::Vec3 Towards(const engine::Ref<engine::Object>& o) {
  engine::Vec3 at = Player::_t->position(), target = BodyCentre(o);
  engine::Vec3 d = engine::SafeNormalize(engine::Vec3(target.x - at.x, 0, target.z - at.z));
  return d == engine::Vec3(0) ? engine::Vec3(0, 0, 1) : d;
}

float YawOf(engine::Vec3 d) { return std::atan2(d.x, d.z) * engine::kRadToDeg; }

Outcome Approach(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  auto target = NearestLoose(a[0]);
  if (!target) return fmt::format("expected something loose called {} to walk up to, there is none", a[0]);
  engine::Vec3 d = Towards(target);
  // A player already standing close walks from there; from farther, from the stand-off.
  engine::Vec3 centre = BodyCentre(target), at = Player::_t->position();
  if (glm::length(engine::Vec3(centre.x - at.x, 0, centre.z - at.z)) > kStandOff) {
    engine::Vec3 start = centre - d * kStandOff;
    start.y = target->position().y + kLiftOnWarp;  // on the floor it stands on
    Player::_this->Warp(start);
  }
  Player::_t->set_local_euler({0, YawOf(d), 0});
  WalkAhead(c, kWalkLimitSec, [&] { return Named(Player::_preGetItem, a[0]); });
  return {};
}

Outcome Aim(Context& c, const Args& a) {
  if (!Player::_t) return "expected a player to turn, there is none";
  auto target = NearestLoose(a[0]);
  if (!target) return fmt::format("expected something loose called {} to face, there is none", a[0]);
  Player::_t->set_local_euler({0, YawOf(Towards(target)), 0});
  c.session.Frame();
  return {};
}

const bool kRegistered = [] {
  AddCommand({"approach", 1, 1, Approach});
  AddCommand({"aim", 1, 1, Aim});
  return true;
}();

}  // namespace
}  // namespace play
