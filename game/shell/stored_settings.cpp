/*
 * Wraps the process's key-value store for the rest of the game: a keyed call checks its key, goes
 * through Storage(), and a write then ends in SaveUnlessHeld. The shared count g_savesHeld puts
 * those saves off while a SaveTogether scope lives. The date strings come from the wall clock, and
 * the header's coin counter works on _coin alone, apart from the stored "coin".
 */
#include "game/shell/stored_settings.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "game/shell/com.h"
#include "game/shell/key_table.h"
#include "game/shell/scene_objects.h"

namespace Com {
namespace {

constexpr std::string_view kCoinKey = "coin";
constexpr std::string_view kConsumeCoinKey = "consumeCoin";

// Local calendar time of the (injectable) wall clock.
std::tm LocalNow() {
  std::time_t now = std::time_t(engine::time::WallClock());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// A count and not a flag, so scopes can nest: with two alive, the inner one's end takes it from 2
// to 1 and saves nothing, the outer one's takes it to 0 and saves.
int g_savesHeld = 0;  // the SaveTogether scopes alive

void SaveUnlessHeld(engine::Store& s) {
  if (g_savesHeld == 0) s.Save();
}

}  // namespace

// The process id in the fallback folder's name keeps two such runs at the same time from sharing
// one file.
engine::Store& Storage() {
  if (auto* s = engine::store::Current()) return *s;
  // Nothing opened the player's store: keep this run's values apart from it.
  auto dir = std::filesystem::temp_directory_path() /
             fmt::format("zelmorix-store-{}", engine::platform::ProcessId());
  engine::log::Warn("No saved game is open; this run keeps its values in {}", dir.string());
  return engine::store::Open(dir / "save.db");
}

void SaveLocal(std::string_view key, std::string_view value) {
  CheckKey(key);
  auto& s = Storage();
  s.SetString(key, value);
  SaveUnlessHeld(s);
}

std::string LoadLocal(std::string_view key, std::string_view notExistValue) {
  CheckKey(key);
  return Storage().GetString(key, notExistValue);
}

int LoadLocalInt(std::string_view key, int notExistValue) {
  CheckKey(key);
  return Storage().GetInt(key, notExistValue);
}

void SaveLocalInt(std::string_view key, int value) {
  CheckKey(key);
  auto& s = Storage();
  s.SetInt(key, value);
  SaveUnlessHeld(s);
}

int AddLocal(std::string_view key, int add) {
  CheckKey(key);
  auto& s = Storage();
  // Spending 30 of 100 coins with 20 already counted leaves "coin" at 70 and "consumeCoin" at 50,
  // both written before the one save. The lowest int has no positive counterpart, so the amount is
  // held at -INT32_MAX before its sign is turned.
  int current = s.GetInt(key, 0);
  // Spending is counted for the rankings of coins spent.
  if (add < 0 && key == kCoinKey)
    s.SetInt(kConsumeCoinKey,
             engine::SaturatingAdd(s.GetInt(kConsumeCoinKey, 0), -std::max(add, -INT32_MAX)));
  int result = engine::SaturatingAdd(current, add);
  s.SetInt(key, result);
  SaveUnlessHeld(s);
  return result;
}

std::string GetDateStr() {
  std::tm t = LocalNow();
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give "2024/01". The padding makes the
  // text order the date order.
  return fmt::format("{:04}/{:02}/{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string GetDateTimeStr() {
  std::tm t = LocalNow();
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                     t.tm_hour, t.tm_min, t.tm_sec);
}

void SaveStore() { SaveUnlessHeld(Storage()); }

SaveTogether::SaveTogether() { ++g_savesHeld; }

SaveTogether::~SaveTogether() {
  if (--g_savesHeld == 0) Storage().Save();
}

void consumeCoin(int add) {
  // A positive amount adds and a negative one spends: 10 with -25 stops at 0.
  _coin += float(add);
  if (_coin < 0) _coin = 0;
  updateCoin();
}

void updateCoin() { SetTxt("Header/TxtCoin", fmt::format("{}", _coin)); }

}  // namespace Com
