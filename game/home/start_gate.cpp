// The start of a game: a word of advice on the first day, the advert, and the load of the game scene.
#include <fmt/format.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/home/edit_manager.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/shell/scene_objects.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace EditManager {
namespace {

// Takes the player from the home scene into the game. InitBtn binds the start button to
// ShowGameLoadBanner, with an advice dialog in between while no game day is stored.
// ShowGameLoadBanner turns the difficulty canvas into a waiting screen and sets two timers:
// AdvertStep asks for an advert whose callback loads the game, and ShowSkip adds a button that
// loads it without waiting for that callback. Both routes meet in LoadGameScene, where
// Com::_isLoadStart lets just the first one through. A shared StartRecord ties the delayed calls
// to the home root of the press.
constexpr float kNoticeDelaySec = 1;
constexpr float kSkipAfterSec = 4;  // after the advert step
constexpr int64_t kVideoGapSec = 59;
constexpr float kVideoInterstitialShare = 0.3f;
constexpr float kSkipScale = 1.2f;

// One press of the start button. Its delayed calls hold it; they end with the home scene.
struct StartRecord {
  bool firstPlay = false;
  bool video = false;
  engine::Ref<engine::Object> home;  // the home root that pressed: once gone, nothing more happens
  engine::Ref<engine::Object> skip;
};

// Checks the scene name as well as the root, since a timer or an advert may call back after the
// player has left home.
bool HomeAlive(const StartRecord& r) {
  return bool(r.home) && engine::CurrentSceneName() == Main::kHomeScene;
}

void LoadGameScene() {
  // Returns before any change, so an advert callback and a press of NEXT cannot both destroy the
  // avatar and start a load.
  if (Com::_isLoadStart) return;
  GameManager::_isSavanna = false;
  Com::_isLoadStart = true;
  if (auto start = engine::Find("/EditRoot/Btns/BtnStart")) start->SetActive(false);
  Sound::StopBGM();
  Sound::SndSE("SE_dodon");
  if (Com::_LoadPanel)
    if (auto capture = Com::_LoadPanel->Find("LoadingUsageCapture"))
      capture->SetActive(Com::LoadLocalInt("toukouCount", 0) < 1);
  if (auto border = engine::Find("BorderCanvas")) border->SetActive(false);
  if (_Btns) _Btns->SetActive(false);
  Com::ShowLoading();
  engine::Ref<engine::ui::Text> txt;
  if (Com::_LoadPanel)
    if (auto t = Com::_LoadPanel->Find("Text")) txt = t->Get<engine::ui::Text>();
  if (txt) txt->set_text("");
  // The home avatar goes before the load starts, and the shared reference is cleared at once so
  // that nothing reaches the destroyed object through it.
  if (Com::_chara) engine::DestroyNow(Com::_chara);
  Com::_chara = nullptr;
  if (Main::_Main) Main::_Main->LoadGame(txt, "");
  Com::RemoveAllAnimeTxt();
}

void AdvertStep(std::shared_ptr<StartRecord> r) {
  if (!HomeAlive(*r)) return;
  BannerManager::HideBanner();
  r->video = Com::IsIOS();
  // Unsigned subtraction wraps where the signed one would overflow (no video yet: the oldest time).
  int64_t elapsed = int64_t(uint64_t(Com::GetUnixTime()) - uint64_t(BannerManager::_lastMovieTime));
  // A video needs more than 59 seconds since the last one: with the last at 1000, a press at 1059
  // gives 59 and no video, while 1060 gives 60 and keeps it on iOS.
  if (elapsed <= kVideoGapSec) r->video = false;
  auto load = [r] {
    if (HomeAlive(*r)) LoadGameScene();
  };
  if (r->video) {
    // About three in ten of the starts that could show a reward video get an interstitial instead.
    if (engine::random::Float(0, 1) < kVideoInterstitialShare)
      BannerManager::ShowInterstitialBanner(load, true, true, false, true, 0);
    else
      BannerManager::ShowRewardVideo([load](double) {
        load();
        BannerManager::ShowFooterBanner();
      });
  } else {
    BannerManager::ShowInterstitialBanner(load, !r->firstPlay, true, true, false, 0);
  }
}

void ShowSkip(std::shared_ptr<StartRecord> r, engine::Ref<engine::ui::Text> info) {
  if (!HomeAlive(*r) || !_CanvasDifficulty) return;
  r->skip = Com::AddChild("Prefab/Btn", _CanvasDifficulty);
  if (!r->skip) return;
  if (auto lock = r->skip->Find("Lock")) lock->SetActive(false);
  if (auto t = r->skip->Find("Text"))
    if (auto text = t->Get<engine::ui::Text>()) text->set_text("NEXT");
  r->skip->set_name("LoadSkipBtn");
  r->skip->set_local_position(engine::Vec3(0));
  r->skip->set_local_scale(engine::Vec3(kSkipScale));
  if (info) info->set_text("");
  auto skip = r->skip;
  Com::Btn2(
      skip,
      [r] {
        // Checked again at the press, as the home scene may have ended since the button was added.
        if (!HomeAlive(*r)) return;
        BannerManager::ShowFooterBanner();
        if (r->skip) r->skip->SetActive(false);
        LoadGameScene();
      },
      false);
}

void SetChildText(std::string_view name, std::string_view text) {
  if (!_CanvasDifficulty) return;
  if (auto o = _CanvasDifficulty->Find(name))
    if (auto t = o->Get<engine::ui::Text>()) t->set_text(std::string(text));
}

void ShowGameLoadBanner() {
  auto r = std::make_shared<StartRecord>();
  r->home = Main::_EditRoot;
  engine::log::Trace("ShowGameLoadBanner");
  float d = 0;
  bool notice = false;
  // With no game day stored the notice shows at every press; afterwards it shows only if the
  // stored flag has not been set yet.
  if (Com::LoadLocalInt("inGameDate", 0) <= 0) {
    r->firstPlay = true;
    notice = true;
  } else {
    notice = !Com::Storage().GetBool("isEndPreGameCMInfo", false);
  }
  if (notice) {
    Com::Storage().SetBool("isEndPreGameCMInfo", true);
    Com::SaveStore();
    Com::AddAnimeTxt(std::string("<color=#FFFFFF><size=25>") +
                         (Com::_isEn ? "稍等, 游戏即将开始!" : "CM後にゲーム開始！") + "</size></color>",
                     0.16f, 8, 0, true, false, 0, 0.7f, false);
    d = kNoticeDelaySec;
  }
  Com::SetTimeout([r] { AdvertStep(r); }, d);
  // The difficulty canvas doubles as the waiting screen, so its choices are hidden and its title
  // and info texts replaced.
  ShowDifficulty();
  for (const char* name : {"BtnNoChara", "BtnAnimalOnly", "BtnHumanOnly", "BtnBoth", "BtnGekimuzu",
                           "BtnStart2", "BtnRemoveSave"})
    if (_CanvasDifficulty)
      if (auto b = _CanvasDifficulty->Find(name)) b->SetActive(false);
  SetChildText("TitleDifficulty", "Loading");
  SetChildText("InfoDifficulty", "请稍等...");
  engine::Ref<engine::ui::Text> info;
  if (_CanvasDifficulty)
    if (auto o = _CanvasDifficulty->Find("InfoDifficulty")) info = o->Get<engine::ui::Text>();
  // The button comes 4 seconds after the advert step: at 4 seconds without the notice, at 5 with
  // it.
  Com::SetTimeout([r, info] { ShowSkip(r, info); }, d + kSkipAfterSec);
}

std::string QualityAdvice(int q) {
  return Com::_isEn
             ? fmt::format("如果卡在加载界面, 请点击左上角设置按钮 → 降低画质.\n\n当前画质 : {} (最高3)", q)
             : fmt::format(
                   "ロード後にもし落ちる場合は、左上の歯車ボタンの設定→画質を軽くしてみてください。"
                   "\n\n現在の画質 : {} (最大3)",
                   q);
}

}  // namespace

void InitBtn() {
  auto start = _Btns ? _Btns->Find("BtnStart") : engine::Ref<engine::Object>{};
  if (!start) return;
  Com::Btn2(start, [] {
    // On a first play the dialog receives ShowGameLoadBanner as its callback, so neither timer is
    // set until the dialog calls it.
    if (Com::LoadLocalInt("inGameDate", 0) > 0)
      ShowGameLoadBanner();
    else
      Com::ShowDialog(QualityAdvice(Com::LoadLocalInt("quality", 0)), ShowGameLoadBanner);
  });
}

}  // namespace EditManager
