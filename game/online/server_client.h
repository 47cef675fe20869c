// The game's web server as the client sees it: where it is, the access codes and summary cipher
// texts shared with it, and the request routine every call goes through. With no base address in
// the settings the game starts its own server on this machine, with codes drawn at random.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/encoding.h"

namespace Com {

struct ServerAccess {
  std::string base;        // ends in "/zelmorixSimulator/"
  std::string query_code;  // "p" in every page address
  std::string form_code;   // "p" in every form
  std::string key_text;    // the summary cipher's key text (32 characters)
  std::string iv_text;     // and its initialisation-vector text
};

// The server of the settings, or the game's own one, started on first use.
const ServerAccess& Server();
// For tests: talk to this server from now on (nullopt goes back to the settings).
void SetServerAccess(std::optional<ServerAccess> access);

// Checks every 0.25 s, gives up after 20 checks.
constexpr float kServerCheckSec = 0.25f;
constexpr int kServerMaxChecks = 20;
// A reply longer than this counts as failed: no page of ours comes near it.
constexpr size_t kServerMaxReplyBytes = 512 * 1024;

// A GET, or a form POST when a form is given. Returns at once; later exactly one of the callbacks
// runs (none when the one due is empty): callBack with the reply, or callBackError on a transport
// error, a status of 400 or more, a reply too long, or no answer within 5 s.
void LoadServer(std::string url, std::optional<engine::net::Form> form,
                std::function<void(const std::string&)> callBack, std::function<void()> callBackError = {});

}  // namespace Com
