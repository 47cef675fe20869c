// The advert banners and the advert packages' set-up.
#pragma once

namespace BannerManager {

inline bool _isInited = false;

void Init();
void HideBanner();
void ShowFooterBanner();

}  // namespace BannerManager
