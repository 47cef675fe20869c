#include "game/shell/main.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/cover.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/characters/data.h"
#include "game/home/edit_manager.h"
#include "game/hud/btn.h"
#include "game/hud/warp.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/online/login_bonus.h"
#include "game/player/player.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/first_boot.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Main {
namespace {

constexpr float kPlayTimeTickSec = 10;
constexpr float kLoadTickSec = 0.02f;
constexpr float kPercentCap = 99.9f;
constexpr float kLoadReady = 0.9f;  // a scene load holds here until it switches
// Nothing may show behind the opening panel: the camera starts with its near plane far away.
constexpr float kHiddenNearPlane = 9999;
constexpr float kNearPlane = 0.3f;
constexpr int kRandomWarpFromDay = 4;  // school days before that start where the player left

// The opening panel's column, top to bottom. The first day shows the pictures of the controls and no
// hint text, later days the other way round: what is shown is centred with even gaps, so neither
// leaves a hole under the title.
constexpr const char* kOpeningRows[] = {"OpBannerText", "OpBannerInfoText", "LoadingUsageCapture", "BtnOpOk"};
constexpr float kOpeningGap = 40;

bool ShownInColumn(const engine::Ref<engine::Object>& o) {
  if (!o || !o->active_self()) return false;
  auto text = o->Get<engine::ui::Text>();
  return !text || !text->text().empty();
}

// A text's row is as tall as its lines (centred in their rectangle), not the rectangle.
float RowHeight(const engine::Ref<engine::Object>& o, const engine::ui::RectTransform& rect) {
  auto text = o->Get<engine::ui::Text>();
  return text ? std::min(rect.size_delta.y, text->PreferredSize().y) : rect.size_delta.y;
}

void LayOutOpeningPanel() {
  auto panel = engine::Find("/OpBanner");
  if (!panel) return;
  std::vector<std::pair<engine::Ref<engine::Object>, float>> rows;
  float total = -kOpeningGap;
  for (const char* name : kOpeningRows) {
    auto o = panel->Find(name);
    auto rect = o ? o->Get<engine::ui::RectTransform>() : engine::Ref<engine::ui::RectTransform>{};
    if (!rect || !ShownInColumn(o)) continue;
    const float height = RowHeight(o, *rect);
    rows.emplace_back(o, height);
    total += height + kOpeningGap;
  }
  float top = total / 2;
  for (auto& [o, height] : rows) {
    o->set_local_position({0, top - height / 2, 0});
    top -= height + kOpeningGap;
  }
}

// The loading percentage shared by the routine and its 0.02 s tick.
struct LoadProgress {
  engine::Ref<engine::ui::Text> txt;
  std::string msg;
  float percent = 1;
  std::string updates;
  std::shared_ptr<const engine::SceneLoad> load;

