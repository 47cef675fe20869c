// Going somewhere through the warp panel, as a player does it:
//
//   warp KEY   waits for a fading notice over the game screen to go, taps the warp button, puts away
//              the panel's unlock hint if it shows, taps the destination ("Warp_" + KEY, such as 1-1,
//              GYM or SCOOTER) and, when the destination is still locked, confirms its unlock (the
//              script sets the coins). Fails when the panel is still open afterwards: the player has
//              not gone.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/world/game_manager.h"
#include "tools/play/commands.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr const char* kWarpButton = "/GameRoot/UI/UI_Param/BtnWarp";
constexpr double kSettleSec = 0.3;
constexpr double kNoticeLimitSec = 6;  // a first-use notice fades by itself after 5 s

bool NoticeShown() {
  for (auto& notice : engine::FindAll("DialogFade(Clone)"))
    if (notice->active_in_hierarchy()) return true;
  return false;
}

bool PanelOpen() { return GameManager::_Warp && GameManager::_Warp->active_in_hierarchy(); }

// The OK of the dialog on top: the panel's hint or the unlock question.
engine::Ref<engine::Object> ShownDialogOk() {
  engine::Ref<engine::Object> last;
  for (auto& ok : engine::FindAll("BtnOK"))
    if (ok->active_in_hierarchy() && ok->Get<engine::ui::Button>()) last = ok;
  return last;
}

Outcome TapAndSettle(Context& c, const std::string& target) {
  if (auto failed = FindCommand("tap")->run(c, {target})) return failed;
  c.session.Advance(kSettleSec);
  return {};
}

Outcome Warp(Context& c, const Args& a) {
  const std::string destination = "Warp_" + a[0];
  c.session.AdvanceUntil([] { return !NoticeShown(); }, kNoticeLimitSec);
  if (!PanelOpen())
    if (auto failed = TapAndSettle(c, kWarpButton)) return failed;
  if (auto hint = ShownDialogOk())
    if (auto failed = TapAndSettle(c, hint->path())) return failed;
  if (auto failed = TapAndSettle(c, destination)) return failed;
  if (auto unlock = ShownDialogOk())
    if (auto failed = TapAndSettle(c, unlock->path())) return failed;
  if (PanelOpen())
    return fmt::format("expected the warp to {} to happen, the panel is still open (coins: {})", a[0],
                       StoreValueText("coin"));
  return {};
}

const bool kRegistered = [] {
  AddCommand({"warp", 1, 1, Warp});
  return true;
}();

}  // namespace
}  // namespace play
