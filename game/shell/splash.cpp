/*
 * Shows the splash room during startup and then loads the home scene. OnCreated sets up light,
 * language and flags and starts the analytics check, which PollAnalytics asks after until it has
 * answered. A pending reward is then paid and shown in a dialog whose callback leads to GoToStart;
 * without one GoToStart follows at once. Meanwhile OnFrame animates the text and the panda. The
 * delayed callbacks hold a Ref to the component and do nothing once it is gone.
 */
#include "game/shell/splash.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/timer.h"
#include "engine/ui/text.h"
#include "game/online/banner_manager.h"
#include "game/online/save_summary.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"
#include "game/shell/dialogs.h"
#include "game/shell/first_boot.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"

namespace {

constexpr float kGoToStartSec = 0.16f;  // game time, so the last frame of the splash is drawn
constexpr float kAnalyticsPollSec = 0.1f;
constexpr int kDotsPerSecond = 6;
constexpr float kPandaDegreesPerFrame = 2;
// The splash room is lit at a tenth of daylight, and its models are brightened ten times over:
// together they show in their own colours (a colour multiplies the light), while the girl's hair,
// at 0, stays black.
constexpr float kSplashLight = 0.1f;
constexpr engine::Color kBright{10, 10, 10, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// Only the bear's first material is brightened, but all of the girl's are set, with the hair told
// apart by "hair" in the material name. A missing model or mesh is skipped.
void LightSplashModels() {
  if (auto bear = engine::Find("panda/Bear"))
    if (auto mesh = bear->GetInChildren<engine::render::SkinnedMeshRenderer>();
        mesh && !mesh->materials.empty())
      mesh->materials.front().color = kBright;
  if (auto girl = engine::Find("f02_blazer_200_l"))
    if (auto mesh = girl->GetInChildren<engine::render::SkinnedMeshRenderer>())
      for (auto& m : mesh->materials) m.color = m.name.find("hair") != std::string::npos ? kBlack : kBright;
}

}  // namespace

// An amount of zero leaves out its line: 50 coins and no gems give the heading, an empty line and
// "+50" with the coin word.
std::string Splash::RewardText(int coins, int gems, bool isEn) {
  std::string text = isEn ? "弥补视频奖励!" : "動画ボーナスを補てんしました！";
  if (coins > 0) text += fmt::format("\n\n+{} {}", coins, isEn ? "金币" : "コイン");
  if (gems > 0) text += fmt::format("\n+{} {}", gems, isEn ? "宝石" : "学校石");
  return text;
}

void Splash::OnCreated() {
  _panda_t = engine::Find("panda");
  // Kept before the change below, so that OnDestroy can put it back for the next scene.
  dayLight_ = engine::render::AmbientLight();
  engine::render::SetAmbientLight(kSplashLight);
  // A plain dark room: no sky behind the models.
  engine::render::SetSky(false);
  LightSplashModels();
  FirstBoot::Init();
  Com::_isEn = Com::LoadLocal("lang", "jp") == "en";
  Lang::UseTextLanguage();
  Main::_isFromSplash = true;
  Main::_isSplash = true;
  if (auto loading = engine::Find("Loading")) _txt = loading->GetInChildren<engine::ui::Text>(true);
  rewardCoin_ = Com::LoadLocalInt("rewardCoin", 0);
  rewardGem_ = Com::LoadLocalInt("rewardGem", 0);
  isReward_ = rewardCoin_ > 0 || rewardGem_ > 0;
  startTime_ = engine::time::Game();
  Com::LoadTotalMemory();
  Com::SaveSaver("Splash");
  analyticsDone_ = false;
  engine::platform::Tracking().CheckReadiness([] { engine::platform::Tracking().LogAppOpen(); });
  PollAnalytics();
}

void Splash::PollAnalytics() {
  engine::Ref<Splash> self = this;
  Com::SetTimeout(
      [self] {
        if (!self) return;
        // The check has answered, whether or not the service is there.
        self->analyticsDone_ = !engine::platform::Tracking().CheckPending();
        // Each timeout asks once and sets up the next, so nothing blocks while the check is
        // pending.
        if (!self->analyticsDone_) return self->PollAnalytics();
        if (!engine::platform::Tracking().Ready()) engine::log::Trace("analytics unavailable");
        BannerManager::Init();
        self->AfterAnalytics();
      },
      kAnalyticsPollSec);
}

void Splash::AfterAnalytics() {
  if (isReward_)
    RewardDialog();
  else
    GoToStart();
}

void Splash::GoToStart() {
  engine::Ref<Splash> self = this;
  engine::After(object(), kGoToStartSec,
                [self] {
                  if (self) self->DelayMethod();
                },
                {.clock = engine::Clock::Game});
}

void Splash::RewardDialog() {
  Com::SaveTogether together;
  Com::AddLocal("coin", rewardCoin_);
  Com::AddLocal("gem", rewardGem_);
  auto& s = Com::Storage();
  // The amounts leave storage before the dialog opens, so the payout does not depend on its being
  // answered. The dialog's text uses the members read in OnCreated.
  s.Delete("rewardCoin");
  s.Delete("rewardGem");
  s.Save();
  engine::Ref<Splash> self = this;
  Com::ShowDialog(RewardText(rewardCoin_, rewardGem_, Com::_isEn), [self] {
    if (self) self->GoToStart();
  });
}

void Splash::DelayMethod() { engine::LoadSceneAsync(std::string(Main::kHomeScene)); }

void Splash::OnFrame() {
  if (_txt) {
    // After 0.5 seconds, 0.5 * 6 = 3 shows three dots; after 0.7 seconds, 4.2 is floored to 4, and
    // 4 % 4 = 0 starts again with none.
    int dots = int(std::floor((engine::time::Game() - startTime_) * kDotsPerSecond)) % 4;
    _txt->set_text("Loading" + std::string(size_t(dots), '.'));
  }
  // The step is per frame and not per second, so 60 frames a second turn the panda by 120 degrees.
  if (_panda_t)
    _panda_t->set_local_euler(_panda_t->local_euler() + engine::Vec3(0, kPandaDegreesPerFrame, 0));
}

void Splash::OnDestroy() {
  engine::render::SetAmbientLight(dayLight_);
  engine::render::SetSky(true);
}
