// The game's own commands of a play script: reaching the home screen and the yard, placing the player
// and reading it and the characters back.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "engine/ui/text.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/targets.h"
#include "tools/play/walk_into.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr double kReachLimitSec = 60;
constexpr double kTapPauseSec = 0.3;
constexpr double kAnswerLimitSec = 20;  // a dialog, then an advert's countdown
constexpr float kTouchStandOff = 1.2f;  // metres from the object's centre where the walk begins
constexpr double kTouchWalkSec = 1.5;

constexpr int kMaxChoiceButtons = 4;

bool Pressable(const engine::Ref<engine::Object>& o) {
  return o && o->active_in_hierarchy() && o->Get<engine::ui::Button>();
}

// A choice dialog (the rating request, a quest's hint offer) lists its way out last: "later", "close".
engine::Ref<engine::Object> ChoiceDialogWayOut(const engine::Ref<engine::Object>& dialog) {
  for (int i = kMaxChoiceButtons; i >= 1; --i)
    if (auto b = dialog->Find("Base/Btn" + std::to_string(i)); Pressable(b)) return b;
  return {};
}

// The buttons that stand between a new player and the game: the choice dialogs' way out (they open
// over the others), dialogs' OK, the name panel, the advert card and the loading view's NEXT, and the
// opening panel's OK.
std::vector<engine::Ref<engine::Object>> BlockingButtons() {
  std::vector<engine::Ref<engine::Object>> out;
  for (auto& dialog : engine::FindAll("DialogPanelOnly(Clone)"))
    if (auto way_out = ChoiceDialogWayOut(dialog)) out.push_back(way_out);
  for (const char* name : {"BtnOK", "BtnOpOk", "BtnNameOK", "BtnClose", "AdvertCard", "LoadSkipBtn"})
    for (auto& o : engine::FindAll(name))
      if (Pressable(o)) out.push_back(o);
  return out;
}

}  // namespace

engine::Ref<engine::Object> BlockingButton() {
  auto all = BlockingButtons();
  return all.empty() ? engine::Ref<engine::Object>{} : all.front();
}

// Taps one blocking button through the real hit test, the first that nothing covers (a dialog may
// wait under an advert); false when there is none.
bool TapThrough(Context& c) {
  auto tap = FindCommand("tap");
  if (!tap) return false;
  for (auto& btn : BlockingButtons()) {
    if (!btn || tap->run(c, {btn->path()})) continue;
    c.session.Advance(kTapPauseSec);
    return true;
  }
  return false;
}

int AnswerDialogs(Context& c) {
  int answered = 0;
  double end = c.session.now() + kAnswerLimitSec;
  while (BlockingButton() && c.session.now() < end)
    if (TapThrough(c))
      ++answered;
    else
      c.session.Frame();
  return answered;
}

