/*
 * Uploads a summary of the save with an event name and applies the settings that come back, and
 * also fetches rankings. SaveSaver fixes one moment d, which goes into both the address and the
 * encrypted text, lets SummaryForm gather the stored values, and posts them; HandleSummaryReply
 * reads the answer. Both directions use tab-separated values, and Split takes replies apart by
 * line and then by field. Event names are chained through _eventStr_preb, so each form also names
 * the event before it.
 */
#include "game/online/save_summary.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/net/cipher.h"
#include "engine/platform/device.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/login_bonus.h"
#include "game/online/server_client.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"

namespace Com {

namespace {

constexpr float kRankReloadSec = 300;

std::string Int(std::string_view key) { return std::to_string(Storage().GetInt(key)); }
std::string Str(std::string_view key) { return Storage().GetString(key); }

// Keeps empty pieces, and even an empty text gives one, so callers may read element 0 unchecked.
// The pieces are views into s, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t end = s.find(sep, start);
    out.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// The query is already open here, so a caller can append further parameters with "&", as
// LoadRanking does.
std::string Address(std::string_view page, int64_t d) {
  const ServerAccess& s = Server();
  return fmt::format("{}{}?d={}&p={}", s.base, page, d, s.query_code);
}

}  // namespace

std::optional<std::string> EncryptString(std::string_view message) {
  const ServerAccess& s = Server();
  if (s.key_text.empty() || s.iv_text.empty()) return std::nullopt;
  return engine::net::EncryptToBase64(message, s.key_text, s.iv_text);
}

// The order is fixed, since the values travel without names.
std::string SummaryText(int64_t d) {
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", d, Int("coin"), Int("gem"), Int("consumeCoin"),
                     Int("inGameDate"), Int("endQuestCount"), Int("beastMasterLv"),
                     Int(Quest::getQuestSaveKey("Human_yandere_defeat")), Int("getTakara"), Int("winCount"));
}

std::optional<engine::net::Form> SummaryForm(int64_t d, std::string_view eventStr) {
  const ServerAccess& s = Server();
  engine::net::Form f;
  f.Add("coin", Int("coin"))
      .Add("gem", Int("gem"))
      .Add("consumeCoin", Int("consumeCoin"))
      .Add("questEnd", Int("endQuestCount"))
      .Add("p", s.form_code)
      .Add("firstBoot", Str("firstBootDate"))
      .Add("bootCount", Int("bootCount"))
      .Add("sendTime", std::to_string(GetUnixTime()))
      .Add("uid", Str("uid"))
      .Add("charaName", Str("charaName"))
      .Add("rewardVideo", Int("rewardVideo"))
      .Add("totalPlayTime", Int("totalPlayTime"))
      .Add("isNotificationOff", Storage().GetBool("isNotificationOff") ? "True" : "False")
      .Add("inGameDate", Int("inGameDate"))
      .Add("Savanna", Int("Savanna"))
      .Add("Friendly", Int("Friendly"))
      .Add("quality", Int("quality"))
      .Add("Volume", Int("Volume"))
      .Add("lang", std::string(engine::platform::LanguageDisplayName(engine::platform::DeviceLanguage())) +
                       "@" + Str("lang"))
      .Add("gameOverCount", Int("gameOverCount"))
      .Add("retry", Int("retry"))
      .Add("retire", Int("retire"))
      .Add("larger", Int("BecomeLarger"))
      .Add("smaller", Int("BecomeSmaller"))
      .Add("device", engine::platform::DeviceModel())
      .Add("os", engine::platform::OperatingSystem())
      .Add("ver", GetAppVersion())
      .Add("isIOS", IsIOS() ? "1" : "0")
      .Add("Memory", std::to_string(engine::platform::SystemMemoryMB()))
      .Add("event", _eventStr_preb + "-" + std::string(eventStr));
  // Has to follow the form's "event" field, which joins old and new: "boot" and then "clear" sends
  // "boot-clear". The name moves on even when the encryption below fails and no form results.
  _eventStr_preb = std::string(eventStr);
  std::optional<std::string> data = EncryptString(SummaryText(d));
  if (!data) return std::nullopt;
  f.Add("dataVorl", *data);
  return f;
}

