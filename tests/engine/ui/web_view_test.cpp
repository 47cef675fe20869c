// A page of HTML text: Japanese wraps inside the view, and a tap on a link reports its address.
#include "engine/ui/web_view.h"

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/platform/web_view.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class Web : public UiTest {};

TEST_F(Web, KanaWrapsAndLinksReportTheirAddress) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  Ref<Object> o = Box(canvas, "WebView", {0, 0}, {300, 400});
  Ref<WebView> view = o->Add<WebView>();
  std::vector<std::string> links;
  view->on_link = [&](const std::string& url) { links.push_back(url); };
  view->SetHtml(
      "<html><body><p><a href=\"staffroll.php?id=3\">スタッフロール</a></p>"
      "<p>ランキングはまいにちこうしんされますのでたのしみにしていてくださいねよろしくおねがいします</p>"
      "</body></html>",
      "http://example.invalid/game/showRanking.php");
  DrawList list = BuildDrawList();
  ASSERT_EQ(list.quads.size(), 1u);
  ASSERT_TRUE(list.pixels[0]);
  // The page is as wide as the view and the unbroken kana line wrapped onto several lines.
  EXPECT_EQ(list.pixels[0]->width, int(300 * kScale));
  EXPECT_GT(view->page_height(), 16 * 1.4f * 4);

  // The link's line is the first of the page, inside the body's 8-unit margin.
  Click({-150 + 20, 200 - 8 - 10});
  EXPECT_EQ(links, std::vector<std::string>{"http://example.invalid/game/staffroll.php?id=3"});
  Click({-150 + 20, 200 - 200});
  EXPECT_EQ(links.size(), 1u) << "text that is no link";
}

TEST_F(Web, AShortPageKeepsItsBackgroundDownToTheViewsFoot) {
  struct Case {
    const char* html;
    bool filled;
  };
  const Case cases[] = {{"<html><body style='background-color:#015D3E'><p>1</p></body></html>", true},
                        {"<html style='background-color:#015D3E'><body><p>1</p></body></html>", true},
                        {"<html><body><p>1</p></body></html>", false}};
  for (const Case& c : cases) {
    DestroyAllObjects();
    Ref<Object> o = Box(MakeCanvas("Canvas"), "WebView", {0, 0}, {300, 400});
    o->Add<WebView>()->SetHtml(c.html, "http://example.invalid/");
    DrawList list = BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u) << c.html;
    const Pixels& p = *list.pixels[0];
    // The quad covers the whole view, and its last row is the page's green, not the card behind.
    EXPECT_FLOAT_EQ(list.quads[0].rect.h, 400 * kScale) << c.html;
    const uint8_t* foot = &p.rgba[size_t((p.height - 1) * p.width) * 4];
    if (c.filled) {
      EXPECT_EQ(foot[0], 0x01) << c.html;
      EXPECT_EQ(foot[1], 0x5D) << c.html;
      EXPECT_EQ(foot[3], 255) << c.html;
    } else {
      EXPECT_EQ(foot[3], 0) << "no background of its own: the card shows through";
    }
  }
}

TEST_F(Web, PlatformViewIsDrawnAndItsLinksSendMessages) {
  InstallDrawnWebView();
  std::unique_ptr<platform::WebView> web = platform::CreateWebView();
  std::vector<std::string> messages, started;
  web->SetHandlers({.message = [&](const std::string& m) { messages.push_back(m); },
                    .page_started = [&](const std::string& u) { started.push_back(u); }});
  web->LoadHtml("<p><a href=\"" + platform::MessageAddress("close") + "\">とじる</a></p>",
                "http://example.invalid/");
  EXPECT_EQ(started, std::vector<std::string>{"http://example.invalid/"});
  EXPECT_TRUE(BuildDrawList().quads.empty()) << "hidden until shown";
  web->SetVisible(true);
  EXPECT_FALSE(BuildDrawList().quads.empty());
  // The page's first line, inside the overlay's margins (16 + 8 units) and the body's 8.
  Click({-400 + 24 + 8 + 10, 225 - 24 - 8 - 10});
  EXPECT_EQ(messages, std::vector<std::string>{"close"});
  // The view's own close control in the card's top right corner, and Esc, say the same; Esc
  // belongs to a text field while one has the keys.
  Click({400 - 16 - 26, 225 - 16 - 26});
  auto escape = [] {
    Frame([] {
      input::FeedKey(input::Key::Escape, true);
      StartPendingComponents();
      DispatchFrame();
    });
    Frame([] { input::FeedKey(input::Key::Escape, false); });
  };
  escape();
  EXPECT_EQ(messages, (std::vector<std::string>{"close", "close", "close"}));
  Ref<TextField> field = Box(MakeCanvas("Form"), "Field", {0, 0}, {200, 40})->Add<TextField>();
  field->Focus();
  escape();
  EXPECT_EQ(messages.size(), 3u);
  // A scene change takes the overlay's objects; the view comes back on the next call.
  DestroyAllObjects();
  web->SetVisible(true);
  EXPECT_FALSE(BuildDrawList().quads.empty());
}

}  // namespace
}  // namespace engine::ui::testing
