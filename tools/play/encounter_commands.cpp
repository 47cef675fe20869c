// Meeting characters and fighting them as a player does. The population names characters by place
// ("Area_Human_3"), so meet finds them by what they are:
//   meet PIECE   stands the player beside the nearest character alive and not carried whose model file
//                contains the piece ("police", "frogman", "Students/") or whose object is named so
//                ("DojoGirl"), faces it and walks into it with the stick until a touch menu opens.
//   face-chara NAME [METRES]   stands the player that far (default 2) from the nearest character whose object
//                is named so (fallen or not), on the side where the player is, facing it: to aim at
//                one that moves.
//   gather N PIECE...   for each piece, fuses with characters whose model file contains it, meeting
//                each and choosing fusion from its menu, until N of them are carried or none is about;
//                it never fails for want of them, so that a walk through the campus gathers what it finds.
//   rise         after a fall, taps on as a player would, until the player walks again: a two-button
//                dialog's way out, the revival's OK, then the game-over screen's retry (paid in coins).
//                Nothing while the player stands.
// They fail when none is alive (meet lists the model files that are), when the walks keep missing, or
// when the player does not get up.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/world/game_manager.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/targets.h"
#include "tools/play/walk_into.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr float kStandOff = 1.2f;  // metres from the character where each walk begins
constexpr double kWalkLimitSec = 1.5;
constexpr int kAttempts = 3;  // characters walk on, so a walk may miss
constexpr float kFaceMetres = 2;
constexpr double kRiseLimitSec = 30;
constexpr double kRisePauseSec = 0.3;  // the game-over screen's buttons come after a pause

bool IsCarried(const NPC& npc) {
  if (!Player::_this) return false;
  for (auto& o : Player::_this->_rideList)
    if (o && o == npc._m) return true;
  return false;
}

bool IsOfKind(const NPC& npc, const std::string& piece) {
  if (!npc._m || npc._hp <= 0 || IsCarried(npc)) return false;
  return npc._prefabFileName.find(piece) != std::string::npos || npc._m->name() == piece;
}

std::string ModelsAlive() {
  std::set<std::string> models;
  for (auto& npc : GameManager::_allNPCList)
    if (npc && npc->_m && npc->_hp > 0) models.insert(npc->_prefabFileName);
  std::string list;
  for (auto& m : models) list += (list.empty() ? "" : " ") + m;
  return list.empty() ? "none" : list;
}

// The nearest of the kind, passing over those already given up on.
engine::Ref<NPC> NearestOfKind(const std::string& piece, const std::set<uint64_t>& passed = {}) {
  engine::Ref<NPC> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (auto& npc : GameManager::_allNPCList) {
    if (!npc || !IsOfKind(*npc, piece) || passed.contains(npc.id())) continue;
    float d = glm::length(npc->_m->position() - Player::_t->position());
    if (d < best) best = d, nearest = npc;
  }
  return nearest;
}

// A menu opened since the walk began: the character's own, or with empty hands any (a boss offers
// her fight through a menu of her own).
bool MenuOf(const engine::Ref<NPC>& npc, int menusBefore, bool own) {
  if (!Player::_this || Com::_DeleteAddBtnCount == menusBefore || !Com::_addBtn1 ||
      !Com::_addBtn1->active_in_hierarchy())
    return false;
  const auto& touched = Player::_this->_hitNPC;
  return touched == npc || (!own && !touched && Player::_this->_rideList.empty());
}

// Stands the player `metres` from the character on the line towards where the player is, facing it.
void StandFacing(const engine::Ref<NPC>& npc, float metres) {
  engine::Vec3 target = npc->_m->position(), away = AwayFrom(target, Player::_t->position());
  StandAt(target + away * metres, -away);
}

// One walk from the stand-off point straight at the character; the stick lets go once its menu is up,
// so that the player does not push on into other things, whose touch would close it.
bool WalkInto(Context& c, const engine::Ref<NPC>& npc, bool own) {
  StandFacing(npc, kStandOff);
  Player::_this->_hitNPC = {};
  c.session.Frame();
  int menusBefore = Com::_DeleteAddBtnCount;
  WalkAhead(c, kWalkLimitSec, [&] { return !npc || !npc->_m || MenuOf(npc, menusBefore, own); });
  return npc && MenuOf(npc, menusBefore, own);
}

