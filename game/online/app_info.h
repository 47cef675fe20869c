// Small facts about the app and the device, and the update notes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Com {

// The first len (at most 32) lower-case hexadecimal digits of a new random identifier.
std::string GetUID(int len);
// Whole seconds since 1970-01-01 UTC by the device clock.
int64_t GetUnixTime();
bool IsIOS();
bool IsAndroid();
// An iPad profile: the long footer banner stands in for the plain one.
bool IsPad();
std::string GetAppVersion();
// A plain decimal number ("2.4", "10"): digits with at most one point; versions and advert shares
// are written so.
std::optional<double> ReadDecimal(std::string_view s);
// Form encoding of the UTF-8 bytes, lower-case percent codes, "+" for a space.
std::string URLencode(std::string_view s);
// The recent update notes as rich text, in the forced language ("en", "jp") or, when empty, the
// current one.
std::string GetUpdateStr(std::string_view forceLang, int size_en, int size_jp);
// The version label's text: "Ver " + this version, then the latest published one when known. A
// newer one is large, bold and yellow; a latest text that is no decimal number shows nothing, so a
// server cannot slip tags into the label.
std::string VerText(std::string_view appVersion, std::string_view latestVer, bool isEn);
// The home screen's version text.
void UpdateVerTxt();

}  // namespace Com
