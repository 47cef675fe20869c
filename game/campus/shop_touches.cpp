// The counters that open when the player walks into them: the rock-paper-scissors box, the ATM, the
// tapioca store and its seller, and the post box. Each relay answers the player's own box only.
#include "engine/core/object.h"
#include "game/shell/hit_test.h"
#include "game/world/game_manager.h"

namespace GameManager {

void Component::InitShopTouches() {
  engine::Ref<Component> self = this;
  HitTest::Add("ZyankenCube", [self] {
    if (self) self->ShowZyanken();
  });
  if (auto atm = engine::Find("ConbiniATM"))
    HitTest::Add(
        "ConbiniATM",
        [self, atm] {
          if (self) self->StartConbiniATM(atm);
        },
        true, {}, {}, atm);
  for (const char* store : {"TapiokaStore", "TapiocaPenguin"})
    HitTest::Add(
        store,
        [self] {
          if (self) self->StartTapiokaStore();
        },
        true,
        [self] {
          if (self) self->EndTapiokaStore();
        });
  HitTest::Add("PostBox", [self] {
    if (self) self->InitPostBox();
  });
}

}  // namespace GameManager
