// The game's own server answers the seven pages; its ranking, report card and staff roll open in the
// web view in both languages, show what they echo as text and close with their link; and servers
// that refuse, hang, babble, flood or send hostile pages end in the error page or a page, never
// in a stall or a crash.
#include <atomic>
#include <cstdlib>

#include "engine/net/local_server.h"
#include "engine/ui/capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/web_view.h"
#include "game/online/game_server.h"
#include "game/online/login_bonus.h"
#include "game/online/save_summary.h"
#include "game/online/web_pages.h"
#include "game/world/game_manager.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

class Pages : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // A failure here keeps the test body from running. The access codes are made anew at each
    // start, so they are read only after it.
    ASSERT_TRUE(GameServer::Start(dir_.path / "web.db"));
    Com::SetServerAccess(GameServer::Access());
  }
  void TearDown() override {
    GameServer::Stop();
    OnlineTest::TearDown();
  }
  void Open(void (*show)()) {
    show();
    WaitNet();
    Seconds(0.5);
  }
};

TEST_F(Pages, OwnServerAnswersEveryPage) {
  store().SetString("uid", "0123456789");
  // Tags, an ampersand, quotes and Japanese in one name, to see later that pages show it as text
  // and not as markup.
  store().SetString("charaName", "<b>ゆい</b>&\"co\"");
  store().SetInt("coin", 4321);
  // The record must reach the server first: the ranking and the rank asked for below depend on the
  // coins saved here.
  Com::SaveSaver("Splash");
  WaitNet();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(BannerManager::_adRate_videoAds, 0.333f);

  int64_t serverTime = 0;
  // The three requests are under way together and one wait serves them all. The callbacks write to
  // locals by reference, so the wait must come before these go out of scope.
  Com::LoadLogin([&](int64_t t) { serverTime = t; });
  std::string ranking;
  int64_t rankingTime = 0;
  Com::LoadRanking([&](const std::string& text, int64_t t) {
    ranking = text;
    rankingTime = t;
  });
  Com::LoadRank({});
  WaitNet();
  Seconds(0.5);
  // The answer is in whole seconds and half a second has been played since, so up to 2 s apart is
  // accepted.
  EXPECT_NEAR(double(serverTime), double(Com::GetUnixTime()), 2);
  EXPECT_NEAR(double(rankingTime), double(Com::GetUnixTime()), 2);
  EXPECT_NE(ranking.find("4321"), std::string::npos);
  EXPECT_EQ(store().GetInt("coinRank"), 1);
  // There and back: the time written in letters, with a line end added, must read as the same
  // number.
  EXPECT_EQ(Com::ConvertTime(GameServer::LetteredTime(1700000999) + "\n"), 1700000999);

  struct Page {
    const char* name;
    void (*show)();
  };
  const Page pages[] = {
      {"ranking", Com::ShowRanking}, {"report", Com::ShowSeiseki}, {"staff", Com::ShowStaffrollPage}};
  for (bool isEn : {false, true})
    for (const Page& p : pages) {
      SCOPED_TRACE(std::string(p.name) + (isEn ? " en" : " jp"));
      Com::_isEn = isEn;
      store().SetString("lang", isEn ? "en" : "jp");
      Open(p.show);
      const std::string& html = View().html();
      EXPECT_TRUE(View().Visible());
      EXPECT_NE(html.find(engine::platform::MessageAddress("close")), std::string::npos);
      EXPECT_EQ(html.find("<b>ゆい"), std::string::npos) << "echoed text is escaped";
      // The staff roll need not carry the player's name, so only the other two must show its
      // escaped form.
      if (std::string_view(p.name) != "staff") {
        EXPECT_NE(html.find("&lt;b&gt;ゆい"), std::string::npos);
      }
      // Raised by hand first, so that finding it lowered proves the closing did it.
      GameManager::_isUI = true;
      View().PageSends("close");
      EXPECT_FALSE(View().Visible());
      EXPECT_FALSE(GameManager::_isUI);
    }

  // A request without the access code is refused; the codes change with every start.
  auto wrong = engine::net::HttpGet(Com::Server().base + "showRanking.php?uid=1&p=nothing");
  WaitNet();
  EXPECT_EQ(wrong->status(), 403);
  // Copies, as the next start replaces both; the database file is the same one, only the codes
  // have to differ.
  std::string code = GameServer::Access().query_code, key = GameServer::Access().key_text;
  ASSERT_TRUE(GameServer::Start(dir_.path / "web.db"));
  EXPECT_NE(GameServer::Access().query_code, code);
  EXPECT_NE(GameServer::Access().key_text, key);
}

