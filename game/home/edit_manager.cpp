#include "game/home/edit_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/online/banner_manager.h"
#include "game/online/save_summary.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/shell/render_quality.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/utilities.h"
#include "game/characters/avatar.h"
#include "game/characters/data.h"
#include "game/characters/motion.h"

namespace EditManager {
namespace {

constexpr int kFirstLaunch = 1;

constexpr std::string_view kCanvas = "HomeCanvas/";  // the home screen's panels sit on one canvas

// An object of the home root, or of its canvas.
engine::Ref<engine::Object> Under(std::string_view path) {
  if (!Main::_EditRoot) return {};
  if (auto o = Main::_EditRoot->Find(path)) return o;
  return Main::_EditRoot->Find(std::string(kCanvas) + std::string(path));
}

engine::Ref<engine::ui::Text> TextOf(std::string_view path) {
  auto o = Under(path);
  return o ? o->Get<engine::ui::Text>() : engine::Ref<engine::ui::Text>{};
}

void Hide(engine::Ref<engine::Object> m) {
  if (m) m->SetActive(false);
}
void Show(engine::Ref<engine::Object> m) {
  if (m) m->SetActive(true);
}

// The avatar chosen at home, standing before the camera and turned by a drag.
void InitEditCharactor() {
  if (Com::_chara) engine::DestroyNow(Com::_chara);
  auto stand = Under("Avatar");
  Com::_chara = Com::loadAvatarCloth(Player::GetAvatarFbxPath(), stand ? stand : Main::_EditRoot);
  if (!Com::_chara) return;
  // A copy comes without world rotation: the stand turns it towards the camera.
  Com::_chara->set_local_position(engine::Vec3(0));
  Com::_chara->set_local_rotation(engine::Quat(1, 0, 0, 0));
  std::string path = Player::GetAvatarFbxPath();
  Com::_anime = Motion::SetPlayerMotion(Com::_chara, path.substr(path.rfind('/') + 1));
  // Every human rig plays the shared clips when its own are not there.
  if (!Com::_anime->State("idle"))
    if (auto clip = engine::LoadClip("Anime/Human/idle")) Com::_anime->AddClip(clip, "idle");
  Com::_anime->CrossFade("idle", 0);
  Com::_chara->Add<RotateManager>()->Init(Com::_chara);
}

}  // namespace

std::string Literal(std::string_view text) {
  // A word joiner after every "<" keeps the text as it reads while no tag can form.
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '<') out += "\u2060";
  }
  return out;
}

void Component::Init() {
  _this = this;
  Com::SaveSaver("EditManager");
  Com::_isLoadStart = false;
  if (!Main::_isFromSplash) BannerManager::ShowFooterBanner();
  _CanvasDifficulty = Under("CanvasDifficulty");
  Hide(_CanvasDifficulty);
  Data::UpdateData();
  Quest::UpdateQuestData();
  Sound::SndBGM("BGM_edit");
  if (auto cam = Under("Main Camera")) Com::_camera = cam->Get<engine::Camera>();
  _TxtCoin = TextOf("Header/BtnCoinAdd/TxtCoin");
  _TxtName = Under("Header/TxtName");
  _Btns = Under("Btns");
  _Header = Under("Header");
  _BtnEditOK = Under("Header/BtnEditOK");
  _NameSetting = Under("NameSetting");
  Hide(_NameSetting);
  Com::_LoadPanel = Under("Loading");
  Hide(Com::_LoadPanel);
  _UIStart = Under("UIStart");
  // A stored row the catalogue no longer has reads as the first one.
  _nowCharaIndex = Com::LoadLocalInt("nowCharaIndex", 0);
  if (_nowCharaIndex < 0 || _nowCharaIndex >= int(Data::_editCharaDataArray.size())) _nowCharaIndex = 0;
  Com::UpdateUiRate();
  Loader::LoadCharaMotionData();
  InitEditCharactor();
  UpdateEditHeaderTxt(false);
  _Edit = Under("Edit");
  Hide(_Edit);
  Lang::UpdateLang();
  if (Main::_nowGameCount == 1 && Com::LoadLocalInt("bootCount", 0) <= kFirstLaunch)
    NameSetting::OnNameSetting();
  Main::_isFromSplash = false;
  InitBtn();
  Com::Btn2(Under("NameSetting/BtnNameOK"), NameSetting::OnNameSettingOK);
  engine::log::Trace("EditManager Init:END");
}

void UpdateEditHeaderTxt(bool isHideName) {
  if (!_TxtCoin) return;
  std::string coin = Com::AddComma(Com::LoadLocalInt("coin", 0));
  _TxtCoin->set_text(Com::_isEn ? coin : coin + "<size=10> </size>枚");
  auto label = _TxtName ? _TxtName->GetInChildren<engine::ui::Text>(true) : engine::Ref<engine::ui::Text>{};
  if (!label) return;
  std::string name = Com::LoadLocal("charaName");
  label->set_text(name.empty() || isHideName ? "" : Literal(name));
}

void UpdateClothData(int i) {
  if (const ClothDataArray* table = Data::ClothTableOf(i))
    _nowClothDataArray = *table;
  else
    _nowClothDataArray.reset();
}

void ShowHome() {
  Show(_UIStart);
  Hide(_Edit);
  Show(_Btns);
}

void ShowEdit() {
  Hide(_UIStart);
  Show(_Edit);
}

void ShowDifficulty() { Show(_CanvasDifficulty); }

}  // namespace EditManager
