#include "game/testscenes/share_test.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/settings.h"
#include "game/shell/scene_objects.h"

namespace game {
namespace {

constexpr std::string_view kStatus = "Canvas/Text";
constexpr std::string_view kImageName = "image.png";
constexpr std::string_view kShareText = "vorl";
constexpr std::string_view kShareUrlSetting = "testscenes.share_address";
constexpr std::string_view kShareUrlDefault = "https://example.com/zelmorix";
constexpr float kNextFrame = 0;
constexpr float kDone = -1;

}  // namespace

void ShareController::Share() {
  engine::log::Trace("ShareController: share");
  Com::SetTxt(kStatus, "L26");
  imgPath_ = engine::platform::DataDir() / kImageName;
  std::error_code ec;
  std::filesystem::remove(imgPath_, ec);
  // Offscreen the picture is written at once, in a window by the next draw; either way the wait
  // below is what tells that it is there.
  engine::render::Capture(imgPath_.string());
  Com::SetTxt(kStatus, "L40");
  shareText_ = std::string(kShareText);
  shareUrl_ = engine::settings::Current().String(kShareUrlSetting, kShareUrlDefault);
  Com::SetTxt(kStatus, "L49 ループ待機中 imgPath=" + imgPath_.string());
  engine::StartRoutine(object(), [this] { return WaitAndShare(); });
}

float ShareController::WaitAndShare() {
  // A capture that never reaches the disk keeps this waiting: nothing is shared without a picture.
  std::error_code ec;
  if (!std::filesystem::exists(imgPath_, ec)) return kNextFrame;
  Com::SetTxt(kStatus, "L50 imgPath=" + imgPath_.string());
  engine::platform::Sharing().Share({shareText_, shareUrl_, imgPath_});
  Com::SetTxt(kStatus, "L51 END Share");
  engine::log::Trace("ShareController: shared {}", imgPath_.string());
  return kDone;
}

void ShareManager::Share() { engine::log::Trace("L17 シェアテスト"); }

}  // namespace game
