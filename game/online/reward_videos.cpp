/*
 * Gives the player coins for watching a video and, once, for visiting the video channel.
 * ShowRewardBanner draws the amount and hands it through StartVideo to Pay, so the same number is
 * noted in the store, paid and shown. The stored "rewardCoin" marks a reward that is due but not
 * yet paid. ShowCoinError leads into the same path, while the channel gift is paid directly,
 * without a video.
 */
#include "game/online/reward_videos.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/online/banner_manager.h"
#include "game/online/links.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/shell/number_text.h"

namespace Com {

namespace {

constexpr float kPayDelaySec = 0.2f;
constexpr float kThanksDelaySec = 1;

void Pay(int coin, bool isShowEndDialog, const std::function<void()>& callBack0) {
  Storage().Delete("rewardCoin");
  // Read before the payment so that the dialog can show both balances; the new one is read back
  // from the store, not computed.
  int oldCoin = LoadLocalInt("coin", 0);
  AddLocal("coin", coin);
  if (isShowEndDialog)
    ShowDialog(RewardPaidText(coin, oldCoin, LoadLocalInt("coin", 0), _isEn), [] {
      Sound::SndSE("SE_regi");
      UpdateCoinTxt();
    });
  // Runs without waiting for the player to close the dialog, and also when no dialog is shown.
  if (callBack0) callBack0();
}

void StartVideo(int coin, bool isShowEndDialog, std::function<void()> callBack0) {
  BannerManager::ShowRewardVideo(
      [coin, isShowEndDialog, callBack0](double) {
        SetTimeout([coin, isShowEndDialog, callBack0] { Pay(coin, isShowEndDialog, callBack0); },
                   kPayDelaySec);
      },
      [coin] { SaveLocalInt("rewardCoin", coin); },
      [] {
        Storage().Delete("rewardCoin");
        SaveStore();
      });
}

}  // namespace

std::string RewardOfferText(bool isEn) {
  if (isEn) return fmt::format("看广告能获得 {} 到 {} 金币. 你想看广告吗?", kRewardCoinMin, kRewardCoinMax);
  return fmt::format("動画を見るとコインを\n{}～{}枚GETできます。\n\nCMを見てコインをGETしますか？",
                     kRewardCoinMin, kRewardCoinMax);
}

// Only the gain gets thousands separators; the two balances are printed as plain digits.
std::string RewardPaidText(int coin, int oldCoin, int newCoin, bool isEn) {
  if (isEn) return fmt::format("你得到 {}金币（来自广告）!\n{} → {}coin", AddComma(coin), oldCoin, newCoin);
  return fmt::format("CMを見て\n\n{}コイン\n\nゲットしました！\n{} → {}コイン", AddComma(coin), oldCoin,
                     newCoin);
}

std::string CoinErrorText(int coin, bool isEn) {
  return fmt::format(
      "<color=#222222><size=25>{}<color=#000000>{}</color>{}</size></color><size=20>\n\n{}</size>",
      isEn ? "金币不够 " : "コインが ", AddComma(coin), isEn ? ".." : "枚 足りません。。",
      isEn ? "完成任务,观看广告等可以得到金币" : "※コインはクエストクリアや\n動画視聴などで貯められます");
}

void ShowRewardBanner(std::function<void()> callBack0, bool isShowEndDialog, bool isSkipPreDialog) {
  // Upper bound excluded, so one past the top.
  int coin = engine::random::Int(kRewardCoinMin, kRewardCoinMax + 1);
  // The amount is already drawn at this point, though the offer names just the range; the player
  // learns the exact sum from the dialog after the payment.
  if (isSkipPreDialog) {
    StartVideo(coin, isShowEndDialog, std::move(callBack0));
    return;
  }
  ShowDialog(
      RewardOfferText(_isEn),
      [coin, isShowEndDialog, callBack0] { StartVideo(coin, isShowEndDialog, callBack0); }, true);
}

// Confirming does not start a video at once: the offer with its range comes first, and the paid
// amount is shown at the end.
void ShowCoinError(int coin) {
  ShowDialog(
      CoinErrorText(coin, _isEn), [] { ShowRewardBanner({}, true, false); }, false, {}, false, true);
}

bool ShowYouTubeDialog(std::function<void()> callBackCancel) {
  // The channel's address doubles as a store key, the one GetURL counts an opening under, so a
  // player who has opened the channel before is not invited again.
  if (Storage().Has("isEndYouTubeDialog") || (!_URL_YouTube.empty() && Storage().Has(_URL_YouTube)))
    return false;
  // Stored before the dialog appears, so the invitation counts as used even if the player cancels
  // it.
  SaveLocalInt("isEndYouTubeDialog", 1);
  ShowDialog(
      _isEn ? "你可以在YouTube上看到最新的更新. 欢迎关注我们的频道! \n\n感谢支持，送你500个金币★"
            : "YouTubeで最新アップデートを公開しています。もし良ければYouTubeチャンネル登録お願いします！\n\n"
              "今ページを見てくれたら感謝で500コインプレゼント★",
      [] {
        // The coins are added before the player leaves the game for the channel; the thanks dialog
        // that follows only reports them and refreshes the display.
        AddLocal("coin", kChannelGiftCoins);
        GetURL(_URL_YouTube);
        SetTimeout(
            [] {
              ShowDialog(_isEn ? "靓仔,你得到500个金币!" : "感謝を込めて500コインプレゼントしました！", [] {
                Sound::SndSE("SE_regi");
                Sound::SndSE("SE_hakusyu");
                UpdateCoinTxt();
              });
            },
            kThanksDelaySec);
      },
      true,
      [callBackCancel] {
        if (callBackCancel) callBackCancel();
      });
  return true;
}

void HideBanner() { BannerManager::HideBanner(); }
// The object passed to these wrappers is ignored; placing the banner is left to BannerManager.
void ShowFooterBanner(engine::Ref<engine::Object>) { BannerManager::ShowFooterBanner(); }
void ShowFooterLongBanner(engine::Ref<engine::Object>) { BannerManager::ShowFooterLongBanner(); }
void ShowInterstitialBanner(engine::Ref<engine::Object>, std::function<void()> callBack) {
  BannerManager::ShowInterstitialBanner(std::move(callBack), true, true, false, false, 0);
}

}  // namespace Com
