/*
 * Opens outside addresses, shares a screenshot and asks for store ratings. GetURL and Link hand
 * addresses to the platform's opener, while Share passes text, address and picture to the share
 * sheet. The rating functions split by platform: iOS goes to the review request and others to the
 * store page through GetURLRate. Stored values remember which prompts have been used, so these
 * checks depend on what earlier runs saved.
 */
#include "game/online/links.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/address_opener.h"
#include "engine/platform/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/store_review.h"
#include "engine/render/renderer.h"
#include "engine/store/settings.h"
#include "engine/ui/button.h"
#include "game/online/app_info.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"

namespace Com {

namespace {

constexpr int kRateQuests = 100;
constexpr int kRatePlayDays = 2;

// The desktop's share sheet keeps what was shared in the data folder: the player is told so in the
// game's language and look, and the full path stays in the log.
std::string ShareNotice(const engine::platform::ShareResult& result) {
  auto look = [](std::string_view what, std::string_view where) {
    return fmt::format("<color=#FFFFFF><size=22>{}</size>{}</color>", what, where);
  };
  if (!result.ok) return look(_isEn ? "分享失败" : "シェアできませんでした", "");
  std::string_view where = _isEn ? "\n<size=16>在数据文件夹的 \"shared\" 里</size>"
                                 : "\n<size=16>データフォルダの「shared」にあります</size>";
  if (result.saved_image.empty()) return look(_isEn ? "分享文字已保存" : "シェア用の文を保存しました", where);
  return look(_isEn ? "分享图片已保存" : "シェア用の画像を保存しました", where);
}

std::string AndroidStorePrefix() {
  return engine::settings::Current().String("links.android_store_prefix",
                                            "https://play.example.org/store/apps/");
}
std::string AppleStorePrefix() {
  return engine::settings::Current().String("links.ios_store_prefix", "https://apps.example.org/app/");
}

void ShowThanks(std::function<void()> callBack0) {
  // callBack0 is handed to the dialog, so it runs when the dialog calls back and not when
  // ShowThanks returns.
  ShowDialog(_isEn ? "<size=32>非常感谢!</size>" : "<size=32>ありがとうございます！</size>", [callBack0] {
    if (callBack0) callBack0();
  });
  Sound::SndSE("SE_hakusyu");
  Sound::SndSE("SE_kira");
}

}  // namespace

// Gives the name a link is counted under. All addresses containing the Android prefix share
// "AndroidStore", and all mail links share "mailto"; any other address is its own key.
std::string LinkCountKey(std::string_view url) {
  std::string android = AndroidStorePrefix(), apple = AppleStorePrefix();
  // The empty test matters because searching for an empty prefix succeeds at position 0, which
  // would count every address as a store link.
  if (!android.empty() && url.find(android) != std::string_view::npos) return "AndroidStore";
  if (!apple.empty() && url.find(apple) != std::string_view::npos) return "AppleStore";
  if (url.substr(0, 7) == "mailto:") return "mailto";
  return std::string(url);
}

void GetURL(std::string_view url) {
  if (url.empty()) return;
  // Counted before opening, whether or not the opener succeeds.
  AddLocal(LinkCountKey(url), 1);
  engine::platform::Addresses().Open(url);
}

void Link(engine::Ref<engine::Object> m, std::string url) {
  if (!m) return;
  engine::Ref<engine::ui::Button> b = m->Get<engine::ui::Button>();
  // Reuses a button already on the object and adds one only if there is none.
  if (!b) b = m->Add<engine::ui::Button>();
  // Opens the address directly, so these clicks are not counted as those through GetURL are.
  b->AddListener([url] { engine::platform::Addresses().Open(url); });
}

void Share() {
  std::filesystem::path dir = engine::platform::DataDir() / "shared";
  std::error_code ec;
  // The error code form keeps a failure here from throwing; sharing then goes on.
  std::filesystem::create_directories(dir, ec);
  std::filesystem::path picture = dir / "capture.png";
  engine::platform::ShareRequest request;
  request.text = _isEn ? _tweetMsg_en : _tweetMsg_jp;
  request.url = _isEn ? _appURL_ios : _appURL_android;
  // The picture is attached only if the capture worked; otherwise text and address are shared
  // alone.
  if (engine::render::Capture(picture.string())) request.image = picture;
  AddAnimeTxt(ShareNotice(engine::platform::Sharing().Share(request)));
}

// A forced call neither reads nor sets the stored flag, so it can be repeated. The unforced path
// needs an inGameDate of at least 2 and runs once.
void ShowIOSReview(bool isForce) {
  if (isForce) {
    if (IsIOS()) engine::platform::Review().RequestReview();
    return;
  }
  if (LoadLocalInt("inGameDate", 0) > 1 && !Storage().GetBool("isShowIosRequestStoreReview")) {
    if (IsIOS()) engine::platform::Review().RequestReview();
    Storage().SetBool("isShowIosRequestStoreReview", true);
    SaveStore();
  }
}

void GetURLRate() {
  if (IsIOS())
    ShowIOSReview(true);
  else
    GetURL(_appURL_android_rare);
}

// Returns true only if the dialog was opened. On false callBack0 has not been called, so the
// caller must carry on by itself. 99 finished quests are too few, 100 are enough.
bool ShowAndroidRateDialog(std::function<void()> callBack0) {
  if (IsIOS() || Storage().Has("showAndroidRateDialogTime")) return false;
  int quests = Quest::GetEndQuestCount();
  if (quests < kRateQuests) return false;
  // Stored before the dialog opens, so the offer counts as made whatever the player answers.
  SaveLocal("showAndroidRateDialogTime", std::to_string(GetUnixTime()));
  std::string msg = _isEn ? fmt::format(
                                "<size=40>祝贺你!</size><size=22>\n你完成了任务 {}!\n你的成绩很好.\n\n"
                                "如果你喜欢这个游戏,请给我们评价.</size>",
                                quests)
                          : "クエスト100個以上クリアおめでとうございます！とても嬉しいです。\n\n"
                            "良ければ評価で応援して頂けると嬉しいです。";
  ShowDialog(
      msg,
      [callBack0] {
        SaveLocal("getURLAndroidRateDialogTime", std::to_string(GetUnixTime()));
        GetURLRate();
        // Agreeing and declining both lead to the thanks dialog, so callBack0 is passed on either
        // way.
        ShowThanks(callBack0);
      },
      true, [callBack0] { ShowThanks(callBack0); });
  return true;
}

bool CheckAndroidRateDialog() {
  // Asks from inGameDate 3 and a _nowGameCount of 2 onwards.
  if (IsIOS() || LoadLocalInt("inGameDate", 0) <= kRatePlayDays || Main::_nowGameCount <= 1 ||
      Storage().GetBool("isEndAndroidRequestStoreReview"))
    return false;
  ShowDialog2(_isEn ? "If this app is good, Could you add ★5 rate?"
                    : "もしこのゲームを気に入って頂けたら、★５評価頂けると嬉しいです！",
              {_isEn ? "<size=16>Evaluate with ★5\n★★★★★</size>" : "<size=18>★5つける\n★★★★★</size>",
               _isEn ? "Later" : "あとで"},
              {[] { GetURLRate(); }, [] {}});
  // Set as soon as the dialog is up, so "Later" also uses up this prompt.
  Storage().SetBool("isEndAndroidRequestStoreReview", true);
  SaveStore();
  return true;
}

}  // namespace Com
