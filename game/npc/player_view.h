// What the characters ask of the player that the player's own header does not offer yet.
#pragma once

#include "engine/core/object.h"

namespace PlayerView {

engine::Vec3 Position();  // the local position of the player's root
bool Exists();
bool Holds(engine::Ref<engine::Object> m);  // held, or being thrown
bool Rides(engine::Ref<engine::Object> m);  // ridden or fused with
bool InCar();
bool CallsFollowers();
bool Moves();

}  // namespace PlayerView
