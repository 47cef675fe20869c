/*
 * Answers small questions about the app and its device and writes the home screen's version label.
 * UpdateVerTxt passes the app's version and the latest known one to VerText, which compares them
 * through ReadDecimal. Most of the rest are thin wrappers over engine calls.
 */
#include "game/online/app_info.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/app/options.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/encoding.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "game/home/edit_manager.h"
#include "game/shell/com.h"

namespace Com {

namespace {

constexpr size_t kUidDigits = 32;

}  // namespace

// Checks the characters before parsing, because from_chars alone would also take a minus sign, an
// exponent or "inf". So "2.4" and "10" pass, while ".5", "5.", "1.2.3" and "1e5" give nothing.
std::optional<double> ReadDecimal(std::string_view s) {
  if (s.empty() || s.size() > 32) return std::nullopt;
  int points = 0;
  for (char c : s) {
    if (c == '.') {
      if (++points > 1) return std::nullopt;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  if (s.front() == '.' || s.back() == '.') return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string GetUID(int len) {
  // A random (version 4 style) identifier: 128 bits written as 32 hexadecimal digits.
  std::string hex = fmt::format("{:016x}{:016x}", engine::random::Bits(), engine::random::Bits());
  // Without this a negative length would turn into a huge size_t and return all 32 digits instead
  // of none.
  if (len < 0) len = 0;
  return hex.substr(0, std::min(size_t(len), kUidDigits));
}

int64_t GetUnixTime() { return int64_t(std::floor(engine::time::WallClock())); }

bool IsIOS() { return engine::platform::IsIOS(engine::platform::CurrentProfile()); }

// Every profile that is not iOS counts as Android, so exactly one of the two is true.
bool IsAndroid() { return !IsIOS(); }

bool IsPad() { return engine::platform::CurrentProfile() == engine::platform::Profile::IPad; }

std::string GetAppVersion() { return engine::app::kVersion; }

std::string URLencode(std::string_view s) { return engine::net::UrlEncode(s); }

// Only "en" selects the first text; any other forced language gets the second. Each text uses its
// own size argument and ignores the other.
std::string GetUpdateStr(std::string_view forceLang, int size_en, int size_jp) {
  std::string lang(forceLang.empty() ? (_isEn ? "en" : "jp") : forceLang);
  if (lang == "en")
    return fmt::format(
        "<size=24>最近的更新内容</size><size=10>\n</size><size={}>"
        "　增加了周任务，动物能力降低，融合bug减少, "
        "修复网络bug　　增加了音量滑块，暂停时暂停，修正了熊猫灭火器任务中的一个错误, "
        "冲刺声音, "
        "更新分享相机　　增加了一些困难的任务，增加了头发颜色，减轻了DL容量，更新了人员名单."
        "　　增加融合任务，降低能力.　　"
        "物品颜色可以改变。修正了物品消失在池中的错误。添加分析以改进　</size>",
        size_en);
  return fmt::format(
      "<size=24>最近のアプデ</size>\n<size={}><size=10>\n</size>"
      "4/8　曜日クエスト追加、動物容量軽く、合体バグ緩和、通信バグ修正　4/"
      "4　音量の微調整可能に、サスペンド時に一時停止、"
      "パンダ消火器クエストバグ修正、ダッシュ音付与、シェアカメラ改善　4/"
      "1　ちょいムズクエスト追加、髪の色追加、DL容量少し軽く、"
      "スタッフロールの修正　3/26　合体系クエスト追加、容量を軽く　3/"
      "24　アイテムカラー変更可能に。プールでアイテム消えるバグ対応。"
      "改善用アナリティクス追加　3/17　合体系クエスト追加　</size>",
      size_jp);
}

// Versions compare as decimal numbers: 2.5 against 2.4 is highlighted, an equal or lower one is
// shown plain, and 2.10 counts as 2.1. If the app's own version cannot be read, the latest is also
// shown plain.
std::string VerText(std::string_view appVersion, std::string_view latestVer, bool isEn) {
  std::string text = "Ver " + std::string(appVersion) + "　";
  if (latestVer.empty()) return text;
  std::optional<double> latest = ReadDecimal(latestVer);
  if (!latest) return text;
  std::optional<double> mine = ReadDecimal(appVersion);
  bool newer = mine && *latest > *mine;
  text += isEn ? "Latest" : "最新 ";
  if (newer) return text + "<color=#FFFF00><b><size=20>" + std::string(latestVer) + "</size></b></color>";
  return text + std::string(latestVer);
}

void UpdateVerTxt() {
  // Does nothing while the home screen's buttons or the label are absent.
  if (!EditManager::_Btns) return;
  engine::Ref<engine::Object> ver = EditManager::_Btns->Find("VerTxt");
  if (!ver) return;
  if (auto text = ver->GetInChildren<engine::ui::Text>(true))
    text->set_text(VerText(GetAppVersion(), _latestVer, _isEn));
}

}  // namespace Com
