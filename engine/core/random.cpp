/*
 * Draws integers and floats from one 64-bit generator shared by the whole process, so each draw
 * moves the sequence on for every caller.
 */
#include "engine/core/random.h"

#include <chrono>
#include <random>

namespace engine::random {
namespace {

std::mt19937_64& Engine() {
  static std::mt19937_64 e(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  return e;
}

}  // namespace

void Seed(uint64_t seed) { Engine().seed(seed); }
uint64_t Bits() { return Engine()(); }

int Int(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widening first keeps the subtraction from overflowing int; lo = -2 and hi = 3 give span 5, so
  // results run from -2 to 2.
  uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
  return int(int64_t(lo) + int64_t(Bits() % span));
}

float Value() {
  // 24 bits over [0, 1], both ends reachable.
  return float(Bits() >> 40) / float((1u << 24) - 1);
}

float Float(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  return lo + (hi - lo) * Value();
}

}  // namespace engine::random
