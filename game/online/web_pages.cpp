/*
 * Fetches the server's pages and shows them in the in-app web view, and fills the report-card
 * panel inside the game. ShowWebView puts up a loading page, asks LoadServer for the real one and
 * swaps it in if the reply passes the length and nesting checks; otherwise the error page appears.
 * The view, its owning request and its scene phase are kept together and replaced together by
 * CreateView. Page links come back through the message handler, which hides the view. PageQuery
 * gathers the player's stored figures for the ranking and report-card addresses.
 */
#include "game/online/web_pages.h"

#include <cctype>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/web_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/login_bonus.h"
#include "game/online/reward_videos.h"
#include "game/online/save_summary.h"
#include "game/online/server_client.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/number_text.h"
#include "game/world/game_manager.h"

namespace Com {

namespace {

constexpr int kCloseAdvertMinDays = 2;
constexpr int kCloseAdvertGapSec = 90;
constexpr int kOutsideGameHp = 8;
// The ranking's content height is 22 per line plus 20: a text with 9 line breaks has 10 lines and
// gets 240.
constexpr float kRankLineHeight = 22;
constexpr float kRankExtraHeight = 20;

struct PageRequest {
  std::string url;
  std::optional<std::string> localHtml;
  bool isError = false;
};

// The view's handlers belong to the request that made it, for as long as it lives.
std::shared_ptr<PageRequest> viewOwner;
// The scene phase in which webView was made; ShowWebView compares it with _phase to tell whether
// the view can be reused.
int viewPhase = -1;

// Characters, not bytes: a page in Japanese is short in characters for its bytes.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "ロ" (E3 83 AD) counts once, for
  // its E3.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Elements that never close, so they add no depth.
constexpr std::string_view kVoidTags[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                          "input", "link", "meta", "param", "source", "track", "wbr"};
// Deeper than any page of ours: the page layout's time grows so fast with nested tables that a
// hostile page would hold the frame for seconds.
constexpr int kMaxPageDepth = 100;

// Estimates depth in one pass without matching tag names: an opening tag adds one, a closing tag
// takes one off. "<div><br><b>" reaches 2, since br is void, so it fails with maxDepth 1 and
// passes with 2.
bool NestingWithin(std::string_view html, int maxDepth) {
  int depth = 0;
  // The size check keeps html[i + 1] in range when the text ends in "<".
  for (size_t i = html.find('<'); i != std::string_view::npos && i + 1 < html.size();
       i = html.find('<', i + 1)) {
    char c = html[i + 1];
    if (c == '/') {
      // Held at zero, or stray closing tags at the start would make room for deeper nesting later.
      depth -= depth > 0;
      continue;
    }
    // Passes over comments and the doctype, which start with "<!". The cast is needed because
    // isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(c))) continue;
    size_t end = i + 1;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    std::string name(html.substr(i + 1, end - i - 1));
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    bool isVoid = false;
    for (std::string_view v : kVoidTags) isVoid |= name == v;
    size_t close = html.find('>', end);
    if (isVoid || (close != std::string_view::npos && html[close - 1] == '/')) continue;
    if (++depth > maxDepth) return false;
  }
  return true;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// can't loop. from must not be empty: an empty text is found again at every position, without end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

void ShowErrorPage(const std::shared_ptr<PageRequest>& r) {
  r->isError = true;
  GameManager::_isUI = false;
  if (webView) webView->LoadHtml(ErrorPage(_isEn), r->url);
}

// The handlers hold the request by shared pointer, so it outlives ShowWebView for as long as they
// exist. viewOwner and viewPhase must change along with webView, because ShowWebView relies on
// them when it reuses the view.
void CreateView(std::shared_ptr<PageRequest> owner) {
  webView = std::shared_ptr<engine::platform::WebView>(engine::platform::CreateWebView());
  viewOwner = owner;
  viewPhase = _phase;
  std::weak_ptr<PageRequest> weak = owner;
  engine::platform::WebViewHandlers h;
  h.message = [owner](const std::string& msg) {
    if (webView) webView->SetVisible(false);
    // The advert after closing needs a stored inGameDate of at least 2 and a page that came from
    // the server: on day 1, or after local HTML, the view just closes.
    if (msg == "close") {
      GameManager::_isUI = false;
      if (LoadLocalInt("inGameDate", 0) >= kCloseAdvertMinDays && !owner->localHtml)
        BannerManager::ShowInterstitialBanner({}, false, true, true, false, kCloseAdvertGapSec);
    } else if (!owner->isError) {
      GameManager::_isUI = true;
    }
  };
  h.page_error = [owner](const std::string& err) {
    // An empty error text is not treated as a failure.
    if (!err.empty()) ShowErrorPage(owner);
  };
  h.http_error = [](const std::string& err) { engine::log::Trace("web view http error: {}", err); };
  h.page_started = [](const std::string&) { BannerManager::ShowFooterBanner(); };
  webView->SetHandlers(std::move(h));
}

std::string StoredInt(std::string_view key) { return std::to_string(LoadLocalInt(key, 0)); }

std::string PlayTime() {
  // Must come before the read below, or the text would lack whatever this call adds to the stored
  // total.
  UpdateTotalPyalTime();
  return GetSecToStrTime(LoadLocalInt("totalPlayTime", 0));
}

}  // namespace

std::string LoadingPage(bool isEn) {
  return std::string("<html><body style='font-size:16px;background-color:#015D3E;color:#F1F3F2;'>") +
         (isEn ? "正在加载中..." : "ロードしています。。") + "</body></html>";
}

std::string ErrorPage(bool isEn) {
  // The link leads to the address of the "close" message, so tapping it ends in the same handler
  // as a server page closing itself.
  std::string close = engine::platform::MessageAddress("close");
  std::string body =
      isEn ? fmt::format("<br>网络错误..<br>请稍后访问.<br><br><a href='{}'>[x] 关闭</a>", close)
           : fmt::format(
                 "<br>サーバーが混雑しているか、電波が不足しています。。<br>"
                 "電波の良い場所で、少し時間を置いてアクセスしてください。<br><br>"
                 "<a href='{}'>[x] 閉じる</a>",
                 close);
  return "<html><body style='font-size:16px;background-color:#015D3E;color:#F1F3F2;'>" + body +
         "</body></html>";
}

void ShowWebView(std::string url, std::optional<std::string> localHtml) {
  BannerManager::HideBanner();
  auto r = std::make_shared<PageRequest>();
  r->url = url;
  r->localHtml = std::move(localHtml);
  // A scene change took the old view with it.
  if (!webView || viewPhase != _phase) CreateView(r);
  // A reused view still has the handlers of the request that made it, and they read that request's
  // isError. A failed load must therefore be marked on viewOwner, not on r.
  auto owner = viewOwner;
  if (r->localHtml) {
    webView->LoadHtml(*r->localHtml, url);
  } else {
    webView->LoadHtml(LoadingPage(_isEn), url);
    // Held weakly, so a reply still on its way doesn't keep a discarded view alive.
    std::weak_ptr<engine::platform::WebView> view = webView;
    LoadServer(
        url, std::nullopt,
        [view, owner, url](const std::string& html) {
          auto v = view.lock();
          // The view may be gone or replaced by the time the reply comes; such a reply is dropped.
          if (!v || v != webView) return;
          // Both limits are inclusive: 200 characters at depth 100 pass, while 199 characters or
          // depth 101 bring the error page.
          if (Utf8Length(html) >= kMinPageChars && NestingWithin(html, kMaxPageDepth))
            v->LoadHtml(html, url);
          else
            ShowErrorPage(owner);
        },
        [view, owner] {
          if (view.lock() == webView) ShowErrorPage(owner);
        });
  }
  webView->SetVisible(true);
}

// Starts with the bare uid value, because the callers end their part of the address with "uid=".
// The play time and firstBootDate go in without URLencode and depend on the replacements at the
// end.
std::string PageQuery(bool isRanking) {
  std::string playTime = PlayTime();
  ReplaceAll(playTime, ":", URLencode("："));
  std::string name = LoadLocal("charaName", "");
  // Swapped for the full-width sign before encoding, so no plain "&" from a name reaches the
  // query, where it separates fields.
  ReplaceAll(name, "&", "＆");
  const ServerAccess& s = Server();
  std::string q = LoadLocal("uid", "") + (isRanking ? "&v=2&d=" : "&d=") + std::to_string(GetUnixTime()) +
                  "&p=" + s.query_code + "&lang=" + LoadLocal("lang", "") + "&charaName=" + URLencode(name) +
                  "&hp=" + std::to_string(Player::_hp) + "&maxHp=" + std::to_string(Player::_maxHp) +
                  "&firstBootDate=" + LoadLocal("firstBootDate", "") + "&playTime=" + playTime;
  for (std::string_view key : {"inGameDate", "winCount", "coin", "consumeCoin", "gem"})
    q += "&" + std::string(key) + "=" + StoredInt(key);
  q += "&quest=" + std::to_string(Quest::GetEndQuestCount());
  q += "&allQuestCount=" + std::to_string(Quest::GetQuestCount());
  q += std::string("&isIOS=") + (IsIOS() ? "1" : "");
  // Applied to the whole query, so it has to happen before the callers put the base address in
  // front, whose own colons and slashes must stay.
  ReplaceAll(q, " ", URLencode("　"));
  ReplaceAll(q, ":", URLencode("："));
  ReplaceAll(q, "/", URLencode("／"));
  return q;
}

void ShowRanking() { ShowWebView(Server().base + "showRanking.php?uid=" + PageQuery(true)); }

void ShowSeiseki() { ShowWebView(Server().base + "showSeiseki.php?uid=" + PageQuery(false)); }

// Builds its own short query. Here isIOS is "True" or "False", whereas PageQuery sends "1" or
// nothing, so the two spellings should not be mixed.
void ShowStaffrollPage() {
  std::string url = Server().base + "staffroll.php?uid=" + LoadLocal("uid", "") + "&lang=" +
                    std::string(engine::platform::LanguageDisplayName(engine::platform::DeviceLanguage())) +
                    "&isEn=" + (_isEn ? "true" : "false") + "&isIOS=" + (IsIOS() ? "True" : "False");
  ShowWebView(url);
}

// Fills the panel twice: at once with placeholders, then again when LoadRanking delivers the
// ranking and a time. A missing panel or title ends it before anything changes; a missing text
// object is merely skipped.
void ShowSeisekiText(engine::Ref<engine::Object> panel) {
  if (!panel) return;
  engine::Ref<engine::Object> titleJp = panel->Find("TitleCanvas/SeisekiTitle_jp");
  engine::Ref<engine::Object> titleEn = panel->Find("TitleCanvas/SeisekiTitle_en");
  if (!titleJp || !titleEn) return;
  if (Main::_isGame) ShowFooterLongBanner();
  DeleteAddBtn();
  titleJp->SetActive(!_isEn);
  titleEn->SetActive(_isEn);
  if (!Main::_isGame) Player::_maxHp = Player::_hp = kOutsideGameHp;
  std::string playTime = PlayTime();
  engine::Ref<engine::Object> content = panel->Find("Scroll View/Viewport/Content");
  auto textOf = [content](std::string_view name) -> engine::Ref<engine::ui::Text> {
    if (!content) return nullptr;
    engine::Ref<engine::Object> o = content->Find(std::string(name));
    return o ? o->Get<engine::ui::Text>() : nullptr;
  };
  // Rebuilds the whole text on each call, as the bonus time is part of it. Stored values are read
  // afresh, while playTime keeps the value from when the panel was opened.
  auto fill = [textOf, playTime](const std::string& nextBonus) {
    auto t = textOf("Text");
    if (!t) return;
    bool en = _isEn;
    std::string mission = LoadLocal("dailyMissionStr", "");
    std::string s;
    s += (en ? "名字:" : "名前：") + LoadLocal("charaName", "") + "\n";
    s += fmt::format("生命值：{}/{}\n", Player::_hp, Player::_maxHp);
    s += (en ? "StartDate:" : "開始日時：") + LoadLocal("firstBootDate", "") + "\n";
    s += en ? fmt::format("BootCount:{}\n", StoredInt("bootCount"))
            : fmt::format("起動回数：{}回\n", StoredInt("bootCount"));
    s += (en ? "游戏时间:" : "プレイ時間：") + playTime + "\n";
    s += en ? fmt::format("InGameDate(Go to campus):{}days\n", StoredInt("inGameDate"))
            : fmt::format("ゲーム内日数（登校回数）：{}日目\n", StoredInt("inGameDate"));
    s += en ? fmt::format("KnockDownCount:{}\n", StoredInt("winCount"))
            : fmt::format("倒した相手：{}体\n", StoredInt("winCount"));
    std::string coin = AddComma(LoadLocalInt("coin", 0)), spent = AddComma(LoadLocalInt("consumeCoin", 0));
    s += en ? "硬币:" + coin + "\n" : "コイン：" + coin + "枚\n";
    s += en ? "已使用金币:" + spent + "\n" : "消費コイン：" + spent + "枚\n";
    s += en ? "学习宝石:" + StoredInt("gem") + "\n" : "学校石：" + StoredInt("gem") + "個\n";
    std::string quests = AddComma(LoadLocalInt("endQuestCount", 0));
    s += en ? "已完成任务:" + quests + "\n" : "クエストクリア：" + quests + "個\n";
    if (!mission.empty()) s += (en ? "DailyMission:\n" : "デイリーミッション：\n") + mission + "\n";
    s += (en ? "NextLoginBonuse:" : "ログボまであと：") + nextBonus + "\n";
    t->set_text(s);
  };
  fill("Loading..");
  if (auto t2 = textOf("Text2")) t2->set_text("Load rainking..");
  LoadRanking([textOf, fill, content](const std::string& ranking, int64_t t) {
    if (auto t2 = textOf("Text2")) t2->set_text(ranking);
    if (content) {
      int lines = 1;
      for (char c : ranking) lines += c == '\n';
      if (auto rect = content->Get<engine::ui::RectTransform>())
        rect->SetSize({rect->size().x, kRankLineHeight * float(lines) + kRankExtraHeight});
    }
    // Without the isSaveServerTime key the device's clock replaces the delivered time.
    if (!Storage().Has("isSaveServerTime")) t = GetUnixTime();
    // Interval minus the time since the last logout: with lastLogoutSec 1000 and t 1600, 600
    // seconds less than the full interval remain.
    fill(GetSecToStrTime(int(Storage().GetLong("lastLogoutSec") - t + kLoginBonusIntervalSec)));
  });
}

}  // namespace Com
