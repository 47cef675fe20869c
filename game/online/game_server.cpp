/*
 * Answers the game's online pages from a local web server and keeps the summaries players send in
 * an engine::Store. Start builds a Server, registers the handlers, starts listening and draws the
 * access values before publishing it through Current(), where handlers find the store and codes.
 * Api writes a player's summary; Players reads the summaries back in coin order for Ranking,
 * MyRank and RankingAndTime. ReportCard and StaffRoll build their pages without the store. Access
 * starts the server on demand and gives the client its address and codes.
 */
#include "game/online/game_server.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/cipher.h"
#include "engine/net/local_server.h"
#include "engine/platform/device.h"
#include "engine/platform/web_view.h"
#include "engine/store/store.h"
#include "game/online/app_info.h"
#include "game/online/login_bonus.h"
#include "game/shell/stored_settings.h"

namespace GameServer {

namespace {

using engine::net::ServerReply;
using engine::net::ServerRequest;

constexpr std::string_view kFolder = "/zelmorixSimulator/";
constexpr size_t kCodeLength = 8;
constexpr size_t kCipherLength = 32;
constexpr size_t kMaxUidLength = 64;
// Counts bytes, not characters, and also limits the stored event text.
constexpr size_t kMaxNameBytes = 200;
constexpr int kRankingRows = 20;
constexpr int kSummaryValues = 10;
// What the client is told: share of each advert network, for iOS and then for the others.
constexpr std::string_view kAdRateLine = "adRate\t0.666\t0.333\t0.666\t0.333\n";

// Secrets come from the system's random device, not the game's seedable source, so a scripted run
// with a fixed seed still gets codes nobody can guess.
std::string Draw(std::string_view alphabet, size_t length) {
  std::random_device device;
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string out;
  for (size_t i = 0; i < length; ++i) out += alphabet[pick(device)];
  return out;
}

// The summary as the client sends it: ten decimal values joined by tabs.
enum SummaryField { kSendTime, kCoin, kGem, kConsumeCoin, kInGameDate, kQuestEnd };

// Everything that lives and ends with one run of the server; a restart replaces it whole, codes
// included.
struct Server {
  engine::net::LocalServer http;
  std::unique_ptr<engine::Store> store;
  Com::ServerAccess access;
};

// Null while no server runs. The handlers dereference it without a check, so they rely on being
// called only while one is published.
std::unique_ptr<Server>& Current() {
  static std::unique_ptr<Server> server;
  return server;
}

// A uid becomes part of store keys and one line of the "players" list, so dots and line breaks
// must stay out. 64 characters pass, 65 do not.
bool ValidUid(std::string_view uid) {
  if (uid.empty() || uid.size() > kMaxUidLength) return false;
  return std::all_of(uid.begin(), uid.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

// Keeps empty parts: "a,,b" gives three parts, "a," gives two, and an empty string gives one empty
// part, which Players has to skip.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  // The comparison includes size(), so a separator at the very end still yields its last empty
  // part.
  while (start <= s.size()) {
    size_t end = s.find(sep, start);
    if (end == std::string_view::npos) end = s.size();
    out.emplace_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The whole text must be one decimal number that fits 64 bits. "-5" reads as -5, while "12x",
// "+5", an empty string and an overflowing value give nullopt.
std::optional<int64_t> Integer(std::string_view s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// For uid "a1" and field "coin" the key is "player.a1.coin".
std::string Key(std::string_view uid, std::string_view field) {
  return fmt::format("player.{}.{}", uid, field);
}

ServerReply Text(int status, std::string body) {
  return {status, std::move(body), "text/plain; charset=utf-8"};
}
ServerReply Refused() { return Text(403, "refused\n"); }

// The first "p" decides, even if a later one would match; with no "p" at all the request is
// refused.
bool QueryCodeOk(const ServerRequest& r) {
  for (const auto& [k, v] : r.query)
    if (k == "p") return v == Current()->access.query_code;
  return false;
}
bool FormCodeOk(const ServerRequest& r) {
  for (const auto& [k, v] : r.form)
    if (k == "p") return v == Current()->access.form_code;
  return false;
}

// A missing field and an empty one both come back as "", so callers cannot tell them apart.
std::string FormValue(const ServerRequest& r, std::string_view name) {
  for (const auto& [k, v] : r.form)
    if (k == name) return v;
  return "";
}

// The store has no list type in use here, so the known uids share one string with a line for each.
// The scan keeps a uid from being listed, and therefore ranked, twice.
void RememberPlayer(engine::Store& store, const std::string& uid) {
  std::string players = store.GetString("players");
  for (const auto& known : Split(players, '\n'))
    if (known == uid) return;
  store.SetString("players", players.empty() ? uid : players + "\n" + uid);
}

// Takes one player's summary. All checks and parsing come before the first write, so a refused
// request leaves the store as it was.
ServerReply Api(const ServerRequest& r) {
  if (!QueryCodeOk(r) || !FormCodeOk(r)) return Refused();
  Server& s = *Current();
  std::string uid = FormValue(r, "uid");
  if (!ValidUid(uid)) return Text(400, "bad uid\n");
  auto plain = engine::net::DecryptFromBase64(FormValue(r, "dataVorl"), s.access.key_text, s.access.iv_text);
  if (!plain) return Text(400, "bad summary\n");
  std::vector<std::string> values = Split(*plain, '\t');
  // Exactly ten parts: a missing or an extra tab refuses the whole summary.
  if (int(values.size()) != kSummaryValues) return Text(400, "bad summary\n");
  std::vector<int64_t> numbers;
  for (const auto& v : values) {
    auto n = Integer(v);
    if (!n) return Text(400, "bad summary\n");
    numbers.push_back(*n);
  }
  engine::Store& store = *s.store;
  RememberPlayer(store, uid);
  std::string name = FormValue(r, "charaName").substr(0, kMaxNameBytes);
  store.SetString(Key(uid, "name"), name);
  // The client's numbers replace the stored ones outright; nothing is added up, so sending the
  // same summary again gives the same result.
  store.SetLong(Key(uid, "coin"), numbers[kCoin]);
  store.SetLong(Key(uid, "gem"), numbers[kGem]);
  store.SetLong(Key(uid, "consumeCoin"), numbers[kConsumeCoin]);
  store.SetLong(Key(uid, "inGameDate"), numbers[kInGameDate]);
  store.SetLong(Key(uid, "questEnd"), numbers[kQuestEnd]);
  store.SetLong(Key(uid, "sendTime"), numbers[kSendTime]);
  store.SetString(Key(uid, "event"), FormValue(r, "event").substr(0, kMaxNameBytes));
  store.Save();
  // The reply is one item per line, each a name followed by tab-separated values.
  return Text(200, std::string(kAdRateLine) + "latestVer\t" + Com::GetAppVersion() + "\n");
}

ServerReply Login(const ServerRequest& r) {
  if (!QueryCodeOk(r)) return Refused();
  return Text(200, LetteredTime(Com::GetUnixTime()) + "\n");
}

struct Player {
  std::string uid, name;
  int64_t coin = 0, gem = 0, quest = 0;
};

// Rebuilds the list from the store on each call, so a page shows the summaries as they stand at
// that moment.
std::vector<Player> Players() {
  engine::Store& store = *Current()->store;
  std::vector<Player> out;
  for (const auto& uid : Split(store.GetString("players"), '\n')) {
    if (uid.empty()) continue;
    // Fills Player by position, so this order must follow the member order; quest comes from
    // "questEnd".
    out.push_back({uid, store.GetString(Key(uid, "name")), store.GetLong(Key(uid, "coin")),
                   store.GetLong(Key(uid, "gem")), store.GetLong(Key(uid, "questEnd"))});
  }
  // Highest coins first. The stable sort keeps equal players in the order they were first seen: A
  // 50, B 80, C 50 becomes B, A, C.
  std::stable_sort(out.begin(), out.end(), [](const Player& a, const Player& b) { return a.coin > b.coin; });
  return out;
}

// One look for the three pages: the school's green board with chalk-white text.
std::string Page(std::string_view title, std::string_view body, bool isEn) {
  // The close links carry a message address instead of a page, for the web view that shows them.
  std::string close = engine::platform::MessageAddress("close");
  return fmt::format(
      "<!DOCTYPE html><html lang='{4}'><head><meta charset='utf-8'><title>{0}</title><style>"
      "html{{background-color:#015D3E;}}body{{margin:0;padding:14px "
      "18px;background-color:#015D3E;color:#F1F3F2;font-size:17px;line-height:1.5;}}"
      "h1{{font-size:26px;margin:4px 0 10px 0;color:#FFF6C8;}}"
      "table{{border-collapse:collapse;width:100%;}}"
      "td,th{{padding:5px 8px;border-bottom:1px solid #3E8A6B;text-align:left;}}"
      // A long name fills its column to the edge: the next column keeps a gap from it.
      "td+td,th+th{{padding-left:20px;}}"
      "th{{color:#FFE27A;}} .me td{{background-color:#0E7A55;color:#FFFFFF;}}"
      "a.close{{display:block;margin:16px 0 6px 0;padding:8px 0;text-align:center;color:#FFFFFF;"
      "background-color:#C0503A;text-decoration:none;font-size:19px;}}"
      ".role{{color:#FFE27A;margin-top:12px;}} .who{{font-size:19px;}}"
      "</style></head><body><a class='close' href='{1}'>{2}</a><h1>{0}</h1>{3}"
      "<a class='close' href='{1}'>{2}</a></body></html>",
      title, close, isEn ? "[x] 关闭 Close" : "[x] 閉じる", body, isEn ? "zh-cn" : "ja");
}

// Either parameter is enough; anything else gives the Japanese page.
bool IsEnRequest(const ServerRequest& r) {
  std::string lang = r.Param("lang"), isEn = r.Param("isEn");
  return lang == "en" || isEn == "true";
}

ServerReply Html(std::string body) { return {200, std::move(body), "text/html; charset=utf-8"}; }

ServerReply Ranking(const ServerRequest& r) {
  if (!QueryCodeOk(r)) return Refused();
  bool isEn = IsEnRequest(r);
  std::string me = r.Param("uid");
  std::string rows =
      fmt::format("<table><tr><th>#</th><th>{}</th><th>{}</th><th>{}</th></tr>", isEn ? "名字 Name" : "名前",
                  isEn ? "金币 Coins" : "コイン", isEn ? "任务 Quests" : "クエスト");
  int rank = 0;
  // rank is raised before the test, so 20 rows are written and the 21st player ends the loop. It
  // stays 0 only when there are no players, which the check after the table uses.
  for (const Player& p : Players()) {
    if (++rank > kRankingRows) break;
    std::string name = p.name.empty() ? "-" : p.name;
    rows += fmt::format("<tr{}><td>{}</td><td>{}</td><td>{}</td><td>{}</td></tr>",
                        p.uid == me ? " class='me'" : "", rank, HtmlEscape(name), p.coin, p.quest);
  }
  rows += "</table>";
  if (rank == 0)
    rows += isEn ? "<p>还没有人上榜。快去收集金币吧！ Nobody is ranked yet.</p>"
                 : "<p>まだ誰もランキングにいません。コインを集めて一番乗りを目指そう！</p>";
  return Html(Page(isEn ? "金币排行榜 Ranking" : "コインランキング", rows, isEn));
}

// The figures come from the request's own parameters and not from the store, so the card shows
// what the client sent with this call.
ServerReply ReportCard(const ServerRequest& r) {
  if (!QueryCodeOk(r)) return Refused();
  bool isEn = IsEnRequest(r);
  struct Row {
    std::string_view jp, en, param;
  };
  static constexpr Row kRows[] = {
      {"名前", "名字 Name", "charaName"},
      {"開始日", "开始日 Start", "firstBootDate"},
      {"プレイ時間", "游戏时间 Play time", "playTime"},
      {"登校日数", "上学天数 School days", "inGameDate"},
      {"倒した相手", "击倒 Knocked down", "winCount"},
      {"コイン", "金币 Coins", "coin"},
      {"消費コイン", "已使用金币 Spent", "consumeCoin"},
      {"学校石", "学习宝石 School stones", "gem"},
  };
  // Inserts value as it stands, so each caller passes text that is already escaped.
  auto line = [](std::string_view what, const std::string& value) {
    return fmt::format("<tr><th>{}</th><td>{}</td></tr>", what, value);
  };
  // Gives a pair such as "80 / 100", with both halves escaped separately.
  auto outOf = [&r](const char* part, const char* whole) {
    return HtmlEscape(r.Param(part)) + " / " + HtmlEscape(r.Param(whole));
  };
  std::string body = "<table>";
  for (const Row& row : kRows) body += line(isEn ? row.en : row.jp, HtmlEscape(r.Param(row.param)));
  body += line(isEn ? "生命值 HP" : "生命値", outOf("hp", "maxHp"));
  body += line(isEn ? "已完成任务 Quests" : "クエストクリア", outOf("quest", "allQuestCount")) + "</table>";
  body += isEn ? "<p>继续加油！ Keep it up!</p>" : "<p>この調子でがんばろう！</p>";
  return Html(Page(isEn ? "成绩单 Report card" : "成績表", body, isEn));
}

ServerReply StaffRoll(const ServerRequest& r) {
  bool isEn = IsEnRequest(r);
  struct Credit {
    std::string_view jp, en, who;
  };
  static constexpr Credit kCredits[] = {
      {"企画・ゲームデザイン", "策划 Game design", "Zelmorix Team"},
      {"プログラム", "程序 Programming", "Zelmorix Team"},
      {"キャラクター・モデル", "角色模型 Characters and models", "Zelmorix Art Club"},
      {"どうぶつたち", "动物 Animals", "Zelmorix Art Club"},
      {"サウンド・音楽", "音效音乐 Sound and music", "Zelmorix Sound Room"},
      {"テストプレイ", "测试 Play testing", "Everyone at the school"},
  };
  std::string body;
  for (const Credit& c : kCredits)
    body += fmt::format("<div class='role'>{}</div><div class='who'>{}</div>", isEn ? c.en : c.jp, c.who);
  body += isEn ? "<p>感谢您的游玩！ Thank you for playing!</p>" : "<p>遊んでくれてありがとう！</p>";
  return Html(Page(isEn ? "制作人员 Staff roll" : "スタッフロール", body, isEn));
}

ServerReply MyRank(const ServerRequest& r) {
  if (!QueryCodeOk(r) || !FormCodeOk(r)) return Refused();
  std::string uid = FormValue(r, "uid");
  std::vector<Player> players = Players();
  // Counts the players ahead of uid. One that is not listed gets the place after the last: with
  // three known players the answer is 4.
  int rank = 1;
  for (const Player& p : players) {
    if (p.uid == uid) break;
    ++rank;
  }
  return Text(200, fmt::format("coinRank\t{0}\ngemRank\t{0}\nconsumeCoinRank\t{0}\n", rank));
}

ServerReply RankingAndTime(const ServerRequest& r) {
  if (!QueryCodeOk(r) || !FormCodeOk(r)) return Refused();
  // The first line is the lettered time, and up to 20 ranking lines follow it.
  std::string text = LetteredTime(Com::GetUnixTime()) + "\n";
  int rank = 0;
  for (const Player& p : Players()) {
    if (++rank > kRankingRows) break;
    // The reply is plain text, so names are not turned into entities here as they are in Ranking.
    text += fmt::format("{}. {} {}\n", rank, p.name, p.coin);
  }
  return Text(200, text);
}

}  // namespace

// Works in one pass into a new string, so the ampersand of an entity just written is not escaped
// again.
std::string HtmlEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LetteredTime(int64_t unixSec) {
  std::string digits = std::to_string(unixSec);
  // Each character is replaced by the letter of the first matching entry in Com::kTimeLetters; one
  // without an entry, such as a minus sign, stays as it is.
  for (char& c : digits)
    for (const auto& [letter, digit] : Com::kTimeLetters)
      if (c == digit) {
        c = letter;
        break;
      }
  return digits;
}

bool Start(const std::filesystem::path& storeFile) {
  // The old server goes first, so a failed start leaves none running rather than the previous one.
  Stop();
  auto s = std::make_unique<Server>();
  s->store = std::make_unique<engine::Store>(storeFile);
  const std::string folder(kFolder);
  const std::pair<const char*, engine::net::ServerHandler> pages[] = {
      {"api.php", Api},
      {"login.php", Login},
      {"showRanking.php", Ranking},
      {"showSeiseki.php", ReportCard},
      {"staffroll.php", StaffRoll},
      {"getMyRank.php", MyRank},
      {"loadRankingAndTime.php", RankingAndTime},
  };
  for (const auto& [page, handler] : pages) {
    // Each page answers both methods; the handlers themselves check the codes they need.
    s->http.HandleOnMainThread("GET", folder + page, handler);
    s->http.HandleOnMainThread("POST", folder + page, handler);
  }
  if (!s->http.Start()) {
    engine::log::Warn("the game's own web server could not start; online pages will show their error page");
    // s is dropped here and Current() stays null, so the next call to Access tries to start again.
    return false;
  }
  constexpr std::string_view kLettersAndDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  s->access.base = s->http.base_url() + folder;
  s->access.query_code = Draw(kLettersAndDigits, kCodeLength);
  s->access.form_code = Draw(kLettersAndDigits, kCodeLength);
  s->access.key_text = Draw("abcdefghijklmnopqrstuvwxyz", kCipherLength);
  s->access.iv_text = Draw("0123456789", kCipherLength);
  // Published last, so Access cannot hand out codes that are only partly drawn.
  Current() = std::move(s);
  return true;
}

void Stop() { Current().reset(); }

// The reference points into the running server, so Stop or a restart ends its life. When the start
// fails, the empty none is returned instead.
const Com::ServerAccess& Access() {
  static const Com::ServerAccess none;
  // Beside the game's own store, so a run with its own data folder keeps the server's there too.
  if (!Current()) {
    // A store path without a folder gives an empty parent, and the platform's data folder is used
    // instead.
    std::filesystem::path folder = Com::Storage().file().parent_path();
    Start((folder.empty() ? engine::platform::DataDir() : folder) / "web_server.db");
  }
  return Current() ? Current()->access : none;
}

}  // namespace GameServer