void HandleSummaryReply(const std::string& text) {
  for (std::string_view line : Split(text, '\n')) {
    std::vector<std::string_view> fields = Split(line, '\t');
    if (fields[0] == "adRate") {
      // The line holds a pair of shares for each platform. Given 10, 20, 30 and 40 after the tag,
      // iOS takes 10 and 20 and other platforms take 30 and 40.
      size_t first = IsIOS() ? 1 : 3;
      if (fields.size() <= first) return;
      auto mobile = ReadDecimal(fields[first]);
      if (!mobile) return;
      // Takes effect at once, so a missing or unreadable second share leaves the first one
      // changed.
      BannerManager::_adRate_mobileAds = float(*mobile);
      if (fields.size() <= first + 1) return;
      auto video = ReadDecimal(fields[first + 1]);
      if (!video) return;
      BannerManager::_adRate_videoAds = float(*video);
    } else if (fields[0] == "latestVer") {
      // Only a decimal number is a version: anything else would reach the label as markup.
      if (fields.size() < 2 || !ReadDecimal(fields[1])) return;
      _latestVer = std::string(fields[1]);
      // During play or the splash only the value is kept, and the label is left alone.
      if (!Main::_isGame && !Main::_isSplash) UpdateVerTxt();
    }
  }
}

void SaveSaver(std::string_view eventStr) {
  int64_t d = GetUnixTime();
  // Leaves before the form is built, so without a server the previous event name does not move on.
  if (Server().base.empty()) return;
  // Has to come before the form, which reads "endQuestCount" twice, once in the clear and once in
  // the encrypted text.
  if (!Storage().Has("endQuestCount")) Quest::GetEndQuestCount();
  std::optional<engine::net::Form> form = SummaryForm(d, eventStr);
  if (!form) return;
  LoadServer(Address("api.php", d), std::move(form), HandleSummaryReply);
}

void LoadRank(std::function<void()> callBack) {
  float now = float(engine::time::Game());
  // A load at 1000 s makes a call at 1299 s run callBack with the ranks already stored, and one at
  // 1300 s ask again.
  if (now - _rankLastLoadTime < kRankReloadSec) {
    if (callBack) callBack();
    return;
  }
  // Set when the request leaves, not when it is answered, so a failed request also blocks the next
  // one for 300 s.
  _rankLastLoadTime = now;
  engine::net::Form f;
  f.Add("p", Server().form_code)
      .Add("uid", Str("uid"))
      .Add("coin", Int("coin"))
      .Add("gem", Int("gem"))
      .Add("consumeCoin", Int("consumeCoin"));
  LoadServer(Address("getMyRank.php", GetUnixTime()), f, [callBack](const std::string& text) {
    for (std::string_view line : Split(text, '\n')) {
      std::vector<std::string_view> fields = Split(line, '\t');
      if (fields[0] != "coinRank" && fields[0] != "gemRank" && fields[0] != "consumeCoinRank") continue;
      int rank = 0;
      if (fields.size() < 2) break;
      auto [end, ec] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), rank);
      // The whole field must be a number, so "12x" is refused. Leaving the loop keeps the ranks
      // saved from earlier lines, and callBack still runs.
      if (ec != std::errc() || end != fields[1].data() + fields[1].size()) break;
      // The tag of the line serves as the store key too, which is why the three names are checked
      // first.
      SaveLocalInt(fields[0], rank);
    }
    if (callBack) callBack();
  });
}

void LoadRanking(std::function<void(const std::string&, int64_t)> callBack) {
  engine::net::Form f;
  f.Add("p", Server().form_code)
      .Add("uid", Str("uid"))
      .Add("coin", Int("coin"))
      .Add("gem", Int("gem"))
      .Add("consumeCoin", Int("consumeCoin"))
      .Add("quest", Int("questEnd"));
  std::string url = Address("loadRankingAndTime.php", GetUnixTime()) + "&lang=" + URLencode(Str("lang"));
  LoadServer(url, f, [callBack](const std::string& text) {
    // The first line is the time in the login reply's letters, the rest goes on unread. A reply
    // without a line break is all time and gives an empty text. An unreadable time arrives as -1
    // and is not replaced by the device clock, unlike in LoadLogin.
    size_t nl = text.find('\n');
    int64_t t = ConvertTime(text.substr(0, nl));
    if (callBack) callBack(nl == std::string::npos ? "" : text.substr(nl + 1), t);
  });
}

}  // namespace Com
