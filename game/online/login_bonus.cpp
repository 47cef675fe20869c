/*
 * Pays the home screen's login bonus when at least 24 hours lie between the stored "lastLogoutSec"
 * and now, then offers to double it for a video. The time comes from the server or, when that is
 * late or not yet in use, from the device clock. One shared Check carries the caller's callbacks
 * through timers and dialogs, and a shared Bonus adds the drawn amounts to it. The single bonus is
 * paid as soon as its dialog is up, so doubling means paying the same amounts once more.
 */
#include "game/online/login_bonus.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/server_client.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/shell/number_text.h"

namespace Com {

namespace {

constexpr float kServerWaitSec = 3;
constexpr float kApplauseDelaySec = 0.1f;
constexpr float kVideoStartWaitSec = 7;
constexpr float kDoubledDelaySec = 0.1f;

struct Check {
  std::function<void()> callBack0, callBack2;
  // Set by whichever comes first, the server's reply or the wait timer; the later one then
  // returns, so one check cannot pay twice.
  bool taken = false;
  engine::Timer serverWait;
};

struct Bonus {
  LoginBonus b;
  std::shared_ptr<Check> check;
  engine::Timer videoWait;
  // Keeps callBack0 to one run should the closing step of the doubled dialog run again.
  bool confirmed = false;
};

void Call(const std::function<void()>& f) {
  if (f) f();
}

void StoreServerTime(int64_t t) {
  Storage().SetLong("lastLogoutSec", t);
  // Once this key exists, later checks ask the server for the time before they turn to the device
  // clock.
  Storage().SetBool("isSaveServerTime", true);
  SaveStore();
}

void PayDoubled(std::shared_ptr<Bonus> bonus) {
  bonus->videoWait.Kill();
  SaveTogether together;
  // The noted amounts go as the payment is made, so a paid reward does not stay on record as owed.
  Storage().Delete("rewardCoin");
  Storage().Delete("rewardGem");
  AddLocal("coin", bonus->b.coin);
  AddLocal("gem", bonus->b.gem);
  ShowDialog(LoginBonusDoubledText(bonus->b, _isEn), [bonus] {
    Sound::SndSE("SE_regi");
    UpdateCoinTxt();
    if (bonus->confirmed) return;
    bonus->confirmed = true;
    Call(bonus->check->callBack0);
  });
}

void Double(std::shared_ptr<Bonus> bonus) {
  Sound::SndSE("SE_pon");
  // The single bonus is paid already; the header shows it even when no video comes.
  UpdateCoinTxt();
  auto check = bonus->check;
  // Captures check and not bonus, because the bonus holds this timer and the closure would
  // otherwise hold its own owner.
  bonus->videoWait = SetTimeout([check] { Call(check->callBack2); }, kVideoStartWaitSec);
  BannerManager::ShowRewardVideo(
      [bonus](double) { SetTimeout([bonus] { PayDoubled(bonus); }, kDoubledDelaySec); },
      [bonus] {
        // Notes the amounts in the store until PayDoubled or the callback below deletes them.
        SaveLocalInt("rewardCoin", bonus->b.coin);
        SaveLocalInt("rewardGem", bonus->b.gem);
        bonus->videoWait.Kill();
      },
      [bonus] {
        Storage().Delete("rewardCoin");
        Storage().Delete("rewardGem");
        SaveStore();
        bonus->videoWait.Kill();
      });
}

void TimeHandedOver(std::shared_ptr<Check> check, int64_t t, bool fromServer) {
  if (t <= 0) t = GetUnixTime();
  // With 1000000 stored, 1086399 is 86399 s later and ends the check without a bonus, while
  // 1086400 pays. A clock set back gives a negative difference and pays nothing either.
  if (t - Storage().GetLong("lastLogoutSec") < kLoginBonusIntervalSec) {
    Call(check->callBack0);
    return;
  }
  auto bonus = std::make_shared<Bonus>();
  bonus->check = check;
  // Upper bound excluded, so one past the top.
  bonus->b.coin = engine::random::Int(kLoginBonusCoinMin, kLoginBonusCoinMax + 1);
  bonus->b.inGameDate = LoadLocalInt("inGameDate", 0);
  // Gems grow with the stored count: an inGameDate of 25 gives 35.
  bonus->b.gem = bonus->b.inGameDate + kLoginBonusGemBase;
  // The balances must be read before the payment below, since both texts compute their "after"
  // figures from them.
  bonus->b.coin0 = LoadLocalInt("coin", 0);
  bonus->b.gem0 = LoadLocalInt("gem", 0);
  ShowDialog2(
      LoginBonusText(bonus->b, _isEn),
      {_isEn ? "Close" : "とじる", _isEn ? "<size=20>广告\nx2</size>" : "<size=20>動画で\n2倍</size>"},
      {[bonus] {
         Sound::SndSE("SE_pon");
         Sound::SndSE("SE_regi");
         UpdateCoinTxt();
         Call(bonus->check->callBack0);
       },
       [bonus] { Double(bonus); }});
  SetTimeout([] { Sound::SndSE("SE_hakusyu"); }, kApplauseDelaySec);
  {
    SaveTogether together;
    AddLocal("coin", bonus->b.coin);
    AddLocal("gem", bonus->b.gem);
    Storage().SetLong("lastLogoutSec", t);
  }
  // A bonus timed by the device clock asks for the server's time afterwards, and the answer
  // replaces the "lastLogoutSec" just written. Without an answer the device time stays.
  if (!fromServer) LoadLogin(StoreServerTime);
}

}  // namespace

std::string LoginBonusText(const LoginBonus& b, bool isEn) {
  std::string c = AddComma(b.coin), c0 = AddComma(b.coin0), c1 = AddComma(b.coin0 + b.coin);
  std::string g0 = AddComma(b.gem0), g1 = AddComma(b.gem0 + b.gem);
  if (isEn)
    return fmt::format(
        "你获得每日登陆奖励!\n<color=#4169e1> {} </color>金币! 和\n学习宝石+{}!\n {} → {}金币\n学习宝石 {} → "
        "{} 宝石\n"
        "<size=16>去上学你可以得到宝石 {} +10</size>",
        c, b.gem, c0, c1, g0, g1, b.inGameDate);
  return fmt::format(
      "1日1回どうぶつログインボーナス！\nコイン<color=#4169e1> {} </color>枚ゲット！\n学校石+{}個！\n {} → "
      "{}枚\n"
      "学校石 {} → {} 個\n<size=16>※学校石は登校数{}+10個もらえます</size>",
      c, b.gem, c0, c1, g0, g1, b.inGameDate);
}

// The total counts from the balance before the first payment: 2000 held and a bonus of 1500 read
// 2000 → 5000, where the first dialog said 2000 → 3500.
std::string LoginBonusDoubledText(const LoginBonus& b, bool isEn) {
  std::string c0 = AddComma(b.coin0), c2 = AddComma(b.coin0 + 2 * b.coin);
  std::string g0 = AddComma(b.gem0), g2 = AddComma(b.gem0 + 2 * b.gem);
  if (isEn)
    return fmt::format("获得的金币和学习宝石增加了一倍!\n\n金币 {} → {} 金币\n学习宝石 {} → {} 宝石", c0, c2,
                       g0, g2);
  return fmt::format("取得コインと学校石が2倍になりました！\n\nコイン {} → {}枚\n学校石 {} → {} 個", c0, c2,
                     g0, g2);
}

void CheckDailyLoginBonus(std::function<void()> callBack0, std::function<void()> callBack2) {
  // Neither callback runs here, whereas a check refused by the conditions below still ends in
  // callBack0.
  if (!engine::Find("/EditRoot") || engine::Find("/GameRoot")) return;
  float now = float(engine::time::Game());
  if (Storage().Has("lastLogoutSec") && !_isLoadStart && !engine::Find("/OpBanner") &&
      _loginBonuseShowTime != now) {
    _loginBonuseShowTime = now;
    auto check = std::make_shared<Check>();
    check->callBack0 = std::move(callBack0);
    check->callBack2 = std::move(callBack2);
    auto handOver = [check](int64_t t, bool fromServer) {
      if (check->taken) return;
      check->taken = true;
      check->serverWait.Kill();
      TimeHandedOver(check, t, fromServer);
    };
    if (Storage().Has("isSaveServerTime")) {
      LoadLogin([handOver](int64_t t) { handOver(t, true); });
      // Also covers a request that fails or is not sent, as LoadLogin then stays silent; after 3 s
      // the device clock decides.
      check->serverWait = SetTimeout([handOver] { handOver(GetUnixTime(), false); }, kServerWaitSec);
    } else {
      handOver(GetUnixTime(), false);
    }
    return;
  }
  Call(callBack0);
}

void LoadLogin(std::function<void(int64_t)> callBack) {
  const ServerAccess& s = Server();
  if (s.base.empty()) return;
  std::string url = fmt::format("{}login.php?d={}&p={}&uid={}", s.base, GetUnixTime(), s.query_code,
                                URLencode(LoadLocal("uid", "")));
  LoadServer(url, std::nullopt, [callBack](const std::string& text) {
    int64_t t = ConvertTime(text);
    if (t <= 0) t = GetUnixTime();
    if (callBack) callBack(t);
  });
}

// Turns letters into digits, trims white space and reads the rest: "mkk" gives 100 and "pr9" gives
// 239. Digits are not letters of the table, so no character is replaced twice. A negative number
// passes through, and LoadLogin treats it like an unreadable one.
int64_t ConvertTime(std::string_view t) {
  std::string s(t);
  for (const auto& [letter, digit] : kTimeLetters)
    for (char& c : s)
      if (c == letter) c = digit;
  size_t begin = s.find_first_not_of(" \t\r\n");
  size_t end = s.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return -1;
  s = s.substr(begin, end - begin + 1);
  if (!IsNum(s)) return -1;
  int64_t v = 0;
  // std::from_chars takes no leading plus, so it is stepped over here as in IsNum.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  std::from_chars(first, s.data() + s.size(), v);
  return v;
}

bool IsNum(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both tests are needed: "12a" parses without an error but stops early, and a number beyond 64
  // bits reports an error.
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace Com
