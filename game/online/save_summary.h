// The save summary sent to the game's server at fixed events, its cipher, and the server's reply.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/encoding.h"

namespace Com {

// Uploads the save summary with this event name; no result, no failure reported.
void SaveSaver(std::string_view eventStr);
// The Base64 text of the encrypted message, or nothing when the cipher fails (no key or vector).
std::optional<std::string> EncryptString(std::string_view message);

// The ten tab-joined values that travel encrypted, for the moment d.
std::string SummaryText(int64_t d);
// The 31 fields, in the order the server reads them; nothing when the cipher fails. Moves the
// previous event name on.
std::optional<engine::net::Form> SummaryForm(int64_t d, std::string_view eventStr);
// The reply of the summary page: advert shares and the latest version. A line that cannot be
// handled ends the handling there.
void HandleSummaryReply(const std::string& text);

// Ranking requests that no screen sends.
void LoadRank(std::function<void()> callBack);
void LoadRanking(std::function<void(const std::string&, int64_t)> callBack);

}  // namespace Com