// Walks into the character until a menu opens; `own`: only its own menu counts.
Outcome MeetCharacter(Context& c, const engine::Ref<NPC>& npc, bool own) {
  for (int attempt = 0; attempt < kAttempts; ++attempt)
    if (npc && npc->_m && WalkInto(c, npc, own)) return {};
  return fmt::format("expected the touch menu of {}, it did not open in {} walks",
                     npc && npc->_m ? npc->_m->name() : "a character now gone", kAttempts);
}

Outcome Meet(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  auto npc = NearestOfKind(a[0]);
  if (!npc)
    return fmt::format("expected a character whose model holds {}, there are: {}", a[0], ModelsAlive());
  return MeetCharacter(c, npc, false);
}

Outcome Face(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to stand somewhere, there is none";
  engine::Ref<NPC> npc;
  for (auto& n : GameManager::_allNPCList)
    if (n && n->_m && n->_m->name() == a[0] &&
        (!npc || glm::length(n->_m->position() - Player::_t->position()) <
                     glm::length(npc->_m->position() - Player::_t->position())))
      npc = n;
  if (!npc) return fmt::format("expected a character called {}, there is none", a[0]);
  StandFacing(npc, a.size() > 1 ? float(Number(a[1])) : kFaceMetres);
  c.session.Frame();
  return {};
}

int CarriedOfKind(const std::string& piece) {
  int n = 0;
  if (Player::_this)
    for (const auto& [id, npc] : Player::_this->_rideNPCMap)
      if (npc && npc->_prefabFileName.find(piece) != std::string::npos) ++n;
  return n;
}

// Fuses with characters of one kind, one after another, until `wanted` are carried or none is about.
Outcome GatherKind(Context& c, const std::string& piece, int wanted) {
  const std::string fusion = Com::_isEn ? "text:融合" : "text:合体";
  std::set<uint64_t> passed;  // met in vain, or fused and yet not carried
  while (CarriedOfKind(piece) < wanted) {
    auto npc = NearestOfKind(piece, passed);
    if (!npc) return {};
    passed.insert(npc.id());
    // A notice (a daily mission cleared) may open over the menu: its OK comes first.
    AnswerDialogs(c);
    // A menu that closed before the tap (something else touched) passes this one over too.
    if (!MeetCharacter(c, npc, true)) FindCommand("tap")->run(c, {fusion});
  }
  return {};
}

Outcome Gather(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  for (size_t i = 1; i < a.size(); ++i)
    if (auto failed = GatherKind(c, a[i], int(Number(a[0])))) return failed;
  return {};
}

bool Stands() {
  return Player::_this && !Player::_isDead && Player::_hp > 0 && !GameManager::_isUI &&
         !(GameManager::_GameOver && GameManager::_GameOver->active_self());
}

// The way on from a fall, first match: a question's way out, a message's OK, the retry.
constexpr const char* kWaysOn[] = {"BtnCancel", "BtnOK", "/GameRoot/GameOverParent/GameOver/BtnRetry"};

Outcome Rise(Context& c, const Args&) {
  double end = c.session.now() + kRiseLimitSec;
  const Command* tap = FindCommand("tap");
  while (c.session.now() < end) {
    if (Stands()) return {};
    bool tapped = false;
    for (const char* way : kWaysOn)
      if (auto o = FindTarget(way); !tapped && o && o->active_in_hierarchy()) tapped = !tap->run(c, {way});
    if (!tapped) c.session.Advance(kRisePauseSec);
  }
  return fmt::format("expected the player to get up within {} s, it did not (hp {})", kRiseLimitSec,
                     Player::_hp);
}

const bool kRegistered = [] {
  AddCommand({"meet", 1, 1, Meet});
  AddCommand({"face-chara", 1, 2, Face});
  AddCommand({"rise", 0, 0, Rise});
  AddCommand({"gather", 2, -1, Gather});
  return true;
}();

}  // namespace
}  // namespace play
