// The game's short forms of a random number.
#pragma once

namespace Com {

// Random float from min to max, both included; 0 or 1 with equal chance.
float R(float min, float max);
float Rad01();

}  // namespace Com