  void Draw() const {
    if (!txt) return;
    bool withUpdates = Com::LoadLocalInt("inGameDate", 0) >= 1;
    txt->set_text(
        LoadingText(msg, percent, withUpdates ? std::optional<std::string_view>(updates) : std::nullopt));
  }
};

// Templates of the preloaded content, keyed by folder plus the template's name.
void CacheTemplates(const std::vector<engine::Ref<engine::Template>>& list, std::string_view folder) {
  for (const auto& t : list)
    if (t) Com::_resourcesMap[std::string(folder) + t->name()] = t;
}

void CopyPreloadedContent() {
  auto script = engine::Find("Script");
  auto pre = script ? script->Get<Predata>() : engine::Ref<Predata>{};
  if (!pre) {
    engine::log::Warn("scene {} has no Predata on \"Script\"", engine::CurrentSceneName());
    return;
  }
  CacheTemplates(pre->_animalPrefabs, "Animal/Prefabs/");
  CacheTemplates(pre->_vazPrefabs, Data::_VazPrefabP);
  CacheTemplates(pre->_zadazaPrefabs, Data::_ZadazaPrefabP);
  CacheTemplates(pre->_roraruPrefabs, Data::_RoraruPrefabP);
  CacheTemplates(pre->_zezivePrefabs, Data::_ZezivePrefabP);
  CacheTemplates(pre->_prefabs, "Prefab/");
  if (!pre->_animalCollliders.empty()) _animalCollliders = pre->_animalCollliders;
  for (const auto& clip : pre->_motionArray)
    if (clip) Com::_clipMap[clip->name] = clip;
}

// Depth-first, hidden objects included: the console starts hidden in content.
engine::Ref<engine::Object> FindNamed(engine::Ref<engine::Object> o, std::string_view name) {
  if (!o) return {};
  if (o->name() == name) return o;
  for (const auto& child : o->children())
    if (auto found = FindNamed(child, name)) return found;
  return {};
}

engine::Ref<engine::Object> FindDevConsole() {
  for (const auto& root : engine::Roots())
    if (auto found = FindNamed(root, kDevConsoleName)) return found;
  return {};
}

// The loading panel is part of the home screen, which is hidden as the game loads: it is lifted out
// of it first, so the percentage stays in view until the game scene replaces everything.
void KeepInView(const engine::Ref<engine::ui::Text>& txt) {
  if (!txt || !_EditRoot) return;
  engine::Ref<engine::Object> panel = txt->object();
  while (panel && panel->parent() && panel->parent() != _EditRoot) panel = panel->parent();
  if (!panel || panel->parent() != _EditRoot) return;
  panel->SetParent({});
  // With the home screen gone it covers nothing: notices still waiting for that screen to clear come
  // now and go with it, instead of waiting on into the campus ahead of the game's own.
  if (auto cover = panel->Get<engine::ui::Cover>()) cover->set_enabled(false);
}

void ClearSceneStatics() {
  Player::_anime_force_label.clear();
  Player::_anime_liedown = nullptr;
  Player::_anime_hug = nullptr;
  Player::_shader_fusion_temp.clear();
  Player::_preGetItem = nullptr;
  Com::_isLoadStart = false;
  Com::_isCameraMode = false;
}

}  // namespace

float NextLoadPercent(float percent, const engine::SceneLoad* load) {
  float step = percent < 10 ? 2.0f : percent < 70 ? 1.0f : 0.1f;
  percent = std::min(percent + step, kPercentCap);
  if (load) {
    if (load->progress() * 100 > percent) percent = load->progress() * 100;
    if (load->progress() >= kLoadReady) percent = kPercentCap;
  }
  return percent;
}

std::string LoadingText(std::string_view msg, float percent, std::optional<std::string_view> updates) {
  std::string text =
      fmt::format("{}　<size=20><color=#FFFF00>加载中...{:.1f} %</color></size>", msg, percent);
  if (updates) text += "\n\n" + std::string(*updates);
  return text;
}

std::optional<AnimalBoxCollider> GetAnimalBoxCollider(std::string_view name) {
  for (const auto& box : _animalCollliders)
    if (box.name == name) return box;
  return std::nullopt;
}

void Component::OnStart() {
  auto& s = Com::Storage();
  s.Delete("rewardCoin");  // a pending reward is paid by the splash only
  s.Delete("rewardGem");
  FirstBoot::Init();
  ClearSceneStatics();
  Com::SaveLocal("dailyMissionStr");
  ++Com::_phase;  // ends the repeating timers of the previous scene
  ++_nowGameCount;
  _isSplash = false;
  if (!BannerManager::_isInited) BannerManager::Init();
  _EditRoot = engine::Find("/EditRoot");
  _GameRoot = engine::Find("/GameRoot");
  _isGame = bool(_GameRoot);
  // The home scene preloads less than the game scene: what a later scene adds is kept too, so the
  // game's general clips are there even when the process started at home.
  _isInit = true;
  CopyPreloadedContent();
  Sound::InitSound();
  _Main = this;
  if (auto com = owner().Get<Com::Component>())
    com->Init();
  else
    engine::log::Warn("Main in scene {} has no Com beside it", engine::CurrentSceneName());
  _devConsole = FindDevConsole();
  if (_devConsole) _devConsole->SetActive(false);
  if (_EditRoot)
    StartHomeScene();
  else
    StartGameScene();
  Com::SetInterval(Com::UpdateTotalPyalTime, kPlayTimeTickSec);
  engine::log::Trace("L47 Main Init:END");
}

