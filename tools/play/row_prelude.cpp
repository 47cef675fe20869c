// A known state to start from, whatever the lines before left behind:
//   fresh [X Y Z [YAW]]   settles the player as every quest row begins (see row_prelude.h), goes to
//                         the point when one is given and throws whatever is carried, stepping out of
//                         a touch menu first: a vehicle or animal ridden is left where the player got.
// The throw comes after the move, so what is thrown lands where the new start wants it. It writes no
// store value of its own; the throws and the retry count as a player's would.
#include "tools/play/row_prelude.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/targets.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr int kMaxPanelsClosed = 6;
constexpr double kLoadingLimitSec = 10;
// The panels that may stay open over the play, each by its own close button.
constexpr const char* kCloseButtons[] = {"BtnCloseAddPanel", "BtnTabClose", "BtnCloseWarp", "BtnCloseQuest",
                                         "BtnCloseSeiseki"};

engine::Ref<engine::Object> ShownCloseButton() {
  for (const char* name : kCloseButtons)
    if (auto o = FindTarget(name); o && o->active_in_hierarchy()) return o;
  return {};
}

Outcome ClosePanels(Context& c) {
  for (int i = 0; i < kMaxPanelsClosed; ++i) {
    auto close = ShownCloseButton();
    if (!close) return {};
    if (auto failed = FindCommand("tap")->run(c, {close->path()})) return failed;
    c.session.Frame();
  }
  auto close = ShownCloseButton();
  if (!close) return {};
  return fmt::format("expected the panels closed, {} still shows", close->path());
}

bool LoadingShown() {
  for (auto& panel : engine::FindAll("SimpleLoading(Clone)"))
    if (panel->active_in_hierarchy()) return true;
  return false;
}

void FullHealth() {
  if (Player::_hp == Player::_maxHp) return;
  Player::_hp = Player::_maxHp;
  Player::setDamagePanel();
}

Outcome Fresh(Context& c, const Args& a) {
  if (a.size() != 0 && a.size() < 3) throw BadScript("fresh takes no point, or X Y Z [YAW]");
  if (auto failed = Settle(c)) return failed;
  if (!a.empty())
    if (auto failed = FindCommand("goto")->run(c, a)) return failed;
  return FindCommand("letgo")->run(c, {});
}

}  // namespace

Outcome Settle(Context& c) {
  if (!Player::_this || !Player::_t) return "expected a player to start from, there is none";
  c.session.ReleaseKeys();
  Player::WalkEnd();
  AnswerDialogs(c);
  // An advert's loading panel covers the screen a few seconds after a dialog: a player waits for it.
  c.session.AdvanceUntil([] { return !LoadingShown(); }, kLoadingLimitSec);
  AnswerDialogs(c);
  if (auto failed = FindCommand("rise")->run(c, {})) return failed;
  if (auto failed = ClosePanels(c)) return failed;
  FullHealth();
  c.session.Frame();
  return {};
}

namespace {

const bool kRegistered = [] {
  AddCommand({"fresh", 0, 4, Fresh});
  return true;
}();

}  // namespace
}  // namespace play
