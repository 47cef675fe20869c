// What a player does to line up a touch, a throw or a shot, and to fetch what it needs from the menu:
//
//   add ENTRY           opens the menu's add panel, presses the entry BtnAdd_ENTRY ("rabbit", "desk")
//                       and closes the panel again; the entry appears beside the player for 10 coins.
//   face TARGET [GAP]   stands the player GAP metres (default 0.3) in front of the nearest TARGET's
//                       body, on the side where the player is, facing its centre. TARGET is a name as
//                       for touch, or animal:KEY for the nearest animal of that kind that is not
//                       carried, KEY as the add panel and the quests write it ("deer", "wildboar").
//   fight TARGET [GAP]  faces it, alive, from GAP metres (default 1) and presses the attack button
//                       until it falls: punches, or tapioca shots while the player has some (a shot comes
//                       down about 7 m ahead and rolls on, into even a chick); fails when it still stands
//                       after 20 s.
//   take TARGET         fuses with it: walks into it from just before it and presses 合体 on its menu,
//                       again when the walk met something else first; done at once when such a thing
//                       is carried already.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/walk_into.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr std::string_view kAnimalPrefix = "animal:";
constexpr float kDefaultGap = 0.3f;       // metres between the player's body and the thing's
constexpr float kPlayerHalfWidth = 0.2f;  // the player's touch box is 0.4 wide
constexpr int kTakeTries = 5;
// Seconds of the stick: 1 m, through the gap and no further; each new try walks a little longer, past
// whatever held the player back.
constexpr double kTakeWalkSec = 0.2, kTakeWalkMoreSec = 0.1;
constexpr float kFightGap = 1;  // metres: a punch reaches
constexpr double kFightSec = 20;
constexpr double kAttackButtonSec = 2;  // the button hides while a touch menu shows
// A shot meets whoever stands within this many metres of the line to the target, fallen or
// not; the player steps round to another side, in these steps of a turn, to find a clear line.
constexpr float kLineOfFireWidth = 1.2f;
constexpr float kSideStepDeg = 45;
constexpr int kSideSteps = 8;

float Distance(const engine::Ref<engine::Object>& o, engine::Vec3 at) {
  return glm::length(o->position() - at);
}

// The nearest animal of the kind that the player does not carry, of those alive only when asked.
engine::Ref<engine::Object> NearestAnimal(const std::string& key, engine::Vec3 at, bool alive) {
  engine::Ref<engine::Object> best;
  for (auto& npc : GameManager::_allNPCList) {
    if (!npc || !npc->_m || !npc->_isAnimal || npc->_isPlayerHand || npc->_questKey != key) continue;
    // One out of the camera's view sleeps, hidden, but is there to walk up to all the same.
    if (alive && npc->_isDead) continue;
    if (!best || Distance(npc->_m, at) < Distance(best, at)) best = npc->_m;
  }
  return best;
}

// How far the body reaches from its centre towards a horizontal direction: its first box, turned and
// scaled with it; nothing for a thing without one.
float Reach(const engine::Ref<engine::Object>& o, engine::Vec3 direction) {
  auto box = o->Get<engine::BoxCollider>();
  if (!box) box = o->GetInChildren<engine::BoxCollider>(false);
  if (!box) return 0;
  engine::Vec3 half = box->size() * box->object()->lossy_scale() * 0.5f;
  engine::Vec3 local = glm::inverse(box->object()->rotation()) * direction;
  // A fallen animal lies on its side, so any of the box's axes may lie along the ground.
  float reach = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis)
    if (std::abs(local[axis]) > 1e-4f) reach = std::min(reach, half[axis] / std::abs(local[axis]));
  return std::isfinite(reach) ? reach : 0;
}

engine::Ref<engine::Object> FindFaced(const std::string& target, bool alive = false) {
  engine::Vec3 at = Player::_t->position();
  if (target.starts_with(kAnimalPrefix)) return NearestAnimal(target.substr(kAnimalPrefix.size()), at, alive);
  return NearestNamed(target, at);
}

void StandBefore(Context& c, const engine::Ref<engine::Object>& target, float gap, engine::Vec3 away) {
  engine::Vec3 at = Player::_t->position(), centre = target->position();
  float off = Reach(target, away) + kPlayerHalfWidth + gap;
  StandAt(engine::Vec3(centre.x, at.y, centre.z) + away * off, -away);
  c.session.Frame();
}

void StandBefore(Context& c, const engine::Ref<engine::Object>& target, float gap) {
  StandBefore(c, target, gap, AwayFrom(target->position(), Player::_t->position()));
}

// How near another character stands to the line from `from` to `to`, on the ground.
float NearestToLine(engine::Vec3 from, engine::Vec3 to, const engine::Ref<engine::Object>& target) {
  const engine::Vec2 a(from.x, from.z), b(to.x, to.z), ab = b - a;
  const float len2 = glm::dot(ab, ab);
  float nearest = std::numeric_limits<float>::infinity();
  for (auto& npc : GameManager::_allNPCList) {
    if (!npc || !npc->_m || npc->_m == target || npc->_isPlayerHand) continue;
    const engine::Vec3 p3 = npc->_m->position();
    const engine::Vec2 p(p3.x, p3.z);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
    nearest = std::min(nearest, glm::length(p - (a + ab * t)));
  }
  return nearest;
}

