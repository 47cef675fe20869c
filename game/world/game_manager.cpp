#include "game/world/game_manager.h"

#include "game/npc/roster.h"

#include <array>
#include <ctime>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/culling.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/characters/data.h"
#include "game/characters/motion.h"
#include "game/hud/btn.h"
#include "game/hud/warp.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/props/furniture.h"
#include "game/props/vehicles.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/hit_test.h"
#include "game/shell/lang.h"
#include "game/shell/render_quality.h"
#include "game/shell/projectiles.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/temp_save.h"
#include "game/shell/timers.h"
#include "game/shell/number_text.h"
#include "game/online/banner_manager.h"
#include "game/online/save_summary.h"

namespace GameManager {
namespace {

constexpr float kFarPlaneHigh = 200, kFarPlaneMid = 100, kFarPlaneLow = 40;
constexpr int kDefaultQuality = 2;
constexpr float kSchoolLight = 0.85f;
constexpr float kResumeTempSec = 0.01f;
constexpr float kFirstTakaraSec = 10;
// The hand's grip is the middle of the drawn hand, upright, facing the way the body faces. The cup
// stands on its foot: it hangs down through the fist so that the fingers close round its middle,
// a little ahead of the palm, clear of the hip.
const engine::Vec3 kCupInHand{0.01f, -0.08f, 0.025f};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// The English weekday of the device's calendar, for the "go to school" quest of the day.
std::string Weekday() {
  std::time_t now = std::time_t(engine::time::WallClock());
  std::tm local{};
  localtime_r(&now, &local);
  return kWeekdays[local.tm_wday % 7];
}

// Metres from the camera beyond which a layer's renderers are not drawn: small things go first, then
// characters, then the middle-sized props; the far layer keeps what must show from across the campus.
constexpr float kDefaultCullM = 80;
struct LayerCull {
  int layer;
  float metres;
};
constexpr LayerCull kLayerCulls[] = {{15, 200}, {29, 10}, {30, 30}, {31, 25}};

void SetLayerCullDistances() {
  for (int layer = 0; layer < engine::render::kLayerCount; ++layer)
    engine::render::SetLayerCullDistance(layer, kDefaultCullM);
  for (const LayerCull& c : kLayerCulls) engine::render::SetLayerCullDistance(c.layer, c.metres);
}

engine::Ref<engine::Object> ChildOf(engine::Ref<engine::Object> parent, std::string_view path) {
  return parent ? parent->Find(path) : engine::Ref<engine::Object>{};
}

void Hide(engine::Ref<engine::Object> m) {
  if (m) m->SetActive(false);
}

constexpr const char* kSecretRoomDoor = "Door07aNazonoKobeya";

// The props whose touch records a discovery: by object name, the quest label it records.
struct TouchTrigger {
  const char* object;
  const char* label;
};
constexpr TouchTrigger kTouchTriggers[] = {
    {"MyHomeBathHit", "gotoBathTab"},   {"SyakaikaGlobeBall", "findGlobeBall"},
    {"findBigChair", "findBigChair"},   {"SchoolBag_M_big", "SchoolBag_M_big"},
    {"Human_yandere", "Human_yandere"}, {"SchoolBag_M_purple", "SchoolBag_M_purple"},
};

// The purple bag opens the way into the secret room, for this game and every later one.
void HideSecretRoomDoor() { Hide(engine::Find(kSecretRoomDoor)); }

void RegisterTouchTriggers() {
  for (const TouchTrigger& t : kTouchTriggers) {
    std::string label = t.label;
    bool opensDoor = label == "SchoolBag_M_purple";
    HitTest::Add(t.object, [label, opensDoor] {
      Quest::SaveQuestData(label);
      if (opensDoor) HideSecretRoomDoor();
    });
  }
  if (Quest::LoadQuestClearCount("SchoolBag_M_purple") > 0) HideSecretRoomDoor();
}

}  // namespace

void Component::UpdateCameraFar() {
  if (!Com::_camera) return;
  int q = Com::LoadLocalInt("quality", kDefaultQuality);
  Com::_camera->far_plane = q == 3 ? kFarPlaneHigh : q == 2 ? kFarPlaneMid : kFarPlaneLow;
}

void Component::LoadFightingClips() {
  _anime_punch = engine::LoadClip(Data::_RoraruAnimeP + "f01@f01_punch_21");
  _anime_punch2 = engine::LoadClip(Data::_VazAnimeP + "f01@f01_punch_22");
  _anime_kick2 = engine::LoadClip(Data::_VazAnimeP + "f02@f02_kick_24");
  _anime_syouryuu = engine::LoadClip(Data::_VazAnimeP + "f01@f01_special_20");
  _anime_hadou = engine::LoadClip(Data::_VazAnimeP + "f01@f01_special_21");
  _anime_charge = engine::LoadClip(Data::_VazAnimeP + "m01@storepower_20");
}

namespace {

void AnnounceHardMode(Component& gm) {
  gm._isGekimuzu = Com::Storage().GetBool("isGekimuzu", false);
  if (gm._isGekimuzu) {
    Com::ShowDialog(
        Com::_isEn
            ? "已选择超级困难模式!\n\n注意!\n\n所有的角色都会攻击你!"
            : "※激ムズモードが選択されています\n\nあらゆるキャラが常に襲ってくるのでご注意ください…！");
    Quest::SaveQuestData("playGekimuzu");
  }
}

// A new school day: counted, and its weekday's quest recorded; the first day starts with one life.
void CountSchoolDay(Component& gm) {
  int day = Com::AddLocal("inGameDate", 1);
  Quest::SaveQuestData("gotoSchool" + Weekday());
  gm._life = day == 1 ? 1 : 0;
  Com::AddLocal("toukouCount", 1);
}

// The header, the loading and damage panels and the fusion marks; the loading and damage panels and
// the release mark start hidden.
void FindOverlays() {
  _HeaderBasePanel = engine::Find("HeaderBasePanel");
  _GameOverLoading = engine::Find("GameOverLoading");
  _damagePanel = engine::Find("/GameRoot/UI/DamagePanel");
  _Img_RELEASE = engine::Find("Img_RELEASE");
  _Img_UNITE = engine::Find("Img_UNITE");
  Hide(_GameOverLoading);
  Hide(_damagePanel);
  Hide(_Img_RELEASE);
}

// The game's screens and buttons, in the order they are looked up and hidden.
void FindPanels(Component& gm) {
  _CameraPivot = engine::Find("/GameRoot/Player/Camera Pivot");
  _UI = engine::Find("/GameRoot/UI");
  _MiniBtns = engine::Find("/GameRoot/UI/MiniBtns");
  _Seiseki = engine::Find("/GameRoot/UI/UI_Seiseki/Seiseki");
  _Zukan = engine::Find("/GameRoot/UI/UI_Zukan/Zukan");
  _Quest = engine::Find("/GameRoot/UI/UI_Quest/Quest");
  _Warp = engine::Find("/GameRoot/UI/UI_Warp/Warp");
  _TxtCoin = engine::Find("TxtCoin");
  Hide(_Warp);
  Hide(_Quest);
  Hide(Com::_Setting);
  _CanvasController = ChildOf(_UI, "CanvasController");
  _GameBtn = ChildOf(_UI, "GameBtn");
  _GameOver = engine::Find("/GameRoot/GameOverParent/GameOver");
  gm._BtnDash = ChildOf(_GameBtn, "BtnDash");
  gm._BtnFormation = ChildOf(_GameBtn, "BtnFormation");
  Hide(gm._BtnDash);
  Hide(gm._BtnFormation);
  _UI_Param = engine::Find("/GameRoot/UI/UI_Param");
  _uiBtns.clear();
  for (const char* name :
       {"BtnRetire", "BtnSetting", "BtnWarp", "BtnQuest", "BtnSeiseki", "BtnRanking", "BtnShare"})
    _uiBtns[name] = ChildOf(_UI_Param, name);
  Com::_BtnQuest = _uiBtns["BtnQuest"];
  _BtnGattai = engine::Find("BtnGattai");
  _BtnAction = engine::Find("BtnAction");
  Hide(_MiniBtns);
}

}  // namespace

void Component::PreInit() {
  Com::SaveSaver("L159 GameManager PreInit:Start");
  if (auto cam = engine::Find("Main Camera")) Com::_camera = cam->Get<engine::Camera>();
  UpdateCameraFar();
  AnnounceHardMode(*this);
  UpdateDailyMission();
  _NowGameWarpCount = 0;
  _CameraBase = engine::Find("CanvasCamera");
  Hide(_CameraBase);
  _isYandereMode = false;
  Sound::SndSE("SE_cyaimu");
  // Blows of the last game's characters have no owner here.
  NPC::_attackCubeList.clear();
  Quest::UpdateQuestData();
  _Joystick2 = engine::Find("Joystick2");
  Com::SetSchoolLight(kSchoolLight);
  Com::_Setting = Com::FindHide("Setting");
  Warp::isInit = false;
  NPCHuman::InitStatic();
  CountSchoolDay(*this);
  FindOverlays();
  _isUI = false;
  _this = this;
  // The last game's characters are gone with its scene; no entry may outlive them.
  _allNPCList.clear();
  _allNPCMap.clear();
  FindPanels(*this);
  _School = engine::Find("School");
  if (!_School) {
    engine::log::Warn("the game scene has no \"School\": the world is not set up");
    return;
  }
  _Script = engine::Find("Script");
  if (_Joystick2) movementJoystick = _Joystick2->GetInChildren<engine::ui::Joystick>(true);
  if (auto drag = engine::Find("/GameRoot/UI/CanvasController/DragArea"))
    _dragArea = drag->Get<engine::ui::DragArea>();
  Player::_GameManager = this;
  Data::UpdateData();
  if (auto cam = engine::Find("/GameRoot/Player/Camera Pivot/Main Camera"))
    Com::_camera = cam->Get<engine::Camera>();
  _MyHome = engine::Find("MyHome");
  Com::AddLocal("gamePlayCount", 1);
  _ClassRoom = engine::Find("Classroom1_1");
  _player = _player_transform = engine::Find("/GameRoot/Player");
  Hide(_GameOver);
  InitSchoolDeskChair();
  Lang::UpdateLang();
  // The animal clips are read afresh from this scene, not added to the last game's.
  AnimalManager::InitData(false);
  Loader::LoadCharaMotionData();
  Loader::LoadAnimalMotionData();
  LoadFightingClips();
  if (auto p = _player ? _player->Get<Player>() : engine::Ref<Player>{}) p->Init();
  if (Com::_Setting) Com::_Setting->SetActive(true);
  Btn::InitGameBtn();
  InitGameOver();
  Hide(Com::_Setting);
  Hide(_Seiseki);
  Com::UpdateUiRate();
  SetLayerCullDistances();
  InitAkiba();
}

void Component::Init() {
  BannerManager::HideBanner();
  _lastSnackBannerTime = float(engine::time::Game());
  _nextTakaraPopTime = kFirstTakaraSec;
  _isInit_ShowAddCharaPanel = false;
  _AddCharaPanel = ChildOf(_UI, "AddCharaPanel");
  Hide(_AddCharaPanel);
  _mouzyuuCheckTime = float(engine::time::Game());
  StartCharacters();
  Quest::showQuestRewardTxt();
  // The props and special characters, in the order their set-ups expect.
  InitColorTurtle();
  InitEternalRocker();
  Init_touchGuitar();
  InitHelicopter();
  InitPatoCar();
  InitAmbulance();
  InitSchoolBus();
  InitMagicCircle();
  InitKoucyouKatana();
  Init_pinkPenguin();
  Init_bluePenguin();
  Init_koucyouPenguin();
  Init_HiyokoZyanbo();
  Init_white_rhinoceros();
  Init_Human_yandere();
  InitDensetuSword();
  Init_OchimusyaGirl();
  Init_Scooter();
  Init_HalloweenBear();
  InitCardboardBox();
  InitAICar();
  InitBBS();
  Init_PresentMyHome();
  InitFood();
  InitQuestItem();
  checkLoofTopGentuki();
  RegisterTouchTriggers();
  StartIntervalQuestNotice();
  Hide(Com::_Setting);
  Sound::SndBGM("BGM_game");
  InitZihanki();
  InitZihanki2();
  if (Com::Storage().Has("savePos")) Com::SetTimeout([] { Com::ResumeTemp(); }, kResumeTempSec);
  InitInterval();
  checkPlayQuest();
}

void Component::AddTapiokaDrink() {
  auto p = Player::_this;
  if (!p) return;
  // A swapped model takes the old cup with it; a cup still held is not doubled.
  if (p->_tapiocaDrink) engine::Destroy(p->_tapiocaDrink);
  p->_tapiocaDrink = Com::AddHand("Prefab/TapiocaDrink");
  if (!p->_tapiocaDrink) return;
  p->_tapiocaDrink->set_local_position(kCupInHand);
  // A held cup bumps into nothing: its collider would drag along a wall with the hand.
  for (auto& c : p->_tapiocaDrink->GetAllInChildren<engine::Collider>(true)) c->set_enabled(false);
}

void UpdateCoinTxt() {
  auto label = _TxtCoin ? _TxtCoin->GetInChildren<engine::ui::Text>(true) : engine::Ref<engine::ui::Text>{};
  if (!label) return;
  std::string coin = Com::AddComma(Com::LoadLocalInt("coin", 0));
  label->set_text(Com::_isEn ? coin : coin + "<size=10> </size>枚");
}

void SetLayer(engine::Ref<engine::Object> m, int layer) {
  if (!m) return;
  m->set_layer(layer);
  for (const auto& c : m->children()) {
    c->set_layer(layer);
    for (const auto& cc : c->children()) cc->set_layer(layer);
  }
}

void HideAllUI(bool isHide) {
  for (auto m : {_CanvasController, _GameBtn})
    if (m) m->SetActive(!isHide);
  if (isHide) Hide(_MiniBtns);
  // The action button always comes back with its "more" icon.
  if (auto close = ChildOf(_BtnAction, "IconOtherClose")) close->SetActive(false);
  if (auto other = ChildOf(_BtnAction, "IconOther")) other->SetActive(true);
}

void ShowAllUI(bool /*isHide*/) { HideAllUI(false); }

void HideGameUIBtn(std::string_view showBtnName) {
  for (auto& [name, btn] : _uiBtns)
    if (btn) btn->SetActive(name == showBtnName);
}

void ShowGameUIBtn() {
  for (auto& [name, btn] : _uiBtns)
    if (btn) btn->SetActive(true);
}

}  // namespace GameManager
