/*
 * Ties three character component types to the names that content uses for them, through one call
 * to RegisterCharacters.
 */
#include "game/characters/register.h"

#include "engine/scene/scene.h"
#include "game/characters/chara.h"

namespace game {

void RegisterCharacters() {
  engine::RegisterComponentType<CharaManager>("CharaManager");
  engine::RegisterComponentType<CharaParent>("CharaParent");
  engine::RegisterComponentType<CheckHitEnemy>("CheckHitEnemy");
}

}  // namespace game
