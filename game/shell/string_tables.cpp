#include "game/shell/string_tables.h"

#include <cstdint>
#include <random>
#include <utility>

#include "engine/core/random.h"

namespace Com {
namespace {

// A generator of its own for each shuffle, seeded from the engine's random source (which the game
// seeds from the clock): a fresh order each time, and the same run again under a fixed seed.
std::mt19937 FreshlySeeded() { return std::mt19937(uint32_t(engine::random::Bits())); }

}  // namespace

bool Contain(const std::vector<std::string>& a, std::string_view s) {
  if (s.empty()) return false;
  for (const std::string& e : a) {
    if (e.empty()) continue;
    if (e.find(s) != std::string::npos || s.find(e) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string> Concat(const std::vector<std::string>& a1, const std::vector<std::string>& a2) {
  std::vector<std::string> out = a1;
  out.insert(out.end(), a2.begin(), a2.end());
  return out;
}

std::vector<std::string>& ShufflStringArray(std::vector<std::string>& a) {
  std::mt19937 gen = FreshlySeeded();
  for (size_t n = a.size(); n >= 2; --n) {
    size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(gen);
    std::swap(a[k], a[n - 1]);
  }
  return a;
}

std::vector<std::vector<std::string>>& ShufflStringArray2(std::vector<std::vector<std::string>>& a) {
  std::mt19937 gen = FreshlySeeded();
  size_t n = a.size();
  while (n > 1) {
    size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(gen);
    --n;
    // Only the first two columns move: the name tables have two.
    for (size_t col = 0; col < 2 && col < a[k].size() && col < a[n].size(); ++col)
      std::swap(a[k][col], a[n][col]);
  }
  return a;
}

}  // namespace Com
