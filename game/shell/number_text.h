// Numbers and times as the player reads them.
#pragma once

#include <string>

namespace Com {

// Thousands separators ("#,0"): "-1,234,567".
std::string AddComma(int num);
// "hh:mm:ss", hours not limited to two digits, each part keeping its sign.
std::string GetSecToStrTime(int sec);
// num rounded half to even at that many decimals, without trailing zeros ("1.2" for 1.25 at 1).
std::string GetRound(float num, int syousuuKirisute);
// Two decimals for zeroCount 2, one for any other value.
std::string AddZero(float per, int zeroCount);

}  // namespace Com
