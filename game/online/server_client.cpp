/*
 * Picks the server to talk to and runs requests against it without blocking the game. LoadServer
 * starts a GET, or a POST when there is a form, and Check then looks at it by timer until it is
 * done or the checks run out. A request ends in at most one of its two callbacks.
 */
#include "game/online/server_client.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/store/settings.h"
#include "game/online/game_server.h"
#include "game/shell/com.h"
#include "game/shell/timers.h"

namespace Com {

namespace {

// Equals the full span of the checks, so the HTTP limit and the polling give up at about the same
// time.
constexpr double kHttpTimeoutSec = kServerCheckSec * kServerMaxChecks;

std::optional<ServerAccess>& Injected() {
  static std::optional<ServerAccess> access;
  return access;
}

ServerAccess FromSettings() {
  const auto& s = engine::settings::Current();
  ServerAccess a;
  a.base = s.String("online.base_address");
  // An empty base tells Server() to pass over the settings, so the other values are not read.
  if (a.base.empty()) return a;
  // Pages are appended directly, so the base must end in a slash.
  if (a.base.back() != '/') a.base += '/';
  a.query_code = s.String("online.query_code");
  a.form_code = s.String("online.form_code");
  a.key_text = _KEYSTR();
  a.iv_text = _IVSTR();
  return a;
}

struct Request {
  std::shared_ptr<engine::net::HttpRequest> http;
  std::function<void(const std::string&)> callBack;
  std::function<void()> callBackError;
  int count = 0;
};

void Check(std::shared_ptr<Request> r) {
  ++r->count;
  if (r->http->done()) {
    if (!r->http->ok()) {
      engine::log::Trace("server request failed: {}", r->http->error());
      if (r->callBackError) r->callBackError();
    } else if (r->callBack) {
      r->callBack(r->http->text());
    }
    return;
  }
  if (r->count < kServerMaxChecks) {
    // The timer's closure shares ownership of the request and keeps it alive between checks.
    SetTimeout([r] { Check(r); }, kServerCheckSec);
    return;
  }
  r->http->Cancel();
  engine::log::Trace("server request given up after {} s", kHttpTimeoutSec);
  if (r->callBackError) r->callBackError();
}

}  // namespace

// An injected access wins over the settings, and these over GameServer. The settings are read
// once, so later changes to them go unnoticed, while an injection is looked up on each call.
const ServerAccess& Server() {
  if (Injected()) return *Injected();
  static const ServerAccess settings = FromSettings();
  if (!settings.base.empty()) return settings;
  return GameServer::Access();
}

// Passing nothing brings the normal choice back. A reference obtained from Server() should not be
// kept across this call.
void SetServerAccess(std::optional<ServerAccess> access) { Injected() = std::move(access); }

void LoadServer(std::string url, std::optional<engine::net::Form> form,
                std::function<void(const std::string&)> callBack, std::function<void()> callBackError) {
  auto r = std::make_shared<Request>();
  r->callBack = std::move(callBack);
  r->callBackError = std::move(callBackError);
  engine::net::HttpOptions options;
  options.timeout_seconds = kHttpTimeoutSec;
  options.max_reply_bytes = kServerMaxReplyBytes;
  r->http = form ? engine::net::HttpPost(std::move(url), *form, {}, options)
                 : engine::net::HttpGet(std::move(url), {}, options);
  SetTimeout([r] { Check(r); }, kServerCheckSec);
}

}  // namespace Com
