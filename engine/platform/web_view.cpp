/*
 * Carries messages from a page to the game inside link addresses and routes a web view's reports
 * to its handlers. MessageAddress encodes a message, and FollowLink decodes it and passes it on,
 * or reports a page error. CreateWebView uses the installed factory, or makes a scripted view
 * without one.
 */
#include "engine/platform/web_view.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine::platform {

namespace {

constexpr std::string_view kMessageScheme = "app-message:";

WebViewFactory& Factory() {
  static WebViewFactory factory;
  return factory;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A handler that was not set is skipped, so a view works with only some of them.
template <class Handler, class Arg>
void Call(const Handler& handler, std::string_view where, const Arg& arg) {
  if (handler) Guard(where, [&] { handler(arg); });
}

}  // namespace

std::string MessageAddress(std::string_view message) {
  std::string out(kMessageScheme);
  // Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. The unsigned value
  // keeps bytes above 127 from formatting as negative numbers.
  for (char ch : message) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out += ch;
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

std::optional<std::string> MessageFromAddress(std::string_view href) {
  if (!href.starts_with(kMessageScheme)) return std::nullopt;
  href.remove_prefix(kMessageScheme.size());
  std::string out;
  for (size_t i = 0; i < href.size(); ++i) {
    if (href[i] != '%') {
      out += href[i];
      continue;
    }
    // A broken escape makes it no message at all, rather than a different one.
    if (i + 2 >= href.size()) return std::nullopt;
    const int hi = HexValue(href[i + 1]);
    const int lo = HexValue(href[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For %2F, hi is 2 and lo is 15, giving 47, the slash. The step of 2 and the loop's own pass
    // the whole escape.
    out += char(hi * 16 + lo);
    i += 2;
  }
  return out;
}

void WebView::FollowLink(std::string_view href) {
  // The bare scheme is still a message, an empty one; a broken escape falls through to the page
  // error.
  if (auto message = MessageFromAddress(href)) return SendMessage(*message);
  log::Trace("web view does not load {}", href);
  ReportPageError("links to other pages are not followed: " + std::string(href));
}

void WebView::SendMessage(const std::string& message) {
  Call(handlers_.message, "web view message", message);
}
void WebView::ReportPageError(const std::string& error) {
  Call(handlers_.page_error, "web view error", error);
}
void WebView::ReportHttpError(const std::string& error) {
  Call(handlers_.http_error, "web view http error", error);
}
void WebView::ReportPageStarted(const std::string& url) {
  Call(handlers_.page_started, "web view started", url);
}

void ScriptedWebView::LoadHtml(std::string html, std::string base_url) {
  // Noted before base_url is moved from; the report comes last, so its handler already sees the
  // new page.
  calls.push_back("load " + base_url);
  html_ = std::move(html);
  base_url_ = std::move(base_url);
  ReportPageStarted(base_url_);
}

void ScriptedWebView::SetVisible(bool visible) {
  calls.push_back(visible ? "show" : "hide");
  visible_ = visible;
}

void InstallWebViewFactory(WebViewFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<WebView> CreateWebView() {
  if (Factory()) return Factory()();
  return std::make_unique<ScriptedWebView>();
}

}  // namespace engine::platform
