// The second advert network: full-screen videos (its default placement, "fullScreen" to the game)
// and reward videos ("rewardedVideo"). Its adverts run without muting or suspending the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/adverts.h"

namespace VideoAdsManager {

enum class ShowResult { Failed, Skipped, Finished };

inline bool _testMode = false;
inline std::function<void(double)> _Finished = [](double) {};
inline std::function<void(double)> _Skipped = [](double) {};

constexpr std::string_view kRewardPlacement = "rewardedVideo";
constexpr std::string_view kDefaultPlacement = "video";

// The network's package; a desktop one serving the game's own cards unless one is installed.
engine::platform::Adverts& Package();
void InstallPackage(std::unique_ptr<engine::platform::Adverts> package);
// Delivers the package's events; the frame hook that Init adds calls it.
void Update();

void Init();
bool IsInitialized();
bool IsReady(std::string_view type);
void ShowRewardVideo(std::function<void(double)> callBack);
// Shows a full-screen video and returns at once; callBack is not called from here.
void ShowFullScreen(std::function<void()> callBack);
void HandleShowResult(ShowResult result);

}  // namespace VideoAdsManager
