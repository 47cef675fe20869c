#include "engine/net/local_server.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/net/encoding.h"

namespace engine::net {
namespace {

// The client gives a request up after 5 s; waiting longer for the main thread helps nobody.
constexpr auto kMainThreadWait = std::chrono::seconds(5);
constexpr int kServerThreads = 2;
constexpr auto kStartPoll = std::chrono::microseconds(200);

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields ParseFields(std::string_view text) {
  Fields out;
  while (!text.empty()) {
    auto amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    auto name = UrlDecode(pair.substr(0, eq));
    auto value = UrlDecode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (name && value) out.emplace_back(std::move(*name), std::move(*value));
  }
  return out;
}

struct Job {
  ServerHandler handler;
  ServerRequest request;
  std::promise<ServerReply> reply;
};

ServerReply Unavailable() { return {503, "stopping", "text/plain; charset=utf-8"}; }

// Every live server, polled from the input phase.
// Never destroyed: a server held by another static is torn down after this list at exit.
std::vector<LocalServer*>& LiveServers() {
  static auto* live = new std::vector<LocalServer*>;
  return *live;
}

void StopAllServers() {
  for (auto* s : std::vector<LocalServer*>(LiveServers())) s->Stop();
}

// A server still running when the process exits must stop before the HTTP library's own statics are
// destroyed, or a worker in the middle of a request reads them after they are freed. Registered while
// a request is served, so after those statics are made: exit runs it before it destroys them.
void StopAtExit() {
  static std::once_flag once;
  std::call_once(once, [] { std::atexit(StopAllServers); });
}

}  // namespace

std::string ServerRequest::Param(std::string_view name) const {
  for (auto* list : {&query, &form})
    for (auto& [n, v] : *list)
      if (n == name) return v;
  return "";
}

struct LocalServer::Impl {
  struct Route {
    ServerHandler handler;
    bool main_thread = false;
  };
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::map<std::pair<std::string, std::string>, Route> routes;  // set before Start, read-only after
  std::mutex mutex;
  std::deque<std::shared_ptr<Job>> waiting;
  std::vector<std::string> failures;  // of server-thread handlers, reported on the main thread
  bool stopping = false;

  ServerReply Answer(const ServerRequest& request) {
    auto it = routes.find({request.method, request.path});
    if (it == routes.end()) return {404, "not found", "text/plain; charset=utf-8"};
    if (!it->second.main_thread) {
      // The guard's count and the log belong to the main thread: a failure here is told at its next poll.
      try {
        return it->second.handler(request);
      } catch (const std::exception& e) {
        std::lock_guard lock(mutex);
        failures.push_back(request.path + ": " + e.what());
      } catch (...) {
        std::lock_guard lock(mutex);
        failures.push_back(request.path + ": unknown error");
      }
      return {500, "error", "text/plain; charset=utf-8"};
    }
    auto job = std::make_shared<Job>();
    job->handler = it->second.handler;
    job->request = request;
    auto future = job->reply.get_future();
    {
      std::lock_guard lock(mutex);
      if (stopping) return Unavailable();
      waiting.push_back(job);
    }
    if (future.wait_for(kMainThreadWait) != std::future_status::ready) return Unavailable();
    return future.get();
  }

  void Serve(const httplib::Request& req, httplib::Response& res) {
    StopAtExit();
    ServerRequest request;
    request.method = req.method;
    request.path = req.path;
    auto q = req.target.find('?');
    if (q != std::string::npos) request.query = ParseFields(std::string_view(req.target).substr(q + 1));
    if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
      request.form = ParseFields(req.body);
    request.body = req.body;
    ServerReply reply = Answer(request);
    res.status = reply.status;
    res.set_content(reply.body, reply.content_type);
  }

  void RunWaiting() {
    std::deque<std::shared_ptr<Job>> jobs;
    std::vector<std::string> failed;
    {
      std::lock_guard lock(mutex);
      jobs.swap(waiting);
      failed.swap(failures);
    }
    for (auto& what : failed) Guard("server handler", [&] { throw std::runtime_error(what); });
    for (auto& job : jobs) {
      ServerReply reply{500, "error", "text/plain; charset=utf-8"};
      Guard("server handler " + job->request.path, [&] { reply = job->handler(job->request); });
      job->reply.set_value(std::move(reply));
    }
  }

  void FailWaiting() {
    std::lock_guard lock(mutex);
    stopping = true;
    for (auto& job : waiting) job->reply.set_value(Unavailable());
    waiting.clear();
  }
};

LocalServer::LocalServer() : impl_(std::make_unique<Impl>()) { LiveServers().push_back(this); }

LocalServer::~LocalServer() {
  Stop();
  std::erase(LiveServers(), this);
}

void LocalServer::HandleOnServerThread(std::string method, std::string path, ServerHandler handler) {
  impl_->routes[{std::move(method), std::move(path)}] = {std::move(handler), false};
}

void LocalServer::HandleOnMainThread(std::string method, std::string path, ServerHandler handler) {
  impl_->routes[{std::move(method), std::move(path)}] = {std::move(handler), true};
}

bool LocalServer::Start() {
  auto& s = impl_->server;
  // One request a connection: a kept-alive connection would hold a worker when stopping.
  s.set_keep_alive_max_count(1);
  s.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
  auto serve = [this](const httplib::Request& req, httplib::Response& res) { impl_->Serve(req, res); };
  s.Get(".*", serve);
  s.Post(".*", serve);
  impl_->port = s.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) {
    log::Error("local server: no free port on 127.0.0.1");
    impl_->port = 0;
    return false;
  }
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // A stop that came before the accept loop began would be missed and the loop would run forever.
  while (!s.is_running()) std::this_thread::sleep_for(kStartPoll);
  return true;
}

void LocalServer::Stop() {
  if (!impl_->thread.joinable()) return;
  impl_->FailWaiting();
  impl_->server.stop();
  impl_->thread.join();
}

int LocalServer::port() const { return impl_->port; }
std::string LocalServer::base_url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }
void LocalServer::Poll() { impl_->RunWaiting(); }

void PollLocalServers() {
  for (auto* s : std::vector<LocalServer*>(LiveServers())) s->Poll();
}

}  // namespace engine::net
