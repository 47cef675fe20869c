// The one random source; seeded from the clock unless a seed is injected.
#pragma once

#include <cstdint>

namespace engine::random {

void Seed(uint64_t seed);
// Upper bound excluded; an empty or reversed range gives the lower bound.
int Int(int lo, int hi);
// Both bounds included; reversed bounds are accepted.
float Float(float lo, float hi);
// 0..1, both included.
float Value();
uint64_t Bits();

}  // namespace engine::random