void Component::StartHomeScene() {
  engine::DestroyNow(engine::Find("/OpBanner"));
  auto script = engine::Find("Script");
  if (auto edit = script ? script->Get<EditManager::Component>() : engine::Ref<EditManager::Component>{})
    edit->Init();
  else
    engine::log::Warn("home scene has no EditManager on \"Script\"");
  Com::CheckDailyLoginBonus();
}

void Component::StartGameScene() {
  if (auto cam = engine::Find("/GameRoot/Player/Camera Pivot/Main Camera"))
    Com::_camera = cam->Get<engine::Camera>();
  if (Com::_camera) Com::_camera->near_plane = kHiddenNearPlane;
  if (auto capture = engine::Find("/OpBanner/LoadingUsageCapture"))
    capture->SetActive(Com::LoadLocalInt("toukouCount", 0) < 1);
  gameManager_ = _GameRoot->Add<GameManager::Component>();
  GameManager::_this = gameManager_;
  gameManager_->PreInit();  // which writes the panel's texts
  LayOutOpeningPanel();
  Sound::SndSE("VO_girl_goodmorning", 1);
  engine::Ref<Component> self = this;
  Com::Btn("/OpBanner/BtnOpOk", [self] {
    if (self) self->OnOpeningOk();
  });
  std::string mode = Com::LoadLocal("showAnimalHuman");
  if (gameManager_) {
    gameManager_->_isNoChara = mode == "NoChara";
    gameManager_->_isOnlyAnimal = mode == "Animal";
    gameManager_->_isOnlyHuman = mode == "Human";
  }
}

void Component::OnOpeningOk() {
  BannerManager::HideBanner();
  engine::DestroyNow(engine::Find("/OpBanner"));
  if (gameManager_) gameManager_->Init();
  Com::CheckDailyLoginBonus();
  if (Com::_camera) Com::_camera->near_plane = kNearPlane;
  if (Com::LoadLocalInt("inGameDate", 0) >= kRandomWarpFromDay && !Com::Storage().Has("savePos"))
    Warp::Show(true, true);
}

void Component::LoadGame(engine::Ref<engine::ui::Text> txt, std::string msg) {
  KeepInView(txt);
  if (_EditRoot) _EditRoot->SetActive(false);
  auto progress = std::make_shared<LoadProgress>();
  progress->txt = txt;
  progress->msg = std::move(msg);
  int stage = 0;
  engine::StartRoutine(object(), [progress, stage]() mutable -> float {
    switch (stage++) {
      case 0:
        return 0;  // one frame, so the hidden home screen is gone before the work starts
      case 1:
        progress->percent = 1;
        progress->updates = Com::GetUpdateStr("", 20, 20);
        progress->Draw();
        Com::SetInterval(
            [progress] {
              progress->percent = NextLoadPercent(progress->percent, progress->load.get());
              progress->Draw();
            },
            kLoadTickSec);
        progress->load = engine::LoadSceneAsync(std::string(kGameScene));
        engine::log::Trace("L90 END : LoadGame");
        return 0;
      default:
        return -1;
    }
  });
}

void Component::LoadEdit() {
  Btn::_motionBtnTexts.reset();
  Com::_addBtn = Com::_addBtn1 = Com::_addBtn2 = Com::_addBtn3 = Com::_addBtn4 = nullptr;
  GameManager::_this = nullptr;
  engine::LoadSceneAsync(std::string(kHomeScene));
}

}  // namespace Main
