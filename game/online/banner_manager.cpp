#include "game/online/banner_manager.h"

namespace BannerManager {

void Init() {
  if (_isInited) return;
  _isInited = true;
  // TODO: what is missing: the interstitial shares, the advert packages, the reward video and banners.
}

void HideBanner() {
  // TODO: what is missing: the footer, long footer and rectangle banners.
}

void ShowFooterBanner() {
  // TODO: what is missing: the footer banner.
}

}  // namespace BannerManager
