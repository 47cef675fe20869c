// Walking up to things and letting go of them, as a player does.
//   walkup NAME  stands just clear of the nearest object of that name (whatever its size: a bus as
//                well as a chair), on the side the player came from, faces it, and walks into it with
//                the stick until it touches a new candidate for fusion or a new row of floating
//                buttons opens, at most 2 s. Unlike "touch",
//                which starts a fixed 1.2 m from the centre, it never starts inside a vehicle.
//   letgo        presses the throw button until nothing is carried, stepping back from a touch menu
//                that hides it and waiting out a notice over it, then lets the last throw land.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/shell/placement.h"
#include "tools/play/commands.h"

namespace play {
namespace {

constexpr float kClearance = 0.6f;  // metres between the thing's bounds and the player's root
constexpr double kWalkLimitSec = 2;

engine::Ref<engine::Object> Nearest(const std::string& name, engine::Vec3 at) {
  engine::Ref<engine::Object> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (auto& o : engine::FindAll(name)) {
    float d = glm::length(o->position() - at);
    if (d < best) best = d, nearest = o;
  }
  return nearest;
}

// From the centre of the thing's bounds along the way out, where its bounds end.
float ReachOut(const engine::Ref<engine::Object>& m, engine::Vec3 away) {
  float hx = Com::GetW(m) / 2, hz = Com::GetZ(m) / 2;
  float ax = std::abs(away.x), az = std::abs(away.z);
  return std::min(ax > 0 ? hx / ax : std::numeric_limits<float>::infinity(),
                  az > 0 ? hz / az : std::numeric_limits<float>::infinity());
}

Outcome WalkUp(Context& c, const std::vector<std::string>& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  engine::Vec3 at = Player::_t->position();
  auto target = Nearest(a[0], at);
  if (!target) return fmt::format("expected something called {} to walk up to, there is none", a[0]);
  engine::Vec3 centre = target->position();
  engine::Vec3 away = engine::SafeNormalize(engine::Vec3(at.x - centre.x, 0, at.z - centre.z));
  if (away == engine::Vec3(0)) away = {0, 0, -1};
  Player::_this->Warp(centre + away * (ReachOut(target, away) + kClearance) + engine::Vec3(0, 0.1f, 0));
  Player::_t->set_local_euler({0, std::atan2(-away.x, -away.z) * engine::kRadToDeg, 0});
  const auto menu = Com::_addBtn;
  const float candidateSince = Player::_lastGetNearTime;
  // It has arrived once it touches a new candidate for fusion or a new row of buttons opens.
  auto arrived = [menu, candidateSince] {
    return Player::_lastGetNearTime != candidateSince || (Com::_addBtn && Com::_addBtn != menu);
  };
  Player::_stick = {true, {0, 1}};
  c.session.AdvanceUntil(arrived, kWalkLimitSec);
  Player::WalkEnd();
  c.session.Frame();
  return {};
}

constexpr double kLetGoLimitSec = 15;  // ten throws, and a first-use notice may cover the button
constexpr double kFlightLimitSec = 1.5;

size_t CarriedCount() { return Player::_this ? Player::_this->_rideList.size() : 0; }

bool MenuOpen() { return Com::_addBtn || Com::_addBtn1; }

// A touch menu hides the throw button, as long as the player stands at the thing: it steps back.
Outcome LetGo(Context& c, const std::vector<std::string>&) {
  const Command* tap = FindCommand("tap");
  Outcome tapped;
  c.session.AdvanceUntil(
      [&] {
        if (CarriedCount() == 0) return true;
        if (!(tapped = tap->run(c, {"text:投げる"}))) return false;
        Player::_stick = {MenuOpen(), {0, -1}};
        return false;
      },
      kLetGoLimitSec);
  Player::WalkEnd();
  // A thrown thing offers no fusion while it flies.
  c.session.AdvanceUntil([] { return !Player::_throwItem; }, kFlightLimitSec);
  if (CarriedCount() == 0) return {};
  return fmt::format("expected to let go of everything, {} still carried ({})", CarriedCount(),
                     tapped.value_or("the throw button worked"));
}

const bool kRegistered = [] {
  AddCommand({"walkup", 1, 1, WalkUp});
  AddCommand({"letgo", 0, 0, LetGo});
  return true;
}();

}  // namespace
}  // namespace play