// The side to fight the target from: the player's own, unless someone stands in the line of fire
// (an animal of the area that wandered in takes the shots meant for a turtle behind it); then the
// first side round it with a clear line.
engine::Vec3 ClearSide(const engine::Ref<engine::Object>& target, float gap) {
  const engine::Vec3 centre = target->position(), own = AwayFrom(centre, Player::_t->position());
  // A blow lands on what stands at the fist; only a shot from afar needs a clear line.
  if (gap <= kFightGap) return own;
  for (int step = 0; step < kSideSteps; ++step) {
    // 0, +45, -45, +90, -90...: the nearest turn first.
    const float deg = kSideStepDeg * float((step + 1) / 2) * (step % 2 ? 1.0f : -1.0f);
    const float rad = deg * engine::kDegToRad;
    const engine::Vec3 away(own.x * std::cos(rad) - own.z * std::sin(rad), 0,
                            own.x * std::sin(rad) + own.z * std::cos(rad));
    const engine::Vec3 from = centre + away * (Reach(target, away) + kPlayerHalfWidth + gap);
    if (NearestToLine(from, centre, target) > kLineOfFireWidth) return away;
  }
  return own;
}

Outcome Face(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to stand somewhere, there is none";
  auto target = FindFaced(a[0]);
  if (!target) return fmt::format("expected {} to face, there is none", a[0]);
  StandBefore(c, target, a.size() == 2 ? float(Number(a[1])) : kDefaultGap);
  return {};
}

bool Fallen(const engine::Ref<NPC>& npc) { return !npc || npc->_isDead; }

Outcome Fight(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to fight, there is none";
  auto target = FindFaced(a[0], true);
  auto npc = target ? GameManager::FindNPC(target) : engine::Ref<NPC>{};
  if (!npc) return fmt::format("expected a character {} to fight, there is none", a[0]);
  auto tap = FindCommand("tap");
  float gap = a.size() == 2 ? float(Number(a[1])) : kFightGap;
  double end = c.session.now() + kFightSec;
  while (!Fallen(npc) && c.session.now() < end && !Player::_isDead) {
    if (npc->_m) StandBefore(c, npc->_m, gap, ClearSide(npc->_m, gap));
    Outcome failed;
    double shown_by = c.session.now() + kAttackButtonSec;
    while ((failed = tap->run(c, {"BtnAttack"})) && c.session.now() < shown_by) {
      // The snack-time dialog comes every five minutes of play and stops the game till it is closed.
      AnswerDialogs(c);
      c.session.Frame();
    }
    if (failed) return fmt::format("expected to attack {}, {}", a[0], *failed);
  }
  if (Fallen(npc)) return {};
  if (Player::_isDead) return fmt::format("expected to defeat {}, the player fell first", a[0]);
  return fmt::format("expected to defeat {} within {} s, it still has {} HP", a[0], kFightSec, npc->_hp);
}

std::string CarriedNames() {
  std::string names;
  if (Player::_this)
    for (auto& o : Player::_this->_rideList) names += (names.empty() ? "" : ",") + (o ? o->name() : "?");
  return names;
}

bool IsCarried(const engine::Ref<engine::Object>& o) {
  return Player::_this && std::find(Player::_this->_rideList.begin(), Player::_this->_rideList.end(), o) !=
                              Player::_this->_rideList.end();
}

// Something that the target names is among the carried things.
bool CarriesSuch(const std::string& target) {
  if (!Player::_this) return false;
  for (auto& o : Player::_this->_rideList) {
    if (!o) continue;
    if (!target.starts_with(kAnimalPrefix)) {
      if (o->name() == target) return true;
      continue;
    }
    auto npc = GameManager::FindNPC(o);
    if (!npc)
      if (auto it = Player::_this->_rideNPCMap.find(o.id()); it != Player::_this->_rideNPCMap.end())
        npc = it->second;
    if (npc && npc->_questKey == target.substr(kAnimalPrefix.size())) return true;
  }
  return false;
}

Outcome Take(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to take something, there is none";
  auto key = FindCommand("key"), tap = FindCommand("tap");
  for (int i = 0; i < kTakeTries; ++i) {
    auto target = FindFaced(a[0]);
    if (!target) break;
    StandBefore(c, target, kDefaultGap);
    key->run(c, {"W", fmt::format("{}", kTakeWalkSec + kTakeWalkMoreSec * i)});
    tap->run(c, {"text:合体"});
    if (IsCarried(target)) return {};
  }
  if (CarriesSuch(a[0])) return {};
  return fmt::format("expected to take {}, the player holds {}", a[0], CarriedNames());
}

// The add panel is reached through the menu's bar; both close again behind the entry.
Outcome Add(Context& c, const Args& a) {
  auto tap = FindCommand("tap");
  for (const std::string& button : {std::string("BtnAction"), std::string("BtnTabAdd"), "BtnAdd_" + a[0],
                                    std::string("BtnCloseAddPanel"), std::string("BtnTabClose")}) {
    // A dialog that the game opens meanwhile (a notice, the snack time) is answered first.
    AnswerDialogs(c);
    if (Outcome failed = tap->run(c, {button})) return fmt::format("expected to add {}: {}", a[0], *failed);
  }
  return {};
}

const bool kRegistered = [] {
  AddCommand({"add", 1, 1, Add});
  AddCommand({"face", 1, 2, Face});
  AddCommand({"fight", 1, 2, Fight});
  AddCommand({"take", 1, 1, Take});
  return true;
}();

}  // namespace

}  // namespace play
