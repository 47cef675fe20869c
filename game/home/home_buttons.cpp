#include "game/home/home_buttons.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

#include "game/home/edit_manager.h"
#include "game/home/shop_charactor.h"
#include "game/home/shop_wardrobe.h"
#include "game/online/links.h"
#include "game/online/reward_videos.h"
#include "game/online/web_pages.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/sound.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/hud/btn.h"
#include "game/quests/quest.h"

namespace HomeLocks {
namespace {

// Overlay and the games that must have been started before it opens (it opens above that count).
struct Lock {
  std::string_view overlay;
  int after;
};
constexpr Lock kLocks[] = {{"LockCharactor", 0}, {"LockMode", 1},  {"LockCloth", 1},
                           {"LockHair", 2},      {"LockQuest", 0}, {"LockReward", 0}};

constexpr std::string_view kLockMessage = "<color=#FFFFFF><size=28>数回プレイでアンロック</size></color>";

}  // namespace

bool IsOpen(std::string_view overlay, int plays) {
  for (const Lock& l : kLocks)
    if (l.overlay == overlay) return plays > l.after;
  return false;
}

void Apply(int plays) {
  for (const Lock& l : kLocks)
    // The overlays on the shop tabs are hidden with their tab at this point: look through hidden ones.
    if (auto m = Main::_EditRoot ? Com::FindChild(Main::_EditRoot, l.overlay) : engine::Find(l.overlay))
      m->SetActive(!IsOpen(l.overlay, plays));
}

void ShowLockMessage() { Com::AddAnimeTxt(kLockMessage, 0.16f, 4, 0, false, false, 0, 0.7f); }

}  // namespace HomeLocks

