// The game's own web server, started on this machine when the settings name no other: it answers
// the seven pages the client calls, keeps the save summaries in a store file of its own and serves
// the ranking, the report card and the staff roll in both languages. Its access codes, cipher key
// and vector are drawn afresh at every start, so none is built into the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/online/server_client.h"

namespace GameServer {

// Starts the server on first use (its store in the data folder) and returns how to reach it.
const Com::ServerAccess& Access();
// Starts (or restarts) it with its store in this file; false when it cannot bind a port.
bool Start(const std::filesystem::path& storeFile);
void Stop();

// Unix seconds written with the login reply's letters, and back; -1 when it does not read.
std::string LetteredTime(int64_t unixSec);

// "<", ">", "&", quotes become entities: whatever a request carries is shown as text, never as markup.
std::string HtmlEscape(std::string_view s);

}  // namespace GameServer
