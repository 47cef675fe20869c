// Swapping the avatar's model while the game runs (swimwear at the pool, and back).
#include "game/player/player.h"
#include "game/world/game_manager.h"

namespace GameManager {

void Component::ChangeFbx(std::string fbxName, engine::Ref<engine::Object> m) {
  auto player = Player::_this;
  if (!player) return;
  player->LoadAvatar(fbxName, m, true);
  // The old cup went with the old model's hand: a new one while shots remain.
  if (player->_tapiocaShell > 0) AddTapiokaDrink();
  // TODO: what is missing: carried objects and the stored equipment move to the new model once
  // carrying and equipment exist.
}

}  // namespace GameManager
