// The steps that taking and letting go share (player_fusion.cpp, player_throw.cpp).
#pragma once

#include <string>

#include "game/player/player.h"

namespace player_fusion {

// Each vehicle flag picks up its test on the partner's name; only a throw clears them.
void OrVehicleFlags(Chara& c, const std::string& name);
// Drops destroyed things from the carried list and their characters from the map.
void DropDestroyed(Player& pl);
// The formation button shows while something is carried.
void ShowFormationBtn();
// The upward part of a throw's direction for the camera pivot's pitch (degrees, 0 to 360): flat
// looking level or down, rising steeply as the camera looks up.
float AimUp(float pitch);
// Throws the first carried object (_getItem).
void Throw(Player& pl);
// The one-button throw offer.
void OfferThrow();

}  // namespace player_fusion
