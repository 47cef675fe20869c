/*
 * Prepares the home scene and switches between its views. Component::Init looks objects up by path
 * under Main::_EditRoot and keeps them in variables shared across the namespace, which the button,
 * name-panel and notice code then read. Catalogue data is refreshed before the stored character is
 * chosen, and buttons are wired once their objects are found. The view functions then show or hide
 * those stored objects, skipping one that was not found.
 */
#include "game/home/edit_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/online/banner_manager.h"
#include "game/online/login_bonus.h"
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
#include "game/shell/number_text.h"
#include "game/shell/object_names.h"
#include "game/shell/scroll_list.h"
#include "game/home/home_buttons.h"
#include "game/home/shop_charactor.h"
#include "game/characters/avatar.h"
#include "game/characters/data.h"
#include "game/characters/motion.h"

namespace EditManager {
namespace {

// Highest stored bootCount at which Init still opens the name panel by itself.
constexpr int kFirstLaunch = 1;

// An object of the home root.
engine::Ref<engine::Object> Under(std::string_view path) {
  return Main::_EditRoot ? Main::_EditRoot->Find(path) : engine::Ref<engine::Object>{};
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
void ShowIf(engine::Ref<engine::Object> m, bool on) {
  if (m) m->SetActive(on);
}

}  // namespace

// Only the displayed text changes: "<b>" gains one invisible character after its "<", while the
// stored name stays as typed.
std::string Literal(std::string_view text) {
  // A word joiner after every "<" keeps the text as it reads while no tag can form.
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '<') out += "\u2060";
  }
  return out;
}

// Needs _Header and _Btns, so Init sets both before calling this.
void Component::FindHeaderButtons() {
  auto inHeader = [](std::string_view name) { return Com::FindChild(_Header, name); };
  _BtnRanking = inHeader("BtnRanking");
  _BtnSeiseki = inHeader("BtnSeiseki");
  _BtnCamera = inHeader("BtnCamera");
  _BtnCharactor = inHeader("BtnCharactor");
  _BtnEditCloth = inHeader("BtnEditCloth");
  _BtnEditHair = inHeader("BtnEditHair");
  _BtnEditItem = inHeader("BtnEditItem");
  _BtnTabClose = inHeader("BtnTabClose");
  _HeaderImageBorder = inHeader("HeaderImageBorder");
  _BtnShop = Com::FindChild(_Btns, "BtnShop");
}

// Turns the clothes and hair tabs on for animals too; the shop button's handler sets both again by
// IsHuman right after.
void Component::ShowTab(bool isOn) {
  for (auto tab : {_BtnCharactor, _BtnEditCloth, _BtnEditHair, _BtnEditItem, _BtnTabClose}) ShowIf(tab, isOn);
  ShowIf(_BtnShop, !isOn);
  if (_BtnRanking)
    for (auto b : {_BtnRanking, _BtnSeiseki, _BtnCamera}) ShowIf(b, !isOn);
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
  _Setting = Com::_Setting = Under("Setting/SettingGameObject");
  Hide(_Setting);
  _Quest = Under("Quest");
  Hide(_Quest);
  _Seiseki = Under("UI_Seiseki/Seiseki");
  // The home screen's quest button turns yellow when a quest clears here and white with its last reward.
  Com::_BtnQuest = Under("Btns/BtnQuest");
  Sound::SndBGM("BGM_edit");
  if (auto cam = Under("Main Camera")) Com::_camera = cam->Get<engine::Camera>();
  _TxtCoin = TextOf("Header/BtnCoinAdd/TxtCoin");
  _TxtName = Under("Header/TxtName");
  _Btns = Under("Btns");
  _Header = Under("Header");
  _BtnEditOK = Under("Header/BtnEditOK");
  FindHeaderButtons();
  _NameSetting = Under("NameSetting");
  Hide(_NameSetting);
  Com::_LoadPanel = Under("Loading");
  Hide(Com::_LoadPanel);
  _UIStart = Under("UIStart");
  // A stored row the catalogue no longer has reads as the first one.
  _nowCharaIndex = Com::LoadLocalInt("nowCharaIndex", 0);
  // With 10 rows, a stored 10 or -1 becomes 0, since valid indexes run from 0 to 9.
  if (_nowCharaIndex < 0 || _nowCharaIndex >= int(Data::_editCharaDataArray.size())) _nowCharaIndex = 0;
  UpdateClothData(_nowCharaIndex);
  ShowIf(_BtnEditCloth, IsHuman(_nowCharaIndex));
  ShowIf(_BtnEditHair, IsHuman(_nowCharaIndex));
  // Drops the handles of an earlier visit and leaves one empty slot per catalogue row.
  _charaArray.assign(Data::_editCharaDataArray.size(), {});
  Com::UpdateUiRate();
  Loader::LoadCharaMotionData();
  InitEditCharactor(_nowCharaIndex);
  UpdateEditHeaderTxt(false);
  _Edit = Under("Edit");
  Hide(_Edit);
  Btn::InitEditBtn();
  Lang::UpdateLang();
  ShowNotice();
  // Has to follow InitEditBtn, which ends by hiding the name panel and the edit view.
  if (Main::_nowGameCount == 1 && Com::LoadLocalInt("bootCount", 0) <= kFirstLaunch)
    NameSetting::OnNameSetting();
  AskForReview();
  Com::CheckDailyLoginBonus();
  // ShowNotice reads this flag to choose the delayed footer banner, so it may be cleared only
  // after that call.
  Main::_isFromSplash = false;
  InitBtn();
  AddStoreLink();
  engine::log::Trace("EditManager Init:END");
}

void UpdateEditHeaderTxt(bool isHideName) {
  if (!_TxtCoin) return;
  std::string coin = Com::AddComma(Com::LoadLocalInt("coin", 0));
  // Outside _isEn the counter 枚 follows the number, set off by a space in size 10.
  _TxtCoin->set_text(Com::_isEn ? coin : coin + "<size=10> </size>枚");
  auto label = _TxtName ? _TxtName->GetInChildren<engine::ui::Text>(true) : engine::Ref<engine::ui::Text>{};
  if (!label) return;
  std::string name = Com::LoadLocal("charaName");
  label->set_text(name.empty() || isHideName ? "" : Literal(name));
}

// Clears the wardrobe when row i has no clothes, so the previous character's table does not
// linger.
void UpdateClothData(int i) {
  if (const ClothDataArray* table = Data::ClothTableOf(i))
    _nowClothDataArray = *table;
  else
    _nowClothDataArray.reset();
}

// Leaves the header's tabs alone; the tab close handler calls ShowTab(false) before coming here.
void ShowHome() {
  Scroll::DestroyAll();
  Show(_UIStart);
  Hide(_Edit);
  Show(_Btns);
  Hide(_Quest);
}

void ShowEdit() {
  Hide(_UIStart);
  Show(_Edit);
}

void ShowDifficulty() { Show(_CanvasDifficulty); }

// Init points Com::_Setting and _Setting at the same object; hiding the main buttons is left to
// the caller.
void ShowSetting() { Show(Com::_Setting); }

}  // namespace EditManager
