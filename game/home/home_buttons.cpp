#include "game/home/home_buttons.h"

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
    if (auto m = engine::Find(l.overlay)) m->SetActive(!IsOpen(l.overlay, plays));
}

void ShowLockMessage() { Com::AddAnimeTxt(kLockMessage, 0.16f, 4, 0, false, false, 0, 0.7f); }

}  // namespace HomeLocks

namespace Btn {
namespace {

constexpr std::string_view kShopButton = "/EditRoot/Btns/BtnShop";

engine::Ref<engine::Object> Tab(std::string_view name) { return Com::FindChild(EditManager::_Edit, name); }

void OnShop(engine::Ref<engine::Object> shopBtn) {
  if (Com::LoadLocalInt("inGameDate", 0) <= 0) return HomeLocks::ShowLockMessage();
  if (shopBtn) shopBtn->SetActive(!shopBtn->active_self());
  // TODO: what is missing: EditManager::ShowTab (the four tabs and the close tab in place of the
  // ranking, report-card and share buttons) of the home screen's views.
  EditCharactor::Show();
  const bool human = EditManager::IsHuman(Com::LoadLocalInt("nowCharaIndex", 0));
  for (auto tab : {EditManager::_BtnEditCloth, EditManager::_BtnEditHair})
    if (tab) tab->SetActive(human);
}

}  // namespace

void InitEditBtn() {
  const int plays = Com::LoadLocalInt("gamePlayCount", 0);
  const bool unlocked = plays > 0;
  Com::Btn("/EditRoot/Header/BtnRanking/", Com::ShowRanking);
  Com::Btn("/EditRoot/Header/BtnSeiseki/", Com::ShowSeiseki);
  Com::Btn("/EditRoot/Header/BtnCamera/", Com::Share);
  auto charactor = Tab("BtnCharactor");
  auto item = Tab("BtnEditItem");
  EditManager::_BtnEditCloth = Tab("BtnEditCloth");
  EditManager::_BtnEditHair = Tab("BtnEditHair");
  Com::Btn2(charactor, EditCharactor::Show);
  Com::Btn2(EditManager::_BtnEditCloth, EditCloth::Show);
  Com::Btn("BtnReward", [unlocked] {
    if (!unlocked) return HomeLocks::ShowLockMessage();
    Com::ShowRewardBanner({}, true, false);
  });
  Com::Btn("BtnCoinAdd", [] { Com::ShowRewardBanner({}, true, false); });
  Com::Btn2(EditManager::_BtnEditHair, EditHair::Show);
  Com::Btn2(item, EditItem::Show);
  for (auto tab : {charactor, EditManager::_BtnEditCloth, EditManager::_BtnEditHair, item}) Com::Hide(tab);
  auto shop = engine::Find(kShopButton);
  Com::Btn2(shop, [shop] { OnShop(shop); });
  // TODO: what is missing: the settings, quest, link, report-card, name, mode and tab-close buttons,
  // which need the home screen's handles and views (ShowSetting, ShowTab, ShowMode, _Seiseki...).
  HomeLocks::Apply(plays);
}

}  // namespace Btn