TEST_F(Pages, LookInBothLanguages) {
  const char* out = std::getenv("ZELMORIX_LOOK_DIR");
  store().SetString("uid", "0123456789");
  store().SetString("charaName", "スクールガール42");
  store().SetInt("coin", 2500);
  store().SetInt("inGameDate", 3);
  Com::SaveSaver("Splash");
  WaitNet();
  engine::ui::InstallDrawnWebView();
  // The factory serves only new views, so the old one is dropped to make the next page come from
  // the drawn kind. View() casts to the scripted class and must not be used from here on.
  Com::webView.reset();
  const std::pair<const char*, void (*)()> pages[] = {
      {"ranking", Com::ShowRanking}, {"report", Com::ShowSeiseki}, {"staff", Com::ShowStaffrollPage}};
  for (bool isEn : {false, true})
    for (const auto& [name, show] : pages) {
      Com::_isEn = isEn;
      store().SetString("lang", isEn ? "en" : "jp");
      Open(show);
      engine::ui::DrawList list = engine::ui::BuildDrawList();
      EXPECT_FALSE(list.quads.empty()) << name;
      if (out)
        engine::ui::WritePng(engine::ui::Rasterize(list, kWindow),
                             std::string(out) + "/" + name + (isEn ? "_en" : "_jp") + ".png");
    }
}

TEST_F(Pages, UnrulyServersEndInAPageOrTheErrorPage) {
  std::atomic<bool> release{false};
  const std::string hostile =
      "<html><body><script>while(1){}</script><img src='http://127.0.0.1:1/x.png'>" + std::string(300, 'x') +
      "<a href='javascript:alert(1)'>x</a><a href='file:///etc/passwd'>y</a></body></html>";
  // 2000 rounds of four tags open 8000 elements inside one another, with no closing tag.
  std::string deep = "<html><body>";
  for (int i = 0; i < 2000; ++i) deep += "<div><table><tr><td>";
  deep += std::string(300, 'd');
  struct Case {
    const char* name;
    engine::net::ServerReply reply;
    bool hangs;
    bool shown;  // the page itself, else the error page
  };
  // The garbage gives its length because the zero byte would otherwise end it after two
  // characters; the huge body is 3 << 20 = 3,145,728 bytes.
  const Case cases[] = {
      {"refuses", {403, std::string(300, 'r')}, false, false},
      {"server error", {500, std::string(300, 'e')}, false, false},
      {"hangs", {}, true, false},
      {"garbage", {200, std::string("\xff\xfe\x00\x80", 4) + std::string(100, '\x81')}, false, false},
      {"huge", {200, std::string(3 << 20, 'h')}, false, false},
      {"hostile html", {200, hostile, "text/html"}, false, true},
      {"nested too deep to lay out", {200, deep, "text/html"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new view, so no page of the previous one can pass for its result.
    Com::webView.reset();
    engine::net::LocalServer server;
    server.HandleOnServerThread("GET", "/zelmorixSimulator/showRanking.php",
                                [&](const engine::net::ServerRequest&) {
                                  for (int i = 0; c.hangs && !release && i < 1000; ++i)
                                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                  return c.reply;
                                });
    ASSERT_TRUE(server.Start());
    Com::SetServerAccess(Com::ServerAccess{server.base_url() + "/zelmorixSimulator/", "q", "f", "", ""});
    Com::ShowRanking();
    // No frame has run since the call, so this is the view's state before an answer is taken in.
    EXPECT_EQ(View().html(), Com::LoadingPage(false)) << "the call returns before any answer";
    if (!c.hangs) WaitNet();
    Seconds(6);
    // A page that is shown must arrive unchanged, byte for byte; the rest end in the same error
    // page.
    EXPECT_EQ(View().html(), c.shown ? c.reply.body : Com::ErrorPage(false));
    // Only where the page was shown does this change anything: for the others the error page is up
    // already.
    View().FollowLink("file:///etc/passwd");
    EXPECT_EQ(View().html(), Com::ErrorPage(false)) << "a link out of the page is no page";
    release = true;
  }
  // The drawn page lays out whatever came.
  Ref<engine::Object> canvas = engine::CreateObject("Canvas");
  canvas->Add<engine::ui::Canvas>();
  canvas->Add<engine::ui::RectTransform>()->size_delta = {800, 450};
  Ref<engine::Object> page = engine::CreateObject("Page", canvas);
  page->Add<engine::ui::RectTransform>()->size_delta = {700, 400};
  // Given straight to the view, without a server. Its script loops for ever, so a view that ran it
  // would not come back.
  page->Add<engine::ui::WebView>()->SetHtml(hostile, "http://127.0.0.1/");
  EXPECT_FALSE(engine::ui::BuildDrawList().quads.empty());
}

}  // namespace
}  // namespace online_testing

