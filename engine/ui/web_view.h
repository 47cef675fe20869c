// HTML text shown in a UI element: the page is laid out at the element's width, rasterised into one
// texture and scrolled by drag and wheel. Links report their address to on_link; nothing is fetched:
// the caller brings the page (and no scripts or images run or load).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/props.h"
#include "engine/render/texture.h"
#include "engine/ui/interactive.h"

namespace engine::ui {

class WebView : public Interactive {
 public:
  WebView();
  ~WebView() override;
  std::string type_name() const override { return "WebView"; }
  // "html", "base_url", "font_size".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;

  void SetHtml(std::string html, std::string base_url = "");
  const std::string& html() const { return html_; }
  std::function<void(const std::string& url)> on_link;
  float font_size = 16;  // canvas units for the page's default text

  // Rendered page height in canvas units, at the last laid-out scale.
  float page_height() const;
  float scroll() const { return scroll_; }

  bool takes_drag() const override { return true; }
  bool takes_wheel() const override { return true; }
  void OnPointerDrag(const PointerEvent& e) override;
  // A tap (a drag goes to the scroll instead) follows the link under it.
  void OnPointerUp(const PointerEvent& e, bool over_self) override;
  void OnWheel(float notches) override;

  struct Page;  // the laid-out document, private to web_view.cpp

 private:
  void Render(int width_px, float px_per_unit);
  void ClampScroll();

  std::string html_, base_url_;
  std::unique_ptr<Page> page_;
  bool dirty_ = true;
  render::Texture texture_;
  std::shared_ptr<Pixels> pixels_;
  int width_px_ = 0;
  float px_per_unit_ = 1;
  float scroll_ = 0;  // canvas units
  float view_height_ = 0;
};

// The platform's web view (engine/platform/web_view.h), drawn by this element on a full-screen canvas
// above the game: links go back to the platform, which turns message addresses into messages.
void InstallDrawnWebView();

}  // namespace engine::ui
