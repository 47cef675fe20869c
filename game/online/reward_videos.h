// The player's side of the adverts: coins for a reward video, the coin-shortfall dialog that offers
// one, the one-time invitation to the video channel, and the banner wrappers the screens call.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace Com {

constexpr int kRewardCoinMin = 255, kRewardCoinMax = 777;
constexpr int kChannelGiftCoins = 500;

// Offers (or with isSkipPreDialog starts at once) a reward video paying 255 to 777 coins; callBack0
// runs after the payment.
void ShowRewardBanner(std::function<void()> callBack0 = {}, bool isShowEndDialog = true,
                      bool isSkipPreDialog = false);
// The shortfall of coin coins, with the offer of a video.
void ShowCoinError(int coin);
// The channel invitation with its gift, unless shown before or the channel was opened; true when shown.
bool ShowYouTubeDialog(std::function<void()> callBackCancel = {});
void HideBanner();
void ShowFooterBanner(engine::Ref<engine::Object> parent = {});
void ShowFooterLongBanner(engine::Ref<engine::Object> parent = {});
void ShowInterstitialBanner(engine::Ref<engine::Object> parent = {}, std::function<void()> callBack = {});

// The texts, for the dialogs and their tests.
std::string RewardOfferText(bool isEn);
std::string RewardPaidText(int coin, int oldCoin, int newCoin, bool isEn);
std::string CoinErrorText(int coin, bool isEn);

}  // namespace Com
