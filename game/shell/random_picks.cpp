/*
 * Forwards to engine::random; Int's upper bound is exclusive, hence 2.
 */
#include "game/shell/random_picks.h"

#include "engine/core/random.h"

namespace Com {

float R(float min, float max) { return engine::random::Float(min, max); }

float Rad01() { return float(engine::random::Int(0, 2)); }

}  // namespace Com
