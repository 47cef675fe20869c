// Walking into a thing as a player does, shared by every command that touches something (touch,
// walkup, approach, meet, take, face): the nearest thing of a name, a spot some metres off it facing
// it, and the stick pushed straight ahead.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "tools/play/commands.h"

namespace play {

// The nearest object of that name (shown ones, as a bare name finds them); none when there is none.
engine::Ref<engine::Object> NearestNamed(const std::string& name, engine::Vec3 at);
// The flat way out from `centre` to `from`; -z when they stand on one spot.
engine::Vec3 AwayFrom(engine::Vec3 centre, engine::Vec3 from);
// Puts the player at `spot`, a hand's width up so that it lands rather than sticks, facing along `ahead`.
void StandAt(engine::Vec3 spot, engine::Vec3 ahead);
// Pushes the stick straight ahead for `limit` seconds, or until `arrived` holds, then lets go and
// lets one frame pass; false when it never arrived.
bool WalkAhead(Context& c, double limit, const std::function<bool()>& arrived = {});

}  // namespace play
