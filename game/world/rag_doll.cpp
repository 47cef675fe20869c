#include "game/world/game_manager.h"

#include "game/characters/chara.h"

namespace GameManager {

void SetRagDoll(engine::Ref<engine::Object> /*m2*/, engine::Ref<Chara> /*chara*/) {
  // TODO: what is missing: the limp body of a human and the flag of any other character.
}

void RemoveRagDoll(engine::Ref<engine::Object> /*m2*/, engine::Ref<Chara> /*chara*/) {
  // TODO: what is missing: the end of the limp state.
}

}  // namespace GameManager
