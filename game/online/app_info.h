// Small facts about the app and the device, and the update notes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Com {

// The first len hexadecimal digits of a new unique identifier.
std::string GetUID(int len);
// Whole seconds since 1970-01-01 UTC by the device clock.
int64_t GetUnixTime();
bool IsIOS();
std::string GetAppVersion();
// The recent update notes as rich text, in the forced language ("en", "jp") or, when empty, the
// current one.
std::string GetUpdateStr(std::string_view forceLang, int size_en, int size_jp);
// The home screen's version text.
void UpdateVerTxt();

}  // namespace Com
