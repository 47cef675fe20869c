// What the characters ask of the player that the player's own header does not offer yet.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace PlayerView {

engine::Vec3 Position();  // the local position of the player's root
bool Exists();
bool Holds(engine::Ref<engine::Object> m);  // held, or being thrown
bool Rides(engine::Ref<engine::Object> m);  // ridden or fused with
bool InCar();
bool CallsFollowers();
bool Moves();
// An action for the player's touch of any object of that name (a later one replaces an earlier one);
// the registry belongs to the player of the running game scene.
void AddHitCheck(const std::string& name, std::function<void()> callBack);
// Runs the action registered for name; false when there is none.
bool RunHitCheck(std::string_view name);

}  // namespace PlayerView
