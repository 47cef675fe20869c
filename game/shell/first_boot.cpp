/*
 * Counts starts in the store and fills in the defaults when the stored count is zero. Init lets
 * only its first call in a process through, raises bootCount, writes the defaults if needed and
 * ends with a single Save that covers both.
 */
#include "game/shell/first_boot.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "game/online/app_info.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"
#include "game/shell/stored_settings.h"

namespace FirstBoot {
namespace {

constexpr int kStartCoins = 500;
constexpr int kNameNumberMax = 9999;
constexpr int kUidLength = 10;

// Memory (MB) below which a device starts at a lower quality.
constexpr int kIOSLowMB = 1600, kIOSMiddleMB = 2100, kOtherLowMB = 3100;

void WriteFirstStartValues(engine::Store& s) {
  s.SetString("lang", Lang::IsJpDevice() ? "jp" : "en");
  // Set before charaName, which picks its Latin or Japanese stem by this flag.
  Com::_isEn = s.GetString("lang") == "en";
  s.SetString("uid", Com::GetUID(kUidLength));
  s.SetString("charaName", fmt::format("{}{}", Com::_isEn ? "SchoolGirl" : "スクールガール",
                                       engine::random::Int(1, kNameNumberMax + 1)));
  s.SetString("firstBootDate", Com::GetDateTimeStr());
  s.SetInt("coin", kStartCoins);
  s.SetInt("gem", 0);
  s.SetInt("totalPlayTime", 1);
  s.SetLong("lastLogoutSec", Com::GetUnixTime());
  s.SetBool("isNotificationOff", false);
  s.SetInt("inGameDate", 0);
  s.SetInt("quality", QualityFor(Com::IsIOS(), engine::platform::SystemMemoryMB()));
  s.SetInt("Volume", 1);
}

}  // namespace

// A limit belongs to the step above it: on iOS 1600 MB gives 2 and 2100 MB gives 3. Other devices
// get 1 below 3100 MB and otherwise 3, never 2.
int QualityFor(bool isIOS, int memoryMB) {
  if (isIOS) return memoryMB < kIOSLowMB ? 1 : memoryMB < kIOSMiddleMB ? 2 : 3;
  return memoryMB < kOtherLowMB ? 1 : 3;
}

void Init() {
  if (_accessCount > 0) return;
  _accessCount = 1;
  auto& s = Com::Storage();
  int bootCount = s.GetInt("bootCount", 0);
  s.SetInt("bootCount", bootCount + 1);
  if (bootCount == 0) WriteFirstStartValues(s);
  s.Save();
}

}  // namespace FirstBoot
