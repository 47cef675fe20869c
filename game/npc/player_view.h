// The player as the characters see it: where it stands, and what it holds, carries or rides.
#pragma once

#include "engine/core/object.h"

namespace PlayerView {

engine::Vec3 Position();  // the local position of the player's root
bool Exists();
bool Holds(engine::Ref<engine::Object> m);  // held, or being thrown
bool Rides(engine::Ref<engine::Object> m);  // ridden, fused with or carried
bool InCar();
bool InCardboardBox();
bool CallsFollowers();
bool Moves();

}  // namespace PlayerView
