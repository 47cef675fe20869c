// The daily login bonus of the home screen, and the server's clock that times it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Com {

// The login reply writes its digits as these letters (the server and the client share the table);
// the digit 9 stays as it is.
inline constexpr std::array<std::pair<char, char>, 9> kTimeLetters{{{'k', '0'},
                                                                    {'m', '1'},
                                                                    {'p', '2'},
                                                                    {'r', '3'},
                                                                    {'s', '4'},
                                                                    {'t', '5'},
                                                                    {'v', '6'},
                                                                    {'x', '7'},
                                                                    {'z', '8'}}};

constexpr int64_t kLoginBonusIntervalSec = 86400;
constexpr int kLoginBonusCoinMin = 1000, kLoginBonusCoinMax = 1999;
constexpr int kLoginBonusGemBase = 10;

// Does nothing outside the home scene, without "lastLogoutSec", while a scene load has begun, while
// the opening panel exists, or twice at one game time. callBack0 runs when the check ends without a
// bonus and when the bonus dialogs are done; callBack2 when a doubling video did not start in 7 s.
void CheckDailyLoginBonus(std::function<void()> callBack0 = {}, std::function<void()> callBack2 = {});
// Asks the server for its time; the device clock when the answer does not read; nothing without one.
void LoadLogin(std::function<void(int64_t)> callBack);
// The time written in a login reply, or -1.
int64_t ConvertTime(std::string_view t);
// s reads as a signed 64-bit decimal integer.
bool IsNum(std::string_view s);

// The texts of the bonus dialog and of the doubled one.
struct LoginBonus {
  int coin = 0, gem = 0;    // the bonus
  int coin0 = 0, gem0 = 0;  // held before it
  int inGameDate = 0;
};
std::string LoginBonusText(const LoginBonus& b, bool isEn);
std::string LoginBonusDoubledText(const LoginBonus& b, bool isEn);

}  // namespace Com
