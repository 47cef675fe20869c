// The settings panel of both scenes (version, help, quality, volumes, notifications, links, privacy
// policy, review, problem report, language, staff roll) and the link actions the home screen and the
// game-over screen share.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/net/encoding.h"
#include "engine/platform/device.h"
#include "engine/platform/notifications.h"
#include "engine/store/settings.h"
#include "engine/ui/slider.h"
#include "game/home/edit_manager.h"
#include "game/hud/btn.h"
#include "game/hud/panel_toggles.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/links.h"
#include "game/online/reward_videos.h"
#include "game/online/web_pages.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/help.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/shell/render_quality.h"
#include "game/shell/scene_objects.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Btn {
namespace {

constexpr int kQualityMin = 1, kQualityMax = 3, kQualityDefault = 2;
constexpr float kPreviewDelaySec = 0.1f;

using Lang::Say;

std::string Setting(const char* key, const char* fallback) {
  return engine::settings::Current().String(key, fallback);
}

void Notice(const std::string& msg, bool isYHosei) {
  Com::AddAnimeTxt(msg, 0.16f, 4, 0, isYHosei, false, 0, 0.7f);
}

// What one call of InitSettingBtn shares between the actions it binds.
struct PanelContext {
  int seChangeCount = 0;
  engine::Ref<engine::audio::AudioSource> tAudioSource_ok;
};

void CloseSetting() {
  // In the game scene GameSetting::OnOff closes the open panel and clears _isUI. The lines after
  // it undo what opening did besides, as that toggle hides _UI_Param and brings a banner but
  // restores neither. Hide keeps the panel closed whichever way the toggle went.
  if (Main::_isGame) {
    GameSetting::OnOff();
    Com::Hide(Com::_Setting);
    Com::Show(GameManager::_UI_Param);
    Com::HideBanner();
    return;
  }
  Com::Hide(Com::_Setting);
  // The home buttons stay away once a load has begun.
  if (!Com::_isLoadStart) Com::Show(EditManager::_Btns);
}

void CycleQuality() {
  int q = Com::LoadLocalInt("quality", kQualityDefault);
  // Steps 1 to 2, 2 to 3 and 3 to 1. A stored 7 gives 8, clamped to 3; a stored -4 gives -3,
  // clamped to 1. The table row used further down is next - 1, so 3 picks index 2.
  int next = q == kQualityMax ? kQualityMin : q + 1;
  // A stored value outside 1 to 3 names no row: the next one is clamped into the table.
  next = std::clamp(next, kQualityMin, kQualityMax);
  // Saved before the refresh calls, since none of them is handed the new value.
  Com::SaveLocalInt("quality", next);
  Lang::UpdateQuality();
  if (Com::_camera)
    if (auto low = Com::_camera->object()->Get<LowResolutionCamera>()) low->UpdateResolution();
  if (GameManager::_this) GameManager::_this->UpdateCameraFar();
  const auto& row = Lang::_qualityArray[size_t(next - kQualityMin)];
  std::string name(Com::_isEn ? row[0] : row[1]);
  Notice(Com::_isEn ? "<color=#FFFFFF>图像质量设置为 <color=#FFFF00>" + name + "</color></color>"
                    : "<color=#FFFFFF>画質を<color=#FFFF00>" + name + "</color>にしました！</color>",
         true);
  CloseSetting();
}

// Sets the sources that exist at this moment, pooled ones first, and keeps the value in
// Sound::_SE_volume as well. The list holds pointers to the Sound members, so each is read as it
// stands now and an unset one is skipped.
void SetSeVolume(float v) {
  for (auto& s : Sound::_audioSources)
    if (s) s->set_volume(v);
  for (auto* s : {&Sound::_SE_walk_AudioSources, &Sound::_SE_walk_horse_AudioSources,
                  &Sound::_SE_walk_heavy_AudioSources, &Sound::_SE_walk_water_AudioSources,
                  &Sound::_audioSource_tank, &Sound::_audioSource_bike, &Sound::_audioSource_car,
                  &Sound::_audioSource_carNormal, &Sound::_audioSource_bus, &Sound::_audioSource_siren,
                  &Sound::_audioSource_patocar, &Sound::_audioSource_heri, &Sound::_SE_voice_AudioSources})
    if (*s) (*s)->set_volume(v);
  Sound::_SE_volume = v;
}

// A drag changes the volume many times: one preview plays once it has rested for 0.1 s.
void OnSeSlider(const std::shared_ptr<PanelContext>& ctx, float v) {
  SetSeVolume(v);
  Com::Storage().SetFloat("VolumeSE", v);
  Com::SaveStore();
  // Each change takes a number. Three changes within 0.1 s get 1, 2 and 3; the timers of 1 and 2
  // find the count at 3 and return, and the third plays the sound.
  int now = ++ctx->seChangeCount;
  Com::SetTimeout(
      [ctx, now] {
        if (now != ctx->seChangeCount) return;
        // Stops the preceding preview, so two do not sound over each other.
        if (ctx->tAudioSource_ok) ctx->tAudioSource_ok->Stop();
        ctx->tAudioSource_ok = Sound::SE_ok();
      },
      kPreviewDelaySec);
}

void OnBgmSlider(float v) {
  Sound::SetVolumeBMG(v);
  Com::Storage().SetFloat("VolumeBGM", v);
  Com::SaveStore();
}

void SwitchLanguage() {
  Sound::SndSE("SE_pon");
  // Nothing stored counts as Japanese, so the first press gives English. A stored value other than
  // jp switches to jp.
  bool toEn = Com::LoadLocal("lang", "jp") == "jp";
  Com::SaveLocal("lang", toEn ? "en" : "jp");
  Com::_isEn = toEn;
  Lang::UpdateLang();
  Notice(toEn ? "<color=#FFFFFF>Changed language to English.</color>"
              : "<color=#FFFFFF>言語を日本語に設定しました</color>",
         false);
  CloseSetting();
}

void OpenPrivacyPolicy() {
  std::string url = Setting("links.privacy_policy", "https://zelmorix.example.org/privacypolicy.php");
  // Appended as a whole query, so a configured address must not carry a query of its own.
  if (Com::_isEn) url += "?lang=en";
  Com::GetURL(url);
}

void SliderAt(const std::string& path, float start, std::function<void(float)> onChange) {
  engine::Ref<engine::Object> m = engine::Find(path);
  auto slider = m ? m->Get<engine::ui::Slider>() : engine::Ref<engine::ui::Slider>{};
  if (!slider) return;
  // The start value goes in before the handler is attached; the other way round, setting it could
  // save the volume and play the preview while the panel is still being set up.
  slider->set_value(start);
  slider->OnChange(std::move(onChange));
}

}  // namespace

