// A small HTTP server on a free loopback port, for stand-ins of web services and for tests. It
// answers on its own thread: a handler either runs there (it must then be thread-safe) or is
// handed to the main thread, which answers it at its next poll.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

struct ServerRequest {
  std::string method;  // "GET", "POST"
  std::string path;    // without the query
  std::vector<std::pair<std::string, std::string>> query;
  std::vector<std::pair<std::string, std::string>> form;  // a form POST's fields, decoded
  std::string body;
  // The first value named so in the query, then the form; empty when absent.
  std::string Param(std::string_view name) const;
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::string content_type = "text/plain; charset=utf-8";
};

using ServerHandler = std::function<ServerReply(const ServerRequest&)>;

class LocalServer {
 public:
  LocalServer();
  ~LocalServer();  // stops; requests waiting for the main thread get 503
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Exact paths, set before Start. A path without a handler answers 404.
  void HandleOnServerThread(std::string method, std::string path, ServerHandler handler);
  void HandleOnMainThread(std::string method, std::string path, ServerHandler handler);

  // Binds 127.0.0.1 on a port the system picks and starts answering. False when it cannot bind.
  bool Start();
  void Stop();
  int port() const;
  // "http://127.0.0.1:<port>"
  std::string base_url() const;

  // Runs the handlers waiting for the main thread; also called in every frame's input phase.
  void Poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs what every live server has waiting for the main thread (InstallNetHooks calls it each frame).
void PollLocalServers();

}  // namespace engine::net
