// The convenience store's ATM: a time deposit of 100 coins that pays them back with 50 to 1000 coins of
// interest after eight hours of real time, across restarts.
#pragma once

#include <cstdint>
#include <string>

namespace Campus {

constexpr int kDepositCoins = 100;
constexpr int64_t kDepositSec = 8 * 3600;
// Seconds the deposit still has to wait (0 or less: it is due).
int64_t DepositSecondsLeft(int64_t startSec, int64_t nowSec);
std::string AtmWaitText(int64_t secondsLeft, bool isEn);
std::string AtmPayoutText(int interest, int coinsBefore, bool isEn);

}  // namespace Campus
