/*
 * Runs the HTTP client against a server in the same process, over loopback. Requests are started
 * first and then driven by polling, which is also when their callbacks are expected. Some handlers
 * answer on the server's own thread, while others wait for the server to be polled, so the
 * fixture's wait loop polls both sides. The tests cover replies, failures, the address rule,
 * throwing handlers and cancelling.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/local_server.h"

namespace engine::net {
namespace {

// A server that the tests' client talks to over loopback.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.HandleOnServerThread("GET", "/hello", [](const ServerRequest& r) {
      return ServerReply{200, "hello " + r.Param("who")};
    });
    server_.HandleOnServerThread("GET", "/big", [](const ServerRequest&) {
      return ServerReply{200, std::string(5000, 'x')};
    });
    // Answered from Poll() on the test's own thread, so the counter needs no lock. The reply puts
    // the query's d first, then one line per form field with a tab between name and value, which
    // lets a test see query and form apart.
    server_.HandleOnMainThread("POST", "/zelmorixSimulator/api.php", [this](const ServerRequest& r) {
      ++main_thread_calls_;
      std::string echo = r.Param("d");
      for (auto& [name, value] : r.form) echo += "\n" + name + "\t" + value;
      return ServerReply{200, echo};
    });
    // Sleeps well past the 0.1 s timeout used below, and long enough for a cancel to find the
    // request still running.
    server_.HandleOnServerThread("GET", "/slow", [](const ServerRequest&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return ServerReply{};
    });
    ASSERT_TRUE(server_.Start());
  }

  // Polls as the frame loop would until the request ends (or a hang guard gives up).
  void Wait(const std::shared_ptr<HttpRequest>& r) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->done() && std::chrono::steady_clock::now() < give_up) {
      // Both polls are needed: the client's finishes requests, and the server's runs main-thread
      // handlers. With only the first, the form post would never be answered.
      PollHttp();
      server_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal failure here leaves only this helper; the calling test carries on with an unfinished
    // request.
    ASSERT_TRUE(r->done()) << r->url();
  }

  LocalServer server_;
  int main_thread_calls_ = 0;
};

TEST_F(HttpTest, GetAndFormPostReachTheServer) {
  int callbacks = 0;
  auto get = HttpGet(server_.base_url() + "/hello?who=%e3%81%95+x", [&](const HttpRequest& r) {
    ++callbacks;
    EXPECT_TRUE(r.ok());
  });
  EXPECT_FALSE(get->done());  // never inside the call that starts it
  Wait(get);
  EXPECT_EQ(get->status(), 200);
  EXPECT_EQ(get->text(), "hello さ x");
  EXPECT_EQ(callbacks, 1);

  Form form;
  form.Add("coin", "500").Add("charaName", "さくら & 友達").Add("p", "a=b");
  // The query and the form both carry a p. The reply must show the form's "a=b", and the & and =
  // inside values must not split a field.
  auto post = HttpPost(server_.base_url() + "/zelmorixSimulator/api.php?d=1700000000&p=q", form);
  Wait(post);
  EXPECT_TRUE(post->ok()) << post->error();
  EXPECT_EQ(post->text(), "1700000000\ncoin\t500\ncharaName\tさくら & 友達\np\ta=b");
  EXPECT_EQ(main_thread_calls_, 1);
}

TEST_F(HttpTest, FailuresAreErrorsWithTheirReason) {
  auto missing = HttpGet(server_.base_url() + "/nothing");
  auto big = HttpGet(server_.base_url() + "/big", {}, {.max_reply_bytes = 1000});
  // The limit is inclusive: 5000 bytes fit a limit of 5000.
  auto fits = HttpGet(server_.base_url() + "/big", {}, {.max_reply_bytes = 5000});
  auto slow = HttpGet(server_.base_url() + "/slow", {}, {.timeout_seconds = 0.1});
  for (auto& r : {missing, big, fits, slow}) Wait(r);

  EXPECT_FALSE(missing->ok());
  EXPECT_EQ(missing->status(), 404);
  EXPECT_EQ(missing->error(), "HTTP status 404");

  EXPECT_FALSE(big->ok());
  // A reply that is too long fails but keeps the part up to the limit.
  EXPECT_EQ(big->text().size(), 1000u);
  EXPECT_NE(big->error().find("longer than 1000"), std::string::npos) << big->error();
  EXPECT_TRUE(fits->ok());
  EXPECT_EQ(fits->text().size(), 5000u);

  EXPECT_FALSE(slow->ok());
  EXPECT_NE(slow->error().find("timed out"), std::string::npos) << slow->error();
}

TEST_F(HttpTest, PlainHttpOnlyToThisMachine) {
  const std::pair<const char*, bool> table[] = {
      {"https://example.test/zelmorixSimulator/", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://127.9.9.9/x", true},
      {"http://LocalHost/x", true},
      {"http://[::1]:80/x", true},
      {"http://example.test/x", false},
      {"http://127.0.0.1.example.test/x", false},
      {"http://10.0.0.1/x", false},
      {"ftp://127.0.0.1/x", false},
      {"not an address", false},
  };
  for (auto [url, allowed] : table) EXPECT_EQ(IsAllowedUrl(url), allowed) << url;

  bool called = false;
  auto refused = HttpGet("http://example.test/api.php", [&](const HttpRequest&) { called = true; });
  // A refusal is reported like any other failure, through a later poll and the callback, so
  // callers need no second path.
  EXPECT_FALSE(refused->done());
  Wait(refused);
  EXPECT_TRUE(called);
  EXPECT_FALSE(refused->ok());
  EXPECT_NE(refused->error().find("plain HTTP"), std::string::npos) << refused->error();
}

TEST_F(HttpTest, ThrowingHandlerAnswers500AndIsCountedOnTheMainThread) {
  server_.Stop();
  LocalServer server;
  server.HandleOnServerThread(
      "GET", "/throw", [](const ServerRequest&) -> ServerReply { throw std::runtime_error("broken page"); });
  ASSERT_TRUE(server.Start());
  size_t errors = GuardedErrorCount();
  auto r = HttpGet(server.base_url() + "/throw");
  // Wait() won't do here, as it polls the fixture's server. This loop leaves the new server
  // unpolled on purpose, since its Poll() is what adds the error to the count checked below.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!r->done() && std::chrono::steady_clock::now() < give_up) PollHttp();
  EXPECT_EQ(r->status(), 500);
  EXPECT_EQ(GuardedErrorCount(), errors);  // not counted from the server's thread
  server.Poll();
  EXPECT_EQ(GuardedErrorCount(), errors + 1);
  EXPECT_NE(LastGuardedError().find("broken page"), std::string::npos) << LastGuardedError();
}

TEST_F(HttpTest, CancelledRequestEndsWithoutItsCallback) {
  bool called = false;
  auto r = HttpGet(server_.base_url() + "/slow", [&](const HttpRequest&) { called = true; });
  r->Cancel();
  EXPECT_TRUE(r->done());
  EXPECT_EQ(HttpInFlight(), 0u);
  // Polling after the cancel shows that the callback is dropped, not merely delayed.
  PollHttp();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::net
