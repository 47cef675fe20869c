// Swapping the avatar's model while the game runs (swimwear at the pool, and back).
#include <vector>

#include "game/player/player.h"
#include "game/shell/main.h"
#include "game/world/game_manager.h"

namespace GameManager {

namespace {

// What the player carries hangs on the avatar model: it waits on the scene's root, where it stands,
// while the model is replaced.
void MoveCarried(const std::vector<engine::Ref<engine::Object>>& carried, engine::Ref<engine::Object> to) {
  for (const auto& o : carried)
    if (o) o->SetParent(to, true);
}

}  // namespace

void Component::ChangeFbx(std::string fbxName, engine::Ref<engine::Object> m) {
  auto player = Player::_this;
  if (!player) return;
  if (!m) m = Player::_m;
  bool onPlayer = m == Player::_m;
  if (onPlayer) MoveCarried(player->_rideList, Main::_GameRoot);
  // The model's pose, motions, hand anchor and stored equipment come over with the load.
  player->LoadAvatar(fbxName, m, true);
  if (onPlayer) MoveCarried(player->_rideList, Player::_fbx);
  // The old cup went with the old model's hand: a new one while shots remain.
  if (player->_tapiocaShell > 0) AddTapiokaDrink();
}

}  // namespace GameManager
