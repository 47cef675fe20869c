// A web view laid over the screen: it shows HTML text given with a base address, never loads on
// its own, and reports to the game through handlers. A page talks to the game by linking to a
// message address (MessageAddress("close")); following it delivers the message.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// "app-message:close". Messages are percent-encoded, so any text survives the trip.
std::string MessageAddress(std::string_view message);
std::optional<std::string> MessageFromAddress(std::string_view href);

struct WebViewHandlers {
  std::function<void(const std::string& message)> message;
  std::function<void(const std::string& error)> page_error;
  std::function<void(const std::string& error)> http_error;
  std::function<void(const std::string& url)> page_started;
};

class WebView {
 public:
  virtual ~WebView() = default;

  void SetHandlers(WebViewHandlers handlers) { handlers_ = std::move(handlers); }
  // Replaces what is shown; relative links and pictures resolve against base_url.
  virtual void LoadHtml(std::string html, std::string base_url) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;

  // A link the player followed: a message address reaches the message handler; any other address
  // is not loaded (the game fetches its pages itself) and is reported as a page error.
  void FollowLink(std::string_view href);

 protected:
  void SendMessage(const std::string& message);
  void ReportPageError(const std::string& error);
  void ReportHttpError(const std::string& error);
  void ReportPageStarted(const std::string& url);

 private:
  WebViewHandlers handlers_;
};

// For tests and for a run without a window: keeps what it was given and what it was told.
class ScriptedWebView : public WebView {
 public:
  void LoadHtml(std::string html, std::string base_url) override;
  void SetVisible(bool visible) override;
  bool Visible() const override { return visible_; }

  const std::string& html() const { return html_; }
  const std::string& base_url() const { return base_url_; }
  std::vector<std::string> calls;  // "load BASE", "show", "hide"

  // What the page would do.
  void PageSends(const std::string& message) { SendMessage(message); }
  void PageFails(const std::string& error) { ReportPageError(error); }
  void PageHttpError(const std::string& error) { ReportHttpError(error); }

 private:
  std::string html_;
  std::string base_url_;
  bool visible_ = false;
};

// The UI installs the drawn web view; until it does, views are scripted ones that show nothing.
using WebViewFactory = std::function<std::unique_ptr<WebView>()>;
void InstallWebViewFactory(WebViewFactory factory);
std::unique_ptr<WebView> CreateWebView();

}  // namespace engine::platform
