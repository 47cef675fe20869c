// What the home screen says once it is set up: at most one notice a visit, the review prompts, and a
// link to the store when the server knows a newer version.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/ui/button.h"

#include "game/home/edit_manager.h"
#include "game/online/app_info.h"
#include "game/online/links.h"
#include "game/online/reward_videos.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"

namespace EditManager {
namespace {

constexpr float kFooterDelaySec = 1;
constexpr int kReviewAfterDays = 4;  // school days before the store review is asked for

struct Hint {
  std::string_view flag, jp, en;
};
// Shown one a visit, in this order, on the visits that follow a game.
constexpr Hint kHints[] = {
    {"isShowHintQuest", "ヒント\n\nクエストをクリアするとコインがもらえるよ！",
     "提示\n\n如果你完成任务，你将得到金币!"},
    {"isShowHintReward", "ヒント\n\n動画を見ると結構コインがもらえるよ！",
     "提示\n\n你可以通过看广告得到很多金币!"},
    {"isShowHintCampus", "ヒント\n\n学園には「高校」「大学」「自宅」「秋葉原」などがあるよ！",
     "提示\n\n在这个校园有\"高中\",\"大学\",\"家\" 和 \"秋叶原\" 等等!"},
    {"isShowHintWarp", "ヒント\n\nワープすると色んな所に一瞬で行けるよ！",
     "提示\n\n你可以在瞬间到达不同的地方!"},
    {"isShowHintAddChara", "ヒント\n\nキャラを増やすボタンで、その場のキャラを増やせるよ！",
     "提示\n\n添加角色按钮，可以当场增加角色数量!"},
    {"isShowHintYandere", "ヒント\n\n謎の小部屋にいるヤンデレちゃんには決して手を出さないでね…！",
     "提示\n\n永远不要在一个神秘的小房间里和病娇打架!"},
};

// A version read as a decimal number ("1.10" is below "1.9"); none when it does not read as one.
std::optional<double> VersionNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

void ShowNotice() {
  if (Main::_isFromSplash) {
    Com::SetTimeout([] { Com::ShowFooterBanner(); }, kFooterDelaySec);
    return;
  }
  if (Com::ShowYouTubeDialog()) return;
  auto& store = Com::Storage();
  for (const Hint& h : kHints) {
    if (store.GetBool(std::string(h.flag))) continue;
    Com::ShowDialog(Com::_isEn ? h.en : h.jp);
    store.SetBool(std::string(h.flag), true);
    Com::SaveStore();
    return;
  }
}

void AskForReview() {
  Com::CheckAndroidRateDialog();
  if (Com::LoadLocalInt("inGameDate", 0) > kReviewAfterDays) Com::ShowIOSReview(false);
}

bool IsNewerVersion(const std::string& latest, const std::string& app) {
  const auto l = VersionNumber(latest), a = VersionNumber(app);
  return l && a && *l > *a;
}

void AddStoreLink() {
  if (!IsNewerVersion(Com::_latestVer, Com::GetAppVersion())) return;
  auto ver = Com::FindChild(_Btns, "VerTxt");
  if (!ver) return;
  if (!ver->Get<engine::ui::Button>()) ver->Add<engine::ui::Button>();
  Com::Btn(ver, [] { Com::GetURL(Com::IsIOS() ? Com::_appURL_ios_rare : Com::_appURL_android_rare); });
}

}  // namespace EditManager
