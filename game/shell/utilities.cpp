/*
 * Gathers stateless helpers: numbers and times turned into display text, loose name matching,
 * shuffles and random picks. The shuffles change the caller's vector and return a reference to it,
 * while Concat builds a new one. Randomness comes from the engine's source, directly or as a
 * shuffle's seed, so a fixed seed repeats the results.
 */
#include "game/shell/utilities.h"

#include <cstdlib>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Com {
namespace {

// A generator of its own for each shuffle, seeded from the engine's random source (which the game
// seeds from the clock): a fresh order each time, and the same run again under a fixed seed.
std::mt19937 FreshlySeeded() { return std::mt19937(uint32_t(engine::random::Bits())); }

// "00", "05", "-05", "123": at least two digits, the sign kept in front.
std::string TwoDigits(int v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

}  // namespace

std::string AddComma(int num) {
  // Widened before the sign is turned, as the lowest int has no positive int counterpart.
  std::string digits = std::to_string(num < 0 ? -int64_t(num) : int64_t(num));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "1234567" gets one with six
    // left and one with three left.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return num < 0 ? "-" + out : out;
}

std::string GetSecToStrTime(int sec) {
  // Division truncates toward zero, so 3725 gives "01:02:05" and -3725 gives "-01:-02:-05".
  int hours = sec / 3600;
  int minutes = sec / 60 - hours * 60;
  int seconds = sec % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string GetRound(float num, int syousuuKirisute) {
  double v = engine::RoundHalfEven(double(num), syousuuKirisute);
  std::string s = fmt::format("{:.{}f}", v, std::max(0, syousuuKirisute));
  // Only text with a point is trimmed, or "100" at no decimals would shrink to "1". "3.00" loses
  // its zeros and then the bare point.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative such as -0.04 at one decimal can round to a negative zero, which should show
  // no sign.
  if (s == "-0") s = "0";
  return s;
}

std::string AddZero(float per, int zeroCount) {
  double v = engine::RoundHalfEven(double(per), zeroCount == 2 ? 2 : 1);
  return zeroCount == 2 ? fmt::format("{:.2f}", v) : fmt::format("{:.1f}", v);
}

bool Contain(const std::vector<std::string>& a, std::string_view s) {
  if (s.empty()) return false;
  for (const std::string& e : a) {
    // An empty element is found in any text and would make every name match.
    if (e.empty()) continue;
    if (e.find(s) != std::string::npos || s.find(e) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string>& ShufflStringArray(std::vector<std::string>& a) {
  std::mt19937 gen = FreshlySeeded();
  for (size_t n = a.size(); n >= 2; --n) {
    // The draw includes the last open place itself, so an item may stay put; leaving it out would
    // rule out some orders.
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
    // Lowered only after the draw: n was the number of open rows and is now the index of the last
    // one.
    --n;
    // Only the first two columns move: the name tables have two.
    for (size_t col = 0; col < 2 && col < a[k].size() && col < a[n].size(); ++col)
      std::swap(a[k][col], a[n][col]);
  }
  return a;
}

std::vector<std::string> Concat(const std::vector<std::string>& a1, const std::vector<std::string>& a2) {
  std::vector<std::string> out = a1;
  out.insert(out.end(), a2.begin(), a2.end());
  return out;
}

float R(float min, float max) { return engine::random::Float(min, max); }

// Int leaves out its upper end, so 2 never comes up.
float Rad01() { return float(engine::random::Int(0, 2)); }

// Finds "f0" anywhere in the name, not just at its start; an empty reference is false.
bool IsHuman(engine::Ref<engine::Object> fbx) { return fbx && fbx->name().find("f0") != std::string::npos; }

// Matches part of the name, case included, so a numbered copy such as "SchoolDesk (3)" counts.
bool isDeskChair(std::string_view name) {
  for (std::string_view part : {"SchoolChair", "SchoolDesk", "TeacherDesk"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

}  // namespace Com
