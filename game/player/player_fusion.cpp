// Fusion and carrying: the shared steps of picking something up.
#include "game/player/player.h"

void Player::SetColiiderSize(float /*x*/, float /*y*/, float /*z*/, std::string_view /*type*/) {
  // TODO: what is missing: the riding box by vehicle type (fusion topic).
}
void Player::ResetRadius(float /*scale*/) {
  // TODO: what is missing: the box's riding radius (fusion topic).
}
void Player::HideInnnerObj(engine::Ref<engine::Object> /*m*/, bool /*isHide*/) {
  // TODO: what is missing: hiding the avatar's parts (fusion topic).
}
