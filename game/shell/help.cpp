/*
 * Shows the help as a chain of dialogs. ShowHelp hides the banner and opens page 1, each page's OK
 * callback opens the next, and the last one brings the footer banner back. HelpMessage supplies
 * the text, while the picture page has its image switched on through ShowDialog's imgInfo.
 */
#include "game/shell/help.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "game/online/banner_manager.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/templates.h"

namespace Com {
namespace {

// The page whose text names the dialog's picture of the controls.
constexpr std::string_view kPicturePage = "controllCaptureImg";

constexpr std::array<std::string_view, kHelpPageCount> kPagesJp = {
    "このアプリは学園生活を楽しむゲームです。「Zelmorix」内を自由に探索してみましょう。",
    kPicturePage,
    "「クエスト」をクリアするとコインが貰えます。コインでキャラや衣装を購入できます！<size=16>"
    "\n※コインは動画を見れば結構一気に増やせます。</size>",
    "他にもアクションボタンがあります。ジャンプに攻撃、「合体」など。合体すれば面白い事になったり、物を運んだ"
    "り出来ます。色々試してね！",
    "場所は「高校」「大学」「自宅」があります。ご要望があればアップデートで増えるかも・・！？\n\nレッツ・エン"
    "ジョイ・Zelmorix！",
};
constexpr std::array<std::string_view, kHelpPageCount> kPagesEn = {
    "中文翻译：Zelmorix 团队",
    kPicturePage,
    "<size=18>如果你完成 \"任务\" 你会得到金币. 你可以用金币买到角色和服装! "
    "</size><size=16>\n看视频，也可以获得金币. </size>",
    "还有其他的动作按钮. 攻击,跳, \"融合\" 等等. 如果你把动作结合起来会很有趣, 你可以搬东西. 请多多尝试!",
    "有 \"高中\" \"大学\" \"你的家\" 等地方. 后续会增加更多东西 ,! ? \n让我们享受Zelmorix吧!",
};

// Pages count from 1 and the arrays from 0, and nothing checks k, so callers keep it within 1 to
// kHelpPageCount.
std::string_view PageText(int k, bool isEn) { return (isEn ? kPagesEn : kPagesJp)[k - 1]; }

void ShowPage(int k) {
  std::string_view text = PageText(k, _isEn);
  engine::Ref<engine::Object> dialog = ShowDialog(
      HelpMessage(k, _isEn),
      [k] {
        // Runs after the press has destroyed page k, so the pages never pile up: 1 opens 2, and 5
        // ends the chain.
        if (k < kHelpPageCount)
          ShowPage(k + 1);
        else
          BannerManager::ShowFooterBanner();
      },
      false, {}, false, false, text);
  // The picture's captions come in both languages; only the current one shows.
  if (dialog && text == kPicturePage) {
    Show(FindChild(dialog, _isEn ? "CaptionsEn" : "CaptionsJp"));
    Hide(FindChild(dialog, _isEn ? "CaptionsJp" : "CaptionsEn"));
  }
}

}  // namespace

std::string HelpMessage(int k, bool isEn) {
  std::string_view text = PageText(k, isEn);
  if (text == kPicturePage) return "";
  // The count includes the picture page, so the page after it is headed 3/5.
  return fmt::format("<size=30>{} {}/{}</size><size=20>\n\n{}</size>", isEn ? "Usage" : "遊び方", k,
                     kHelpPageCount, text);
}

void ShowHelp() {
  BannerManager::HideBanner();
  ShowPage(1);
}

}  // namespace Com