namespace {

bool InHome() { return engine::CurrentSceneName() == Main::kHomeScene && Main::_Main && Main::_EditRoot; }
bool PlayerWalks() {
  return GameManager::_this && Player::_this && Player::_isInitEnd && !GameManager::_isUI &&
         !engine::Find("/OpBanner") && !BlockingButton();
}

Outcome Home(Context& c, const Args&) {
  double end = c.session.now() + kReachLimitSec;
  while (c.session.now() < end) {
    if (InHome() && !BlockingButton()) return {};
    if (!TapThrough(c)) c.session.Advance(kTapPauseSec);
  }
  auto stuck = BlockingButton();
  return fmt::format("expected the home screen within {} s, it did not come (scene {}, waiting at {})",
                     kReachLimitSec, engine::CurrentSceneName(), stuck ? stuck->path() : "nothing");
}

Outcome Start(Context& c, const Args& a) {
  // In the game scene already, the home screen is no step on the way: waiting for it only times out.
  if (engine::CurrentSceneName() != Main::kGameScene)
    if (auto failed = Home(c, a)) return failed;
  double end = c.session.now() + kReachLimitSec;
  bool asked = false;
  while (c.session.now() < end) {
    if (PlayerWalks()) return {};
    if (TapThrough(c)) continue;
    if (!asked && InHome()) {
      // A shop list left open covers the button bar; its close tab brings the bar back.
      if (auto close = FindTarget("BtnTabClose");
          Pressable(close) && !FindCommand("tap")->run(c, {close->path()}))
        continue;
      asked = true;
      if (auto btn = FindTarget("BtnStart"); btn && btn->active_in_hierarchy()) {
        if (auto failed = FindCommand("tap")->run(c, {"BtnStart"})) return failed;
        continue;
      }
      return "expected a start button on the home screen, there is none";
    }
    c.session.Advance(kTapPauseSec);
  }
  auto stuck = BlockingButton();
  return fmt::format("expected the player to walk within {} s, it could not (waiting at {})", kReachLimitSec,
                     stuck                       ? stuck->path()
                     : GameManager::_isUI        ? "a full-screen panel"
                     : engine::Find("/OpBanner") ? "the opening banner"
                                                 : "the player's set-up");
}

Outcome Goto(Context& c, const Args& a) {
  if (!Player::_this) return "expected a player to put somewhere, there is none";
  engine::Vec3 pos{float(Number(a[0])), float(Number(a[1])), float(Number(a[2]))};
  Player::_this->Warp(pos);
  if (a.size() == 4 && Player::_t) Player::_t->set_local_euler({0, float(Number(a[3])), 0});
  c.session.Frame();
  return {};
}

Outcome Touch(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to walk, there is none";
  engine::Vec3 at = Player::_t->position();
  auto nearest = NearestNamed(a[0], at);
  if (!nearest) return fmt::format("expected something called {} to touch, there is none", a[0]);
  engine::Vec3 target = nearest->position(), away = AwayFrom(target, at);
  // Facing it, the stick straight ahead walks into it.
  StandAt(target + away * kTouchStandOff, -away);
  WalkAhead(c, kTouchWalkSec);
  return {};
}

// The nearest character lands n blows of power 1 on the player: the player's side of a hit, as when
// an attack cube of that character touches the player.
Outcome Hit(Context& c, const Args& a) {
  if (!Player::_this || !Player::_t) return "expected a player to hit, there is none";
  engine::Ref<NPC> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (auto& npc : GameManager::_allNPCList) {
    if (!npc || !npc->_t) continue;
    float d = glm::length(npc->_t->position() - Player::_t->position());
    if (d < best) best = d, nearest = npc;
  }
  int n = a.empty() ? 1 : int(Number(a[0]));
  for (int i = 0; i < n && !Player::_isDead; ++i) {
    if (Player::_mutekiTime <= 0) Player::_this->TakeHit(nearest, 1);
    c.session.Frame();
  }
  return {};
}

const Command& ToolPrint() {
  static const Command tool = *FindCommand("print");
  return tool;
}

Outcome Print(Context& c, const Args& a) {
  if (a[0] == "player") {
    if (!Player::_t) return "expected a player to print, there is none";
    engine::Vec3 p = Player::_t->position();
    std::string carried = Player::_getItem ? Player::_getItem->name() : "none";
    c.out.push_back(fmt::format("player x={} y={} z={} yaw={} hp={} max={} carried={}", Num(p.x), Num(p.y),
                                Num(p.z), Num(Player::_t->euler().y), Player::_hp, Player::_maxHp, carried));
    return {};
  }
  if (a[0] == "characters") {
    for (auto& npc : GameManager::_allNPCList) {
      if (!npc || !npc->_t) continue;
      engine::Vec3 p = npc->_t->position();
      c.out.push_back(fmt::format("character name={} x={} y={} z={} hp={} active={}",
                                  npc->_m ? npc->_m->name() : "", Num(p.x), Num(p.y), Num(p.z), npc->_hp,
                                  npc->_m && npc->_m->active_in_hierarchy() ? "true" : "false"));
    }
    return {};
  }
  if (a[0] == "fighters") {
    for (auto& npc : GameManager::_allNPCList) {
      if (!npc || !npc->_m || !npc->_isAttackMode) continue;
      engine::Vec3 p = npc->_m->position();
      auto* animal = dynamic_cast<NPCAnimal*>(npc.get());
      c.out.push_back(fmt::format("fighter name={} x={} z={} yaw={} hp={} as={} attacks={} kind={}",
                                  npc->_m->name(), Num(p.x), Num(p.z), Num(npc->_m->euler().y), npc->_hp,
                                  npc->_attackerType, npc->_attackCount, animal ? animal->_kind : "human"));
    }
    return {};
  }
  if (a[0] == "carried") {
    std::string names;
    if (Player::_this)
      for (auto& o : Player::_this->_rideList) names += (names.empty() ? "" : ",") + (o ? o->name() : "");
    c.out.push_back(fmt::format("carried count={} names={}",
                                Player::_this ? Player::_this->_rideList.size() : 0,
                                names.empty() ? "none" : names));
    return {};
  }
  // Everything else is the tool's own print.
  return ToolPrint().run(c, a);
}

const Command& ToolExpect() {
  static const Command tool = *FindCommand("expect");
  return tool;
}

// The captions of the floating buttons on screen, in their order, "|" between them; "none" for none.
std::string MenuCaptions() {
  std::string out;
  for (const auto& b : {Com::_addBtn, Com::_addBtn1, Com::_addBtn2, Com::_addBtn3, Com::_addBtn4}) {
    auto text = b ? b->Find("Text") : engine::Ref<engine::Object>{};
    auto label = text ? text->Get<engine::ui::Text>() : engine::Ref<engine::ui::Text>{};
    if (label) out += (out.empty() ? "" : "|") + label->text();
  }
  return out.empty() ? "none" : out;
}

// Where a script's "player" or TARGET stands in the world, if it stands anywhere.
std::optional<engine::Vec3> WorldPosition(const std::string& target) {
  if (target == "player") return Player::_t ? std::optional(Player::_t->position()) : std::nullopt;
  auto o = engine::Find(target);
  if (!o) o = FindTarget(target);
  return o ? std::optional(o->position()) : std::nullopt;
}

// expect near|away TARGET X Y Z R: it stands within R metres of the point, or farther than that.
Outcome ExpectDistance(const Args& a) {
  if (a.size() != 6) throw BadScript("expect near and expect away take a target, a point and a radius");
  auto at = WorldPosition(a[1]);
  if (!at) return fmt::format("expected {} to stand somewhere, there is none", a[1]);
  engine::Vec3 point{float(Number(a[2])), float(Number(a[3])), float(Number(a[4]))};
  float radius = float(Number(a[5])), d = glm::length(*at - point);
  bool near = d <= radius;
  if (near == (a[0] == "near")) return {};
  return fmt::format("expected {} {} {} m of {},{},{}, it is {} m off at {},{},{}", a[1],
                     near ? "farther than" : "within", a[5], a[2], a[3], a[4], Num(d), Num(at->x), Num(at->y),
                     Num(at->z));
}

// expect upright TARGET: it stands, its up axis within kUprightDegrees of the world's.
constexpr float kUprightDegrees = 10;
Outcome ExpectUpright(const Args& a) {
  if (a.size() != 2) throw BadScript("expect upright takes a target");
  auto o = engine::Find(a[1]);
  if (!o) o = FindTarget(a[1]);
  if (!o) return fmt::format("expected {} to stand upright, there is none", a[1]);
  float tilt = glm::degrees(std::acos(std::clamp(glm::normalize(o->up()).y, -1.f, 1.f)));
  if (tilt <= kUprightDegrees) return {};
  return fmt::format("expected {} upright, it leans {} degrees", a[1], Num(tilt));
}

// A place or a heading read back after a warp or a restore lands within these of what was asked.
constexpr float kPlaceTolerance = 0.1f;  // metres
constexpr float kYawTolerance = 1;       // degrees

struct Field {
  std::string text;  // as printed
  std::optional<float> number;
};

Field Measure(float v) { return {Num(v), v}; }

// A field of the player as a script names it; none for a name it does not know.
std::optional<Field> PlayerField(const std::string& name) {
  if (!Player::_t || !Player::_this) return std::nullopt;
  engine::Vec3 p = Player::_t->position();
  if (name == "x") return Measure(p.x);
  if (name == "y") return Measure(p.y);
  if (name == "z") return Measure(p.z);
  if (name == "yaw") return Measure(Player::_t->euler().y);
  if (name == "hp") return Field{std::to_string(Player::_hp), std::nullopt};
  if (name == "max") return Field{std::to_string(Player::_maxHp), std::nullopt};
  if (name == "shots") return Field{std::to_string(Player::_this->_tapiocaShell), std::nullopt};
  if (name == "carried") return Field{Player::_getItem ? Player::_getItem->name() : "none", std::nullopt};
  return std::nullopt;
}

// The first character alive whose model's name contains the piece.
engine::Ref<NPC> FindCharacter(const std::string& piece) {
  for (auto& npc : GameManager::_allNPCList)
    if (npc && npc->_m && npc->_m->name().find(piece) != std::string::npos) return npc;
  return {};
}

std::optional<Field> CharacterField(const engine::Ref<NPC>& npc, const std::string& name) {
  if (!npc || !npc->_t) return std::nullopt;
  engine::Vec3 p = npc->_t->position();
  if (name == "x") return Measure(p.x);
  if (name == "y") return Measure(p.y);
  if (name == "z") return Measure(p.z);
  if (name == "hp") return Field{std::to_string(npc->_hp), std::nullopt};
  // calm, attacker or escaper
  if (name == "fight")
    return Field{!npc->_isAttackMode          ? "calm"
                 : npc->_attackerType.empty() ? "attacker"
                                              : npc->_attackerType,
                 std::nullopt};
  return std::nullopt;
}

// Places and headings compare within a tolerance (a heading the short way round); the rest as text.
bool Matches(const Field& have, const std::string& name, const std::string& want) {
  // "<N": any count below N, for what chance decides but a bound holds (HP after a fight).
  if (!want.empty() && want[0] == '<') return Number(have.text) < Number(want.substr(1));
  if (!have.number) return have.text == want;
  float w = float(Number(want));
  if (name == "yaw") {
    float diff = std::fmod(std::abs(*have.number - w), 360.f);
    return std::min(diff, 360 - diff) <= kYawTolerance;
  }
  return std::abs(*have.number - w) <= kPlaceTolerance;
}

// expect player FIELD VALUE: x, y, z, yaw, hp, max, shots (tapioca) or carried (a name or none); a
// VALUE of <N asks for a number below N.
Outcome ExpectPlayer(const Args& a) {
  if (a.size() != 3) throw BadScript("expect player takes a field and a value");
  if (!Player::_t || !Player::_this) return "expected a player, there is none";
  auto have = PlayerField(a[1]);
  if (!have) throw BadScript(fmt::format("expect player what? \"{}\"", a[1]));
  if (Matches(*have, a[1], a[2])) return {};
  return fmt::format("expected the player's {} to be {}, it is {}", a[1], a[2], have->text);
}

// expect character PIECE FIELD VALUE: x, y, z, hp or fight of the first character named with the piece.
Outcome ExpectCharacter(const Args& a) {
  if (a.size() != 4) throw BadScript("expect character takes a name, a field and a value");
  auto npc = FindCharacter(a[1]);
  if (!npc) return fmt::format("expected a character called {}, there is none", a[1]);
  auto have = CharacterField(npc, a[2]);
  if (!have) throw BadScript(fmt::format("expect character what? \"{}\"", a[2]));
  if (Matches(*have, a[2], a[3])) return {};
  return fmt::format("expected {}'s {} to be {}, it is {}", a[1], a[2], a[3], have->text);
}

// expect carried N: that many things are carried now. expect menu A|B: the floating buttons read so.
Outcome Expect(Context& c, const Args& a) {
  if (a[0] == "near" || a[0] == "away") return ExpectDistance(a);
  if (a[0] == "upright") return ExpectUpright(a);
  if (a[0] == "player") return ExpectPlayer(a);
  if (a[0] == "character") return ExpectCharacter(a);
  if (a[0] == "menu") {
    if (a.size() != 2) throw BadScript("expect menu takes the captions, | between them");
    std::string have = MenuCaptions();
    if (have == a[1]) return {};
    return fmt::format("expected the floating buttons {}, they are {}", a[1], have);
  }
  if (a[0] != "carried") return ToolExpect().run(c, a);
  if (a.size() != 2) throw BadScript("expect carried takes a count");
  size_t have = Player::_this ? Player::_this->_rideList.size() : 0;
  if (have == size_t(Number(a[1]))) return {};
  return fmt::format("expected {} carried, there are {}", a[1], have);
}

// place TEMPLATE X Y Z [YAW [NAME]]: a copy of the template standing in the game scene.
Outcome Place(Context& c, const Args& a) {
  if (!Main::_GameRoot) return "expected a game scene to place something in, there is none";
  engine::Vec3 pos{float(Number(a[1])), float(Number(a[2])), float(Number(a[3]))};
  float yaw = a.size() >= 5 ? float(Number(a[4])) : 0;
  // Named as the template's own object, so that touch finds it, unless the script names it.
  std::string name = a.size() == 6 ? a[5] : a[0].substr(a[0].rfind('/') + 1);
  if (!Com::AddChild(a[0], Main::_GameRoot, name, pos, {0, yaw, 0}))
    return fmt::format("expected a template {} to place, there is none", a[0]);
  c.session.Frame();
  return {};
}

const bool kRegistered = [] {
  AddCommand({"home", 0, 0, Home});
  AddCommand({"start", 0, 0, Start});
  AddCommand({"goto", 3, 4, Goto});
  AddCommand({"touch", 1, 1, Touch});
  AddCommand({"hit", 0, 1, Hit});
  ToolPrint();
  AddCommand({"print", 1, 2, Print});
  ToolExpect();
  AddCommand({"expect", 1, -1, Expect});
  AddCommand({"place", 4, 6, Place});
  return true;
}();

}  // namespace

}  // namespace play