namespace online_testing {
namespace {

// The report card panel: its title in the player's language, the record at once, then the ranking
// and the time to the next login bonus once the server has answered.
TEST_F(Pages, ReportCardFillsInTwoStepsInEitherLanguage) {
  store().SetString("uid", "0123456789");
  store().SetString("charaName", "ゆい");
  store().SetInt("coin", 12345);
  store().SetInt("bootCount", 3);
  // Saved so that the ranking in the second step has a row with these coins.
  Com::SaveSaver("Splash");
  WaitNet();
  for (bool isEn : {false, true}) {
    Com::_isEn = isEn;
    // The panel is built by hand; ShowSeisekiText gets only its root, so the names and the nesting
    // here have to match what it looks for.
    engine::Ref<engine::Object> panel = engine::CreateObject("UI_Seiseki");
    engine::Ref<engine::Object> titles = engine::CreateObject("TitleCanvas", panel);
    engine::Ref<engine::Object> jp = engine::CreateObject("SeisekiTitle_jp", titles);
    engine::Ref<engine::Object> en = engine::CreateObject("SeisekiTitle_en", titles);
    engine::Ref<engine::Object> content = engine::CreateObject(
        "Content", engine::CreateObject("Viewport", engine::CreateObject("Scroll View", panel)));
    content->Add<engine::ui::RectTransform>();
    auto text = engine::CreateObject("Text", content)->Add<engine::ui::Label>();
    auto ranking = engine::CreateObject("Text2", content)->Add<engine::ui::Label>();

    Com::ShowSeisekiText(panel);
    EXPECT_EQ(jp->active_self(), !isEn);
    EXPECT_EQ(en->active_self(), isEn);
    // Read before another frame runs, so this is the first step, filled without the server.
    const std::string& s = text->text();
    EXPECT_NE(s.find("ゆい"), std::string::npos) << s;
    EXPECT_NE(s.find("12,345"), std::string::npos) << "coins with thousands separators: " << s;
    EXPECT_NE(s.find(isEn ? "BootCount:3" : "起動回数：3回"), std::string::npos) << s;
    EXPECT_NE(s.find("Loading.."), std::string::npos) << "the bonus time waits for the server: " << s;
    EXPECT_EQ(ranking->text(), "Load rainking..");

    WaitNet();
    Seconds(0.5);
    // The ranking has the coins without separators, 12345, where the record shows 12,345.
    EXPECT_NE(ranking->text().find("12345"), std::string::npos) << ranking->text();
    EXPECT_EQ(text->text().find("Loading.."), std::string::npos) << text->text();
    EXPECT_GT(content->Get<engine::ui::RectTransform>()->size().y, 0);
    engine::DestroyNow(panel);
  }
  // The flag is global and would carry over into the next test.
  Com::_isEn = false;
}

}  // namespace
}  // namespace online_testing
