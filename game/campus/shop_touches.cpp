// The counters that open when the player walks into them: the rock-paper-scissors box, the ATM, the
// tapioca store and its seller, and the post box. Each relay answers the player's own box only.
#include "engine/core/object.h"
#include "game/shell/hit_test.h"
#include "game/world/game_manager.h"

namespace GameManager {

void Component::InitShopTouches() {
  HitTest::Add("ZyankenCube", [] { ShowZyanken(); });
  if (auto atm = engine::Find("ConbiniATM"))
    HitTest::Add(
        "ConbiniATM", [atm] { StartConbiniATM(atm); }, true, {}, {}, atm);
  for (const char* store : {"TapiokaStore", "TapiocaPenguin"})
    HitTest::Add(
        store, [] { StartTapiokaStore(); }, true, [] { EndTapiokaStore(); });
  HitTest::Add("PostBox", [] { InitPostBox(); });
}

}  // namespace GameManager
