/*
 * Covers the app-message addresses a page uses to send text to its host, how followed links reach
 * the handlers, and the factory behind CreateWebView(). The installed factory outlives a single
 * test, so the last one clears what it set.
 */
#include "engine/platform/web_view.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(WebView, MessageAddressesCarryAnyTextAndNothingElse) {
  // The empty message must return as an empty string, not nullopt, and a message that itself
  // starts with the scheme loses only one prefix.
  for (std::string message : {"close", "", "a b&c=d", "閉じる", "100%", "app-message:x"})
    EXPECT_EQ(MessageFromAddress(MessageAddress(message)), message);
  EXPECT_EQ(MessageAddress("close"), "app-message:close");
  EXPECT_EQ(MessageFromAddress("https://example.org/close"), std::nullopt);
  // A cut-off escape (%2) or one without hex digits (%zz) rejects the whole address instead of
  // returning part of the text.
  EXPECT_EQ(MessageFromAddress("app-message:bad%2"), std::nullopt);
  EXPECT_EQ(MessageFromAddress("app-message:bad%zz"), std::nullopt);
}

TEST(WebView, LinksReachTheHandlersAndOtherPagesAreNotLoaded) {
  ScriptedWebView view;
  std::vector<std::string> messages, errors, started;
  view.SetHandlers({
      .message = [&](const std::string& m) { messages.push_back(m); },
      .page_error = [&](const std::string& e) { errors.push_back(e); },
      .page_started = [&](const std::string& u) { started.push_back(u); },
  });
  view.LoadHtml("<a href='app-message:close'>[x]</a>", "http://127.0.0.1/page.php");
  view.SetVisible(true);
  view.FollowLink(MessageAddress("close"));
  // This link accounts for the single entry in errors and leaves started, calls and base_url() on
  // the first page.
  view.FollowLink("http://elsewhere.example.org/");
  view.PageHttpError("404");  // no handler: ignored

  EXPECT_EQ(messages, std::vector<std::string>{"close"});
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(started, std::vector<std::string>{"http://127.0.0.1/page.php"});
  EXPECT_EQ(view.base_url(), "http://127.0.0.1/page.php");
  EXPECT_TRUE(view.Visible());
  EXPECT_EQ(view.calls, (std::vector<std::string>{"load http://127.0.0.1/page.php", "show"}));
}

TEST(WebView, TheInstalledFactoryMakesTheViews) {
  EXPECT_NE(dynamic_cast<ScriptedWebView*>(CreateWebView().get()), nullptr);
  int made = 0;
  InstallWebViewFactory([&] {
    ++made;
    return std::make_unique<ScriptedWebView>();
  });
  CreateWebView();
  EXPECT_EQ(made, 1);
  // The factory captures `made` by reference, so it must not stay installed after this test
  // returns.
  InstallWebViewFactory({});
}

}  // namespace
}  // namespace engine::platform
