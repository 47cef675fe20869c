#include "game/shell/com.h"

#include "engine/render/renderer.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/store/settings.h"
#include "game/home/edit_manager.h"
#include "game/online/reminders.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/shell/pause.h"
#include "game/shell/stored_settings.h"
#include "game/shell/touch.h"
#include "game/world/game_manager.h"

namespace Com {
namespace {

constexpr int kSceneFrameRate = 30;         // a scene's SetFPS raises it to 60 when it starts
constexpr float kAvatarTurnDegrees = 0.3f;  // a physics step, while nobody holds the avatar
constexpr int kHeldStill = 2;               // touch state of a finger held still
constexpr size_t kCipherTextLength = 32;

// The settings of the build that name our store pages and channel.
struct LinkSetting {
  std::string* field;
  std::string_view key;
  std::string_view def;  // a distinct placeholder address, so a build without settings links nowhere real
};

bool& LinksLoaded() {
  static bool loaded = false;
  return loaded;
}

// A cipher text from the settings: exactly 32 characters, or nothing. The value is never written to
// the log, only the name of the setting.
std::string ReadCipherSetting(std::string_view key) {
  std::string value = engine::settings::Current().String(key);
  if (value.size() == kCipherTextLength) return value;
  engine::log::Warn("setting {} must hold 32 characters; the save summary is not sent without it", key);
  return "";
}

}  // namespace

void LoadLinks() {
  const auto& s = engine::settings::Current();
  const LinkSetting links[] = {
      {&_URL_YouTube, "links.video_channel", "https://video.example.org/zelmorix"},
      {&_appURL_android, "links.android_short", "https://android.example.org/zelmorix"},
      {&_Apple_ID, "links.apple_id", "0000000000"},
      {&_appURL_ios, "links.ios_short", "https://ios.example.org/zelmorix"},
      {&_appURL_ios_rare, "links.ios", "https://apps.example.org/app/zelmorix"},
      {&_appURL_android_rare, "links.android",
       "https://play.example.org/store/apps/details?id=org.example.zelmorix"},
  };
  for (const auto& l : links) *l.field = s.String(l.key, l.def);
  _tweetMsg_jp = "今の私のZelmorixの様子\n#Zelmorixシミュレーター\nAndroid版 " + _appURL_android +
                 "\niOS版 " + _appURL_ios;
  _tweetMsg_en = "Now my zelmorix." + std::string("\n#ZelmorixSimulator\nAndroid ") + _appURL_android +
                 "\niOS " + _appURL_ios;
  LinksLoaded() = true;
}

const std::string& _KEYSTR() {
  static const std::string key = ReadCipherSetting("online.cipher_key");
  return key;
}

const std::string& _IVSTR() {
  static const std::string iv = ReadCipherSetting("online.cipher_iv");
  return iv;
}

void Component::OnCreated() {
  _isEn = LoadLocal("lang", "jp") == "en";
  Lang::UseTextLanguage();
  _this = this;
  engine::time::SetTargetFrameRate(kSceneFrameRate);
  if (!LinksLoaded()) LoadLinks();
  InitNotification();
}

void Component::Init() {
  _Com = this;
  _gameCameraNear = 0.7f;
  initNowCharaData();
  _closeBannerShowCount = 0;
}

void Component::OnStep() {
  if (Main::_isGame || !_chara) return;
  // A finger held still is the home scene's drag, which turns the avatar itself.
  if (GetTouch() != kHeldStill && !_isColorSetting) _chara->Rotate({0, kAvatarTurnDegrees, 0});
}

void Component::OnPause(bool isPause) {
  engine::log::Trace("Com pause notice {}", isPause);
  if (isPause)
    OnSuspend();
  else
    OnResume();
}

void initNowCharaData() {
  _nowUserType = LoadLocal("nowUserType", "girl");
  _gameCameraNear = Storage().GetFloat("gameCameraNear");
}

void UpdateCoinTxt() {
  if (Main::_isGame)
    GameManager::UpdateCoinTxt();
  else
    EditManager::UpdateEditHeaderTxt(false);
}

void UpdateTotalPyalTime() {
  auto& s = Storage();
  float now = float(engine::time::Game());
  int add = int(engine::RoundHalfEven(double(now - _prebSaveSec)));
  s.SetInt("totalPlayTime", engine::SaturatingAdd(s.GetInt("totalPlayTime", 0), add));
  s.Save();
  _prebSaveSec = now;
}

void SetSchoolLight(float light) { engine::render::SetAmbientLight(light); }

void LoadTotalMemory() { _totalMemory_str = fmt::format("{:.1f}", engine::platform::ResidentMB()); }

void ShowMemoryUse() {
  engine::log::Trace("1.割り当てメモリ/確保してる総メモリ= {:.1f} MB/{:.1f} MB",
                     engine::platform::HeapInUseMB(), engine::platform::ResidentMB());
}

void CheckAllComponents(engine::Ref<engine::Object> m) {
  if (!m) return;
  engine::log::Trace("{}", m->components().size());
  for (const auto& c : m->components()) engine::log::Trace("{}", c->type_name());
}

}  // namespace Com
