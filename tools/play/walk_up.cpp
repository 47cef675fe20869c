// Walking up to things and letting go of them, as a player does.
//   walkup NAME  stands just clear of the nearest object of that name (whatever its size: a bus as
//                well as a chair), on the side the player came from, faces it, and walks into it with
//                the stick until it touches the thing (it becomes the candidate for fusion, or opens
//                a new row of floating buttons), at most 2 s; when no menu is open then, it tries
//                again, three times at most; then it lets a notice over the screen fade. Unlike "touch",
//                which starts a fixed 1.2 m from the centre, it never starts inside a vehicle.
//   letgo [N]    presses the throw button until N fewer things are carried (default: all of them),
//                answering a dialog that the game puts up meanwhile (the snack break), stepping back
//                from a touch menu that hides the button (aside, when that is not enough) and waiting
//                out a notice over it, then waits for the things it threw to come to rest (characters
//                walk on by themselves). A press is lost when a touch swaps the buttons between the
//                finger going down and up: the player presses again.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/shell/placement.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/walk_into.h"

namespace play {
namespace {

constexpr float kClearance = 1.5f;  // metres between the thing's bounds and the player's root: a touch
                                    // going on ends before the walk gets there
constexpr double kWalkLimitSec = 2;
constexpr int kWalkTries = 3;
constexpr double kNoticeLimitSec = 8;

// From the centre of the thing's bounds along the way out, where its bounds end.
float ReachOut(const engine::Ref<engine::Object>& m, engine::Vec3 away) {
  float hx = Com::GetW(m) / 2, hz = Com::GetZ(m) / 2;
  float ax = std::abs(away.x), az = std::abs(away.z);
  return std::min(ax > 0 ? hx / ax : std::numeric_limits<float>::infinity(),
                  az > 0 ? hz / az : std::numeric_limits<float>::infinity());
}

// One walk from just clear of the thing into it; true once it has arrived.
bool WalkInto(Context& c, const engine::Ref<engine::Object>& target, engine::Vec3 from) {
  engine::Vec3 centre = target->position(), away = AwayFrom(centre, from);
  StandAt(centre + away * (ReachOut(target, away) + kClearance), -away);
  const auto menu = Com::_addBtn;
  const float candidateSince = Player::_lastGetNearTime;
  // It has arrived once the thing becomes the candidate for fusion, or, for a thing that is none (an
  // instrument), once a new row of buttons opens; a student running into it on the way is passed.
  auto arrived = [menu, candidateSince, target] {
    if (Player::_lastGetNearTime != candidateSince) return Player::_preGetItem == target;
    return Com::_addBtn && Com::_addBtn != menu;
  };
  return WalkAhead(c, kWalkLimitSec, arrived);
}

Outcome WalkUp(Context& c, const std::vector<std::string>& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  const engine::Vec3 from = Player::_t->position();
  auto target = NearestNamed(a[0], from);
  if (!target) return fmt::format("expected something called {} to walk up to, there is none", a[0]);
  // Something else bumping into the player on arrival (a student, a chair) closes the thing's menu:
  // the player steps back and walks in again.
  for (int i = 0; i < kWalkTries && target; ++i)
    if (WalkInto(c, target, from) && Com::_addBtn) break;
  // A notice fading over the screen (the snack break's, a first use's) covers the menu a moment.
  c.session.AdvanceUntil([] { return !engine::Find("/DialogFade(Clone)"); }, kNoticeLimitSec);
  return {};
}

constexpr double kLetGoLimitSec = 15;  // ten throws, and a first-use notice may cover the button
constexpr double kLandLimitSec = 8;
constexpr float kRestSpeed = 0.3f;  // m/s
constexpr double kStepAsideAfterSec = 3;
constexpr float kStepAsideMetres = 3;  // beyond the 2 m at which a touched thing's menu closes
constexpr float kStepLift = 0.1f;

size_t CarriedCount() { return Player::_this ? Player::_this->_rideList.size() : 0; }

std::string CarriedNames() {
  std::string names;
  if (Player::_this)
    for (auto& o : Player::_this->_rideList) names += (names.empty() ? "" : ",") + (o ? o->name() : "?");
  return names;
}

bool MenuOpen() { return Com::_addBtn || Com::_addBtn1; }

// Thrown things have come down; a character thrown gets up and walks off, which is no flight.
bool AtRest(const std::vector<engine::Ref<engine::Object>>& things) {
  for (auto& m : things) {
    if (!m || GameManager::FindNPC(m)) continue;
    auto body = m->GetInChildren<engine::Rigidbody>(true);
    if (body && glm::length(body->velocity()) > kRestSpeed) return false;
  }
  return true;
}

Outcome LetGo(Context& c, const std::vector<std::string>& a) {
  const Command* tap = FindCommand("tap");
  const std::string throwing = Com::_isEn ? "text:投掷" : "text:投げる";
  const auto thrown = Player::_this ? Player::_this->_rideList : std::vector<engine::Ref<engine::Object>>{};
  const size_t from = thrown.size(), fewer = a.empty() ? from : std::min(from, size_t(Number(a[0])));
  auto done = [&] { return from - CarriedCount() >= fewer; };
  Outcome tapped;
  double lastThrow = c.session.now();
  size_t left = CarriedCount();
  c.session.AdvanceUntil(
      [&] {
        if (done()) return true;
        if (CarriedCount() != left) left = CarriedCount(), lastThrow = c.session.now();
        if (TapThrough(c)) return false;
        if (!(tapped = tap->run(c, {throwing}))) return false;
        // A touch menu hides the throw button as long as the player stands at the thing: it steps back,
        // and when that does not bring the button back, it steps aside, out of whatever it met.
        Player::_stick = {MenuOpen(), {0, -1}};
        if (c.session.now() - lastThrow > kStepAsideAfterSec) {
          Player::WalkEnd();
          Player::_this->Warp(Player::_t->position() + engine::Vec3(kStepAsideMetres, kStepLift, 0));
          lastThrow = c.session.now();
        }
        return false;
      },
      kLetGoLimitSec);
  Player::WalkEnd();
  // A thrown thing offers no fusion while it flies, and a vehicle slides on a while after landing.
  c.session.AdvanceUntil([&thrown] { return !Player::_throwItem && AtRest(thrown); }, kLandLimitSec);
  if (done()) return {};
  return fmt::format("expected to throw {}, the player still holds {} ({})", fewer, CarriedNames(),
                     tapped.value_or("the throw button worked"));
}

const bool kRegistered = [] {
  AddCommand({"walkup", 1, 1, WalkUp});
  AddCommand({"letgo", 0, 1, LetGo});
  return true;
}();

}  // namespace
}  // namespace play
