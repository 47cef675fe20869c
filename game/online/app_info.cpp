#include "game/online/app_info.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/app/options.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

namespace Com {

std::string GetUID(int len) {
  // A random (version 4) identifier: 128 bits written as 32 hexadecimal digits.
  std::string hex = fmt::format("{:016x}{:016x}", engine::random::Bits(), engine::random::Bits());
  if (len < 0) len = 0;
  return hex.substr(0, size_t(len));
}

int64_t GetUnixTime() { return int64_t(std::floor(engine::time::WallClock())); }

bool IsIOS() { return engine::platform::IsIOS(engine::platform::CurrentProfile()); }

std::string GetAppVersion() { return engine::app::kVersion; }

std::string GetUpdateStr(std::string_view /*forceLang*/, int /*size_en*/, int /*size_jp*/) {
  // TODO: what is missing: the update notes in both languages.
  return "";
}

void UpdateVerTxt() {
  // TODO: what is missing: the home screen's version text.
}

}  // namespace Com
