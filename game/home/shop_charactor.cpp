/*
 * Lists the playable characters and carries out the switch from one to another. Show describes the
 * catalogue to the shared shop list, which calls Choose when an owned row is pressed or a new one
 * is bought. Choose removes the avatar on show, has InitEditCharactor fill the row's slot if it is
 * empty, and then records the choice for the home screen and later sessions. The slots in
 * _charaArray run parallel to the catalogue, and nowIndex must match the character on show, since
 * the list uses it to ignore a press on the current row.
 */
#include "game/home/shop_charactor.h"

#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/characters/avatar.h"
#include "game/characters/chara.h"
#include "game/characters/data.h"
#include "game/characters/equipment.h"
#include "game/home/edit_manager.h"
#include "game/home/shop_row.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/placement.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"

namespace EditManager {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kAvatarScale = 4, kBigAvatarScale = 3.5f;  // the elephant and the camel fill the view at 3.5
constexpr float kAvatarYaw = 120;

// An avatar without a rigid body is left as it is.
void NoGravity(engine::Ref<engine::Object> m) {
  if (auto body = m->Get<engine::Rigidbody>()) body->set_use_gravity(false);
}

}  // namespace

// Tied to catalogue positions, so inserting or reordering rows changes who gets the outfit and
// hair tabs. InitEditCharactor goes by the row's own _isHuman instead.
bool IsHuman(int i) { return i == 0 || i == 2 || i == 4 || i == 6; }

// An index outside the catalogue throws at the first lookup. If the prefab fails to load, the slot
// stays empty, and the next Choose of this row tries again.
engine::Ref<engine::Object> InitEditCharactor(int i) {
  const auto& row = *Data::_editCharaDataArray.at(size_t(i));
  if (Com::_this) Com::_this->_isHuman = row._isHuman;
  if (_charaArray.size() < Data::_editCharaDataArray.size())
    _charaArray.resize(Data::_editCharaDataArray.size());
  auto avatar = Com::loadAvatarCloth(row._prefabPath, Main::_EditRoot);
  _charaArray[size_t(i)] = avatar;
  if (!avatar) return avatar;
  Com::InitHuman(avatar, engine::LoadClip(row._animePath), "walk");
  // The wardrobe reads this path back to animate the avatar it makes after a change of outfit.
  Com::SaveLocal("WalkMotionPath", row._animePath);
  Com::SC(avatar, 0);
  const bool big = row._prefabPath.find("indian_elephant") != std::string::npos ||
                   row._prefabPath.find("camel") != std::string::npos;
  // Grows to 3.5 for the two big animals and to 4 for the rest; OutBack overshoots the target a
  // little before settling.
  engine::ScaleTo(avatar, engine::Vec3(big ? kBigAvatarScale : kAvatarScale), kGrowSeconds,
                  {.ease = engine::Ease::OutBack});
  avatar->set_local_euler({0, kAvatarYaw, 0});
  // EquipAll below takes no avatar argument, so the current one has to be set before it is called.
  Com::_chara = avatar;
  NoGravity(avatar);
  avatar->Add<RotateManager>()->Init(avatar);
  NoGravity(avatar);
  Com::EquipAll();
  return avatar;
}

}  // namespace EditManager

