// Where a ridden or riding animal sits, by the avatar's own size class.
#include "game/player/player.h"

void Player::InitGattaiVerySmallChara(const std::string& /*type*/) {
  // TODO: what is missing: the very small class's placement table (fusion topic).
}
void Player::InitGattaiSmallChara(const std::string& /*type*/, engine::Ref<NPC> /*npc*/) {
  // TODO: what is missing: the small class's placement table (fusion topic).
}
void Player::InitGattaiMiddleChara(const std::string& /*type*/) {
  // TODO: what is missing: the middle class's placement table (fusion topic).
}
void Player::InitGattaiLargeChara(const std::string& /*type*/, bool /*isHuman*/) {
  // TODO: what is missing: the large class's placement table (fusion topic).
}
void Player::InitGattaiVeryLargeChara(const std::string& /*type*/, bool /*isHuman*/) {
  // TODO: what is missing: the very large class's placement table (fusion topic).
}