namespace Btn {
namespace {

constexpr int kLineAtFromPlays = 3;  // the chat-app link is active after this many games (but never shows)

using Home = EditManager::Component;

// The home header's coin display stands where the quest panel has its title and close button in the
// game scene; here the header's tab close is the way back, and the title moves below the coins.
constexpr engine::Vec3 kHomeQuestTitlePos{-250, 150, 0};
// The quest panel's backing as its template lays it out (centre y and height, canvas units), and the
// room it keeps below the header's coins where a short view would put its top corner under them.
constexpr float kQuestBaseY = 9, kQuestBaseHeight = 412, kBelowCoinsGap = 6;

float CanvasScale(const engine::Ref<engine::Object>& o) {
  auto canvas = o ? o->GetInParent<engine::ui::Canvas>() : nullptr;
  return canvas ? canvas->ScaleFactor(engine::ui::ScreenSize()) : 1;
}

// How far the panel's top must come down to clear the coins, window pixels: none in a view tall
// enough (4:3), where the header stands above the panel already, nor in one so wide that the panel's
// top lies beyond the window and shows no corner.
float QuestPanelDropPx(const engine::Ref<engine::Object>& base) {
  auto coins = Com::FindChild(EditManager::_Header, "BtnCoinAdd");
  auto rect = coins ? coins->Get<engine::ui::RectTransform>() : nullptr;
  if (!rect || rect->pixel_rect().h <= 0) return 0;
  const float window_h = engine::ui::ScreenSize().y, scale = CanvasScale(base);
  const float coins_bottom = rect->pixel_rect().y + rect->pixel_rect().h;
  const float base_top = window_h / 2 - (kQuestBaseY + kQuestBaseHeight / 2) * scale;
  if (base_top < 0) return 0;
  return std::max(0.0f, coins_bottom + kBelowCoinsGap * scale - base_top);
}

// The panel's backing starts below the coins, keeping its bottom, and its list comes down as far.
void KeepQuestPanelBelowCoins() {
  auto base = Com::FindChild(EditManager::_Quest, "QuestBase");
  auto rect = base ? base->Get<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  const float drop_px = QuestPanelDropPx(base), drop = drop_px / CanvasScale(base);
  rect->size_delta.y = kQuestBaseHeight - drop;
  engine::Vec3 p = base->local_position();
  base->set_local_position({p.x, kQuestBaseY - drop / 2, p.z});
  if (auto list = Com::FindChild(EditManager::_Edit, "ScrollQuest")) {
    engine::Vec3 at = list->local_position();
    list->set_local_position({at.x, at.y - drop_px / CanvasScale(list), at.z});
  }
}

void FitQuestPanelUnderHeader() {
  Com::Hide(Com::FindChild(EditManager::_Quest, "BtnCloseQuest"));
  if (auto title = Com::FindChild(EditManager::_Quest, "QuestTitle"))
    title->set_local_position(kHomeQuestTitlePos);
  KeepQuestPanelBelowCoins();
}

void OnShop(engine::Ref<Home> home) {
  if (Com::LoadLocalInt("inGameDate", 0) <= 0) return HomeLocks::ShowLockMessage();
  if (!home) return;
  const bool v = home->_BtnShop && home->_BtnShop->active_self();
  if (home->_BtnShop) home->_BtnShop->SetActive(!v);
  home->ShowTab(v);
  EditCharactor::Show();
  const bool human = EditManager::IsHuman(Com::LoadLocalInt("nowCharaIndex", 0));
  for (auto tab : {EditManager::_BtnEditCloth, EditManager::_BtnEditHair})
    if (tab) tab->SetActive(human);
}

void OnQuest(engine::Ref<Home> home, bool unlocked) {
  if (!unlocked) return HomeLocks::ShowLockMessage();
  if (!home) return;
  EditManager::ShowEdit();
  Quest::Show();
  Com::Show(EditManager::_Quest);
  FitQuestPanelUnderHeader();
  Com::Show(EditManager::_Header);
  for (auto b : {home->_BtnCamera, home->_BtnCharactor, EditManager::_BtnEditCloth, EditManager::_BtnEditHair,
                 home->_BtnEditItem, home->_BtnSeiseki, home->_BtnRanking, home->_HeaderImageBorder})
    Com::Hide(b);
  Com::Show(home->_BtnTabClose);
}

void OnTabClose(engine::Ref<Home> home) {
  if (home) {
    home->ShowTab(false);
    Com::Show(home->_HeaderImageBorder);
  }
  EditManager::ShowHome();
}

void OnNameOK() {
  if (EditManager::_NameSetting && EditManager::_NameSetting->active_in_hierarchy()) {
    NameSetting::OnNameSettingOK();
    Sound::SndMenu();
  }
  EditManager::ShowHome();
}

void WireHeader(int plays) {
  Com::Btn("/EditRoot/Header/BtnRanking/", Com::ShowRanking);
  Com::Btn("/EditRoot/Header/BtnSeiseki/", Com::ShowSeiseki);
  Com::Btn("/EditRoot/Header/BtnCamera/", Com::Share);
  Com::Btn("/EditRoot/UI_Seiseki/Seiseki/BtnCloseSeiseki", [] {
    Com::Hide(EditManager::_Seiseki);
    Com::Show(EditManager::_Btns);
  });
  if (plays <= 0) Com::Hide(engine::Find("/EditRoot/Header/BtnSeiseki"));
  Com::Hide(EditManager::_Seiseki);
}

void WireLinks(int plays) {
  Com::Btn("/EditRoot/Btns/BtnTwitter", onTwitter);
  Com::Btn("/EditRoot/Btns/BtnYouTube", onYouTube);
  auto lineAt = Com::Btn("/EditRoot/Btns/BtnLineAt", onLineAt);
  Com::Btn("/EditRoot/Btns/BtnRate", onRate);
  // The chat-app link stays in the bar but never shows.
  if (lineAt) lineAt->set_local_scale(engine::Vec3(0));
  for (auto name : {"BtnTwitter", "BtnYouTube", "BtnRate"})
    if (auto b = Com::FindChild(EditManager::_Btns, name)) b->SetActive(plays > 0);
  if (lineAt) lineAt->SetActive(plays > kLineAtFromPlays);
}

}  // namespace

void InitEditBtn() {
  const int plays = Com::LoadLocalInt("gamePlayCount", 0);
  const bool unlocked = plays > 0;
  engine::Ref<Home> home = EditManager::_this;
  if (!home) return;
  if (plays <= 0) Com::Hide(Com::FindChild(EditManager::_Btns, "TxtDevFollow"));
  Com::Show(Com::_Setting);
  InitSettingBtn("/EditRoot/Setting/SettingGameObject/");
  WireHeader(plays);
  WireLinks(plays);
  Com::Btn("BtnSetting", [] {
    EditManager::ShowSetting();
    Com::Hide(EditManager::_Btns);
  });
  Com::Btn("/EditRoot/Btns/BtnQuest", [home, unlocked] { OnQuest(home, unlocked); });
  Com::Btn2(home->_BtnCharactor, EditCharactor::Show);
  Com::Btn2(EditManager::_BtnEditCloth, EditCloth::Show);
  Com::Btn("BtnReward", [unlocked] {
    if (!unlocked) return HomeLocks::ShowLockMessage();
    Com::ShowRewardBanner({}, true, false);
  });
  Com::Btn("BtnCoinAdd", [] { Com::ShowRewardBanner({}, true, false); });
  Com::Btn2(EditManager::_BtnEditHair, EditHair::Show);
  Com::Btn2(home->_BtnEditItem, EditItem::Show);
  for (auto tab :
       {home->_BtnCharactor, EditManager::_BtnEditCloth, EditManager::_BtnEditHair, home->_BtnEditItem})
    Com::Hide(tab);
  Com::Btn("/EditRoot/Btns/BtnShop", [home] { OnShop(home); });
  Com::Show(EditManager::_Edit);
  Com::Show(EditManager::_NameSetting);
  Com::Btn(Com::FindChild(EditManager::_NameSetting, "BtnNameOK"), OnNameOK);
  Com::Hide(EditManager::_BtnEditOK);
  Com::Btn("/EditRoot/Btns/BtnMode", [home] {
    if (home) home->ShowMode();
  });
  HomeLocks::Apply(plays);
  Com::Hide(EditManager::_Edit);
  Com::Hide(EditManager::_NameSetting);
  Com::Hide(Com::_Setting);
  Com::Btn2(home->_BtnTabClose, [home] { OnTabClose(home); });
  Com::Hide(home->_BtnTabClose);
}

}  // namespace Btn
