/*
 * Runs HTTP transfers through one shared libcurl multi handle without blocking the caller, except
 * when settled polls are on. Start checks the address, sets up an easy handle and files the
 * request under it; Poll moves the transfers on, collects the ended ones and runs their callbacks
 * last. A refused request takes the same path out, through its own list. The client has no lock,
 * so starting, polling and cancelling belong on one thread.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/net/local_server.h"

namespace engine::net {

namespace {

constexpr const char* kUserAgent = "zelmorix/1.0";

std::string Lower(std::string s) {
  // Taken as unsigned char because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool IsLoopbackHost(std::string host) {
  host = Lower(host);
  if (host == "localhost" || host == "[::1]") return true;
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace

struct HttpClient {
  CURLM* multi = nullptr;
  // Holds a reference to each request while curl has a raw pointer to it, so a caller may drop the
  // returned pointer and still get the callback.
  std::unordered_map<CURL*, std::shared_ptr<HttpRequest>> running;
  std::vector<std::shared_ptr<HttpRequest>> refused;  // finish at the next poll, never inside the call
  bool settled = false;
  static constexpr int kSettleWaitMs = 20;

  HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  // Follows libcurl's order: take each easy handle out of the multi handle, clean it up, then
  // clean up the multi handle.
  ~HttpClient() {
    for (auto& [easy, request] : running) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
  }

  static HttpClient& Get() {
    static HttpClient client;
    return client;
  }

  std::shared_ptr<HttpRequest> Start(std::string url, const Form* form, HttpCallback on_done,
                                     HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    request->url_ = std::move(url);
    request->on_done_ = std::move(on_done);
    request->max_reply_bytes_ = options.max_reply_bytes;
    request->timeout_seconds_ = options.timeout_seconds;
    std::string why;
    CURL* easy = IsAllowedUrl(request->url_, &why) ? curl_easy_init() : nullptr;
    // A refusal still returns a request, not null, so callers learn of it through error() and the
    // callback like any other failure. An empty reason means curl gave no handle.
    if (!easy) {
      request->error_ = why.empty() ? "cannot start a request" : why;
      refused.push_back(request);
      return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect could lead to plain HTTP elsewhere
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");  // this machine is never proxied
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // 2.5 s becomes 2500 ms. Curl takes 0 as no limit, and the settled wait in Poll counts on a
    // limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.timeout_seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    // Curl copies the body here, so the temporary string may go. It measures it up to the first
    // zero byte, which Encode never leaves in, as it writes one as "%00".
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->Encode().c_str());
    request->handle_ = easy;
    running.emplace(easy, request);
    curl_multi_add_handle(multi, easy);
    int still = 0;
    curl_multi_perform(multi, &still);  // sends what it can now; completion is seen by the next poll
    return request;
  }

  // Keeps at most max_reply_bytes; refusing the rest makes curl end the transfer.
  static size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<HttpRequest*>(user);
    size_t n = size * count;
    // Taking the smaller value first keeps the subtraction from wrapping. With a limit of 10 and 8
    // bytes held, a chunk of 5 has room for 2: those are kept and the reply is marked cut. A chunk
    // that fits exactly is not cut.
    size_t room = r->max_reply_bytes_ - std::min(r->max_reply_bytes_, r->text_.size());
    if (n > room) {
      r->text_.append(data, room);
      r->cut_ = true;
      return 0;
    }
    r->text_.append(data, n);
    return n;
  }

  void Finish(HttpRequest& r, CURLcode code) {
    auto* easy = static_cast<CURL*>(r.handle_);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = int(status);
    // Tested before the curl code, because refusing data makes curl report a write error that
    // would hide the real reason. Redirects are not followed, so a 302 arrives here as a success.
    if (r.cut_)
      r.error_ = fmt::format("reply longer than {} bytes", r.max_reply_bytes_);
    else if (code == CURLE_OPERATION_TIMEDOUT)
      r.error_ = fmt::format("timed out after {} s", r.timeout_seconds_);
    else if (code != CURLE_OK)
      r.error_ = curl_easy_strerror(code);
    else if (status >= 400)
      r.error_ = fmt::format("HTTP status {}", status);
    Release(r);
  }

  void Release(HttpRequest& r) {
    auto* easy = static_cast<CURL*>(r.handle_);
    // Refused and already finished requests have no handle, which lets Cancel call this for any
    // request.
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    r.handle_ = nullptr;
  }

  static void Complete(const std::shared_ptr<HttpRequest>& r) {
    // Set first, so that ok() is right inside the callback and a Cancel from there does nothing.
    // Moving the callback out also frees what it captured once it has run.
    r->done_ = true;
    auto callback = std::move(r->on_done_);
    r->on_done_ = nullptr;
    if (callback) Guard("reply from " + r->url_, [&] { callback(*r); });
  }

  void Poll() {
    std::vector<std::shared_ptr<HttpRequest>> finished;
    // Swapped out up front, so a request refused during a callback waits for the next poll.
    finished.swap(refused);
    int still = 0;
    curl_multi_perform(multi, &still);
    // Each request carries its own timeout, so this wait ends. A local server's main-thread routes are
    // answered meanwhile, or the wait would outlast theirs and every such reply would be "unavailable".
    while (settled && still > 0) {
      PollLocalServers();
      curl_multi_poll(multi, nullptr, 0, kSettleWaitMs, nullptr);
      curl_multi_perform(multi, &still);
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      auto it = running.find(m->easy_handle);
      if (it == running.end()) continue;
      auto request = it->second;
      running.erase(it);
      // The result is copied into the call before Finish removes the handle, after which curl's
      // message is no longer valid.
      Finish(*request, m->data.result);
      finished.push_back(request);
    }
    // Callbacks run after curl's messages are read, so they may start or cancel requests freely.
    // One cancelled by an earlier callback in this list has lost its own callback and keeps the
    // error "cancelled".
    for (auto& r : finished) Complete(r);
  }
};

void HttpRequest::Cancel() {
  if (done_) return;
  auto& client = HttpClient::Get();
  // Has to come before Release, which clears the handle used as the key here.
  if (handle_) client.running.erase(static_cast<CURL*>(handle_));
  client.Release(*this);
  std::erase_if(client.refused, [this](auto& r) { return r.get() == this; });
  error_ = "cancelled";
  on_done_ = nullptr;
  done_ = true;
}

std::shared_ptr<HttpRequest> HttpGet(std::string url, HttpCallback on_done, HttpOptions options) {
  return HttpClient::Get().Start(std::move(url), nullptr, std::move(on_done), options);
}

std::shared_ptr<HttpRequest> HttpPost(std::string url, const Form& form, HttpCallback on_done,
                                      HttpOptions options) {
  return HttpClient::Get().Start(std::move(url), &form, std::move(on_done), options);
}

void PollHttp() { HttpClient::Get().Poll(); }

void SetSettledPolls(bool on) { HttpClient::Get().settled = on; }

void InstallNetHooks() {
  AddPhaseHook(Phase::Input, "http client", PollHttp);
  AddPhaseHook(Phase::Input, "local servers", PollLocalServers);
}

size_t HttpInFlight() { return HttpClient::Get().running.size(); }

bool IsAllowedUrl(std::string_view url, std::string* why) {
  auto say = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  CURLU* u = curl_url();
  char* scheme = nullptr;
  char* host = nullptr;
  // With no flags curl does not guess a scheme, so "example.com" alone is refused.
  bool parsed = curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
                curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  // Copied before curl's strings are freed. If parsing stopped early the pointers are still null,
  // which curl_free accepts.
  std::string s = parsed ? Lower(scheme) : "", h = parsed ? host : "";
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  if (!parsed) return say(fmt::format("not a web address: {}", url));
  if (s == "https") return true;
  if (s == "http" && IsLoopbackHost(h)) return true;
  if (s == "http") return say(fmt::format("plain HTTP is allowed only to this machine, not to {}", h));
  return say(fmt::format("unsupported address scheme {}", s));
}

}  // namespace engine::net
