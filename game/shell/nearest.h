// Finding the nearest object or character to the player, and turning things towards a point.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class NPC;

namespace Com {

// The member nearest to t0 (the player's root when none) in world positions, if strictly closer
// than distance0; of equal ones the first in the list.
engine::Ref<engine::Object> GetNearGameObject(const std::vector<engine::Ref<engine::Object>>& list,
                                              engine::Ref<engine::Object> t0, float distance0);
// The live character whose model is nearest to the player (world positions), if strictly closer.
engine::Ref<NPC> GetNearChara(float maxDistance);
// Every live character whose model's local position is closer than range to the player's, in roster order.
std::vector<engine::Ref<NPC>> GetNearCharas(int range);
// Turns t about the vertical axis to face target over 0.4 s (game time); isAnime is not used.
void LookAt(engine::Vec3 target, engine::Ref<engine::Object> t, bool isAnime = false);
// Turns every member fully towards target, at once.
void LookAtArray(engine::Ref<engine::Object> target, const std::vector<engine::Ref<engine::Object>>& list);

// The yaw, in degrees, that looks from `from` towards `to` in the horizontal plane.
float YawTowards(engine::Vec3 from, engine::Vec3 to);

}  // namespace Com