// For example "a b+c" becomes a+b%2bc in form encoding and a%20b%2bc here. A mail address link
// does not read a plus as a blank, so the blanks have to be spelled out.
std::string MailEncode(std::string_view text) {
  // Form encoding writes a blank as "+" and a "+" as "%2b", so every "+" left stands for a blank.
  std::string form = engine::net::UrlEncode(text), out;
  for (char c : form) out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

// Joins the given values and reads no state. The blank lines at the top leave room for the
// player's own words above the marker. Values go in as they are; BugReportUrl encodes the whole
// text.
std::string BugReportBody(std::string_view uid, std::string_view firstBootDate, int coin,
                          std::string_view charaName, std::string_view device, std::string_view os,
                          std::string_view appVer) {
  return "\n\n----\nここから下は消さないでください。\nuid=" + std::string(uid) +
         "\nfirstBootDate=" + std::string(firstBootDate) + "\ncoin=" + std::to_string(coin) +
         "\ncharaName=" + std::string(charaName) + "\ndevice=" + std::string(device) +
         "\nos=" + std::string(os) + "\nAppVer=" + std::string(appVer);
}

std::string BugReportUrl() {
  std::string body =
      BugReportBody(Com::LoadLocal("uid"), Com::LoadLocal("firstBootDate"), Com::LoadLocalInt("coin", 0),
                    Com::LoadLocal("charaName"), engine::platform::DeviceModel(),
                    engine::platform::OperatingSystem(), Com::GetAppVersion());
  // Subject and body are encoded separately, so an ampersand or question mark inside them cannot
  // be taken for a separator of the address.
  return "mailto:" + Setting("links.report_mail", "report@zelmorix.example.org") +
         "?subject=" + MailEncode("Zelmorixシミュレーターへのバグ報告・ご要望") + "&body=" + MailEncode(body);
}

void onTwitter() { Com::GetURL(Setting("links.twitter", "https://social.example.org/zelmorix")); }
void onYouTube() { Com::GetURL(Com::_URL_YouTube); }
void onInsta() { Com::GetURL(Setting("links.instagram", "https://photos.example.org/zelmorix")); }
void onLineAt() {
  Notice(Com::_isEn ? "<color=#FFFFFF>If LINE is installed, open the page</color>"
                    : "<color=#FFFFFF>LINEがインストールされている場合、ページを開きます</color>",
         true);
  Com::GetURL(Setting("links.line", "https://chat.example.org/zelmorix"));
}
void onRate() {
  if (Com::IsIOS())
    Com::ShowIOSReview(true);
  else
    Com::GetURLRate();
}
void onNotice() {
  // The stored flag means off, so the first press with nothing stored turns notifications off; a
  // stored true becomes false.
  bool off = Com::Storage().Has("isNoticeOff") ? !Com::Storage().GetBool("isNoticeOff") : true;
  Com::Storage().SetBool("isNoticeOff", off);
  // Switching off drops the notifications already scheduled; switching on schedules none here.
  if (off) engine::platform::LocalNotifications().CancelAll();
  Com::Storage().SetBool("isNotificationOff", off);
  Com::SaveStore();
  std::string state = off ? "OFF" : "ON";
  Notice(Com::_isEn ? "<size=30><color=#FFFFFF>Notification turned <color=#FFFF00>" + state +
                          "</color></color></size>"
                    : "<size=30><color=#FFFFFF>通知機能を<color=#FFFF00>" + state +
                          "</color>にしました！</color></size>",
         false);
  Lang::UpdateNotice();
}

void OnShare() { Com::Share(); }

// Binds the panel's buttons under parentPath and sets both sliders. The panel is shown while this
// runs and hidden at the end, so a call leaves it closed even if it was open before.
void InitSettingBtn(std::string parentPath) {
  // Held by the slider's action and by pending preview timers, so the counter outlives this call.
  auto ctx = std::make_shared<PanelContext>();
  Com::Show(Com::_Setting);
  if (Com::_Setting)
    Com::SetTxt("VersionTxt", Say("Zelmorixシミュレーター", "Zelmorix模拟器") + " Ver" + Com::GetAppVersion(),
                Com::_Setting);
  Com::SetTxt("BtnHelpText", Say("あそび方", "帮助"));
  if (BannerManager::_isTest) AddSettingTestButtons();
  auto bind = [&](const char* name, std::function<void()> action) {
    Com::Btn(parentPath + name, std::move(action));
  };
  bind("BtnOK", CloseSetting);
  bind("BtnNameSetting", [] {
    CloseSetting();
    NameSetting::OnNameSetting();
  });
  // The name button is bound in both scenes but hidden during a game.
  if (Main::_isGame)
    if (auto name = engine::Find(parentPath + "BtnNameSetting")) name->SetActive(false);
  bind("BtnHelp", Com::ShowHelp);
  bind("BtnQuality", CycleQuality);
  bind("BtnNotice", [] {
    onNotice();
    Sound::SndSE("SE_pon");
  });
  bind("BtnTwitter", onTwitter);
  bind("BtnYouTube", onYouTube);
  bind("BtnInsta", onInsta);
  bind("BtnLineAt", onLineAt);
  bind("BtnPrivacyPolicy", OpenPrivacyPolicy);
  bind("BtnRate", onRate);
  bind("BtnBugReport", [] { Com::GetURL(BugReportUrl()); });
  bind("BtnLang", SwitchLanguage);
  bind("BtnStaffRoll", Com::ShowStaffrollPage);
  SliderAt(parentPath + "BtnBGM/SliderBGM", Com::Storage().GetFloat("VolumeBGM", Sound::_BGM_volume_defo),
           OnBgmSlider);
  SliderAt(parentPath + "BtnSE/SliderSE", Com::Storage().GetFloat("VolumeSE", 1),
           [ctx](float v) { OnSeSlider(ctx, v); });
  Com::Hide(Com::_Setting);
}

}  // namespace Btn