namespace EditCharactor {
namespace {

constexpr float kListSpacing = 85;
constexpr int kExtraHeight = 100;
constexpr float kIconScale = 1.1f;
constexpr int kClothLockPlays = 1, kHairLockPlays = 2;  // games needed before each tab opens

// The row on show; the list reads it when it is built and each switch sets it.
int nowIndex = 0;

// Does nothing while the parent is inactive, so ShowTabs must switch the tabs on before it removes
// their locks.
void HideChild(engine::Ref<engine::Object> m, std::string_view child) {
  if (!m || !m->active_in_hierarchy()) return;
  if (auto c = m->Find(child)) c->SetActive(false);
}

void ShowTabs(int i) {
  const bool human = EditManager::IsHuman(i);
  if (EditManager::_BtnEditCloth) EditManager::_BtnEditCloth->SetActive(human);
  if (EditManager::_BtnEditHair) EditManager::_BtnEditHair->SetActive(human);
  const int plays = Com::LoadLocalInt("gamePlayCount", 0);
  // The comparison is strict: at 1 play both locks stay, at 2 the outfit lock goes, and at 3 the
  // hair lock goes too.
  if (plays > kClothLockPlays) HideChild(EditManager::_BtnEditCloth, "LockCloth");
  if (plays > kHairLockPlays) HideChild(EditManager::_BtnEditHair, "LockHair");
}

std::string AppliedText(int i) {
  const auto& name = Data::_editCharaDataArray.at(size_t(i))->_name;
  return std::string("<size=25><color=#FFFFFF>") + (Com::_isEn ? "You became a\n" : "") + "<color=#FFFF00>" +
         name + "</color>" + (Com::_isEn ? "!" : "\nになりました！") + "</size>";
}

}  // namespace

void Choose(int i) {
  const auto& row = *Data::_editCharaDataArray.at(size_t(i));
  Sound::SndSE("SE_kira");
  if (Com::_chara) engine::Destroy(Com::_chara);
  // A row drawn as unaffordable may have been bought since, and its icon would otherwise stay
  // grey.
  Shop::TintIcon(row._btn, Shop::kPlainIcon);
  // The saved hair colour and outfit were chosen for the previous character, so they are cleared
  // before the new avatar is made.
  Com::DeleteHairColorSave();
  Com::DeleteClothSave();
  nowIndex = i;
  // The home screen reads the index too (its language refresh picks the wardrobe by it).
  EditManager::_nowCharaIndex = i;
  auto& slots = EditManager::_charaArray;
  if (slots.size() < Data::_editCharaDataArray.size()) slots.resize(Data::_editCharaDataArray.size());
  if (!slots[size_t(i)]) EditManager::InitEditCharactor(i);
  // Hides every slot first, so that just the chosen avatar is visible afterwards.
  for (auto& m : slots) Com::Hide(m);
  auto avatar = slots[size_t(i)];
  Com::Show(avatar);
  Com::GotoAndPlay(avatar, "walk", 0);
  // Needed for a slot that was already filled, where InitEditCharactor did not run to set it.
  Com::_chara = avatar;
  Com::SaveLocal("startModel", row._prefabPath);
  Com::_nowUserType = row._type;
  Com::_gameCameraNear = row._cameraNear;
  auto& store = Com::Storage();
  store.SetString("nowUserType", row._type);
  store.SetFloat("gameCameraNear", row._cameraNear);
  // Show and the wardrobe lists read this index to know whose rows to offer.
  store.SetInt("nowCharaIndex", i);
  EditManager::UpdateClothData(i);
  ShowTabs(i);
  store.Delete("EndInitHairColorSetting");
  if (avatar) Chara::LoadHairColor(avatar, true);
}

void Show() {
  // Loaded before the list is built so that the first press is compared with the stored character.
  nowIndex = Com::LoadLocalInt("nowCharaIndex", 0);
  auto form = std::make_shared<Shop::ListForm>();
  form->name = "ScrollCharactor";
  form->count = int(Data::_editCharaDataArray.size());
  form->listSpacing = kListSpacing;
  form->extendHeight = kExtraHeight;
  form->prefix = "purchasedChara";
  form->row = [](int i) { return Shop::ViewOf(*Data::_editCharaDataArray.at(size_t(i))); };
  form->setIcon = [](int i, engine::Ref<engine::Object> cell) {
    auto icon = Shop::IconOf(cell);
    Com::SetTexture(icon, Data::_editCharaDataArray.at(size_t(i))->_iconPath);
    if (icon) icon->set_local_scale({kIconScale, kIconScale, 0});
  };
  // The sound plays even for the current character, but returning false then stops the press
  // before it can rebuild the same avatar.
  form->preamble = [](int i) {
    Sound::SE_ok();
    return i != nowIndex;
  };
  form->apply = Choose;
  form->appliedText = AppliedText;
  Shop::BuildList(form);
}

}  // namespace EditCharactor
