// HTTP requests that never block a frame: libcurl's multi interface, driven once a frame from the
// input phase. HTTPS checks the server's certificate; plain HTTP is allowed only to this machine.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/encoding.h"

namespace engine::net {

struct HttpOptions {
  double timeout_seconds = 10;        // the whole request, connection included
  size_t max_reply_bytes = 1u << 20;  // a longer reply is cut there and counts as failed
};

class HttpRequest {
 public:
  const std::string& url() const { return url_; }
  // Set by the poll that saw the request end; never inside the call that started it.
  bool done() const { return done_; }
  // Done, with a status below 400 and the whole reply.
  bool ok() const { return done_ && error_.empty(); }
  int status() const { return status_; }  // 0 when no answer came
  // The reply body (the first max_reply_bytes of it when it was too long).
  const std::string& text() const { return text_; }
  // Empty on success; otherwise says why ("HTTP status 404", "timed out after 5 s", ...).
  const std::string& error() const { return error_; }
  // Ends it now, without its callback.
  void Cancel();

 private:
  friend struct HttpClient;
  std::string url_;
  std::string text_;
  std::string error_;
  int status_ = 0;
  bool done_ = false;
  bool cut_ = false;
  size_t max_reply_bytes_ = 0;
  double timeout_seconds_ = 0;
  std::function<void(const HttpRequest&)> on_done_;
  void* handle_ = nullptr;
};

using HttpCallback = std::function<void(const HttpRequest&)>;

// Start at once and return; on_done runs on the main thread, guarded, from a later poll.
std::shared_ptr<HttpRequest> HttpGet(std::string url, HttpCallback on_done = {}, HttpOptions options = {});
// An HTML form POST (application/x-www-form-urlencoded), fields in the order added.
std::shared_ptr<HttpRequest> HttpPost(std::string url, const Form& form, HttpCallback on_done = {},
                                      HttpOptions options = {});

// Moves every request on; tests may call it in a loop.
void PollHttp();
// For scripted runs on a virtual clock: each poll waits until every running request has its answer,
// so a reply arrives in the same frame on every run, however busy the machine.
void SetSettledPolls(bool on);
// Polls requests and local servers in every frame's input phase.
void InstallNetHooks();
size_t HttpInFlight();

// HTTPS anywhere; HTTP only to localhost, 127.0.0.0/8 and ::1. Says why not in `why`.
bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);

}  // namespace engine::net
