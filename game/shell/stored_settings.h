// The stored settings as most code uses them: thin wrappers over the process's key-value store that
// write and save at once, and reads that give the caller's default for an absent key. Every key the
// game uses is listed, with its type and readers' defaults, in key_table.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/store/store.h"

namespace Com {

// The process's store. A run that opened none (a tool, a test without a data folder) gets one that
// lives in memory only.
engine::Store& Storage();

// Stores the string and saves at once. An absent value stores "", as the store keeps no null.
void SaveLocal(std::string_view key, std::string_view value = {});
// The default when the key is absent, else the stored string; never "no value".
std::string LoadLocal(std::string_view key, std::string_view notExistValue = {});
// The stored integer when the key is present, else the given default (whatever the store's own is).
int LoadLocalInt(std::string_view key, int notExistValue);
void SaveLocalInt(std::string_view key, int value);
// Adds to a counter (0 when absent), saves at once and returns the new value. Spending coins also
// counts them under "consumeCoin". There is no lower bound: callers check a balance first.
int AddLocal(std::string_view key, int add);
// Today's local date, "yyyy/MM/dd": the day marks of daily bonuses.
std::string GetDateStr();
// Now as "yyyy/MM/dd HH:mm:ss", local time.
std::string GetDateTimeStr();
void SaveStore();

// While one lives, the wrappers above and SaveStore write without saving; when the last one ends,
// everything is saved in one go. A payment or a reward made of several keys (the coins and what they
// bought, the stones and the day's mark) is then kept whole or not at all when the game is killed.
class SaveTogether {
 public:
  SaveTogether();
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
};

// The legacy coin header: adds to _coin (not below 0) and shows it in "Header/TxtCoin".
void consumeCoin(int add);
void updateCoin();

}  // namespace Com
