/*
 * Turns numbers and second counts into display strings by plain arithmetic and fmt, with no shared
 * state or locale.
 */
#include "game/shell/number_text.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace Com {
namespace {

// "00", "05", "-05", "123": at least two digits, the sign kept in front.
std::string TwoDigits(int v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

}  // namespace

std::string AddComma(int num) {
  // Widened before negating, because -2147483648 has no positive int counterpart.
  std::string digits = std::to_string(num < 0 ? -int64_t(num) : int64_t(num));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 the digits left are a multiple of 3 at i = 1 and 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return num < 0 ? "-" + out : out;
}

std::string GetSecToStrTime(int sec) {
  int hours = sec / 3600;
  // 3725 s gives 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
  int minutes = sec / 60 - hours * 60;
  int seconds = sec % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string GetRound(float num, int syousuuKirisute) {
  double v = engine::RoundHalfEven(double(num), syousuuKirisute);
  std::string s = fmt::format("{:.{}f}", v, std::max(0, syousuuKirisute));
  // Without this check, 100 at no decimals would be stripped to "1".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // -0.04 at one decimal becomes "-0.0", then "-0" after stripping.
  if (s == "-0") s = "0";
  return s;
}

std::string AddZero(float per, int zeroCount) {
  double v = engine::RoundHalfEven(double(per), zeroCount == 2 ? 2 : 1);
  return zeroCount == 2 ? fmt::format("{:.2f}", v) : fmt::format("{:.1f}", v);
}

}  // namespace Com
