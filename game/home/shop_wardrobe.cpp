/*
 * Fills the shop's outfit, hair colour and accessory lists and puts the chosen item on the avatar
 * in Com::_chara. Each Show describes its table in a ListForm and hands it to the shared list
 * code, which calls back Dress, ColourHair or Equip on a press or purchase. An outfit replaces the
 * whole avatar, while hair and accessories change the one on show. The outfit and hair tables
 * depend on the current character, so the lists must be built after a switch of character has
 * stored its index. Equip can also open the colour panel of SliderManager.
 */
#include "game/home/shop_wardrobe.h"

#include <memory>

#include "engine/animation/clip.h"
#include "engine/ui/image.h"
#include "game/characters/avatar.h"
#include "game/characters/chara.h"
#include "game/characters/data.h"
#include "game/characters/equipment.h"
#include "game/home/slider_manager.h"
#include "game/home/edit_manager.h"
#include "game/home/shop_row.h"
#include "game/shell/com.h"
#include "game/shell/placement.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"

namespace {

constexpr float kWardrobeListSpacing = 90;  // hair and accessories; the outfits use the cell spacing
constexpr std::string_view kPlainOutfitIcon = "Img/ClothVaz/ClothBlazorVaz_normal";
constexpr float kDressedX = -4.8f, kDressedY = -3.6f, kDressedYaw = 160;
// Equip clears and sets these two flags; each belongs to one equipment slot.
constexpr std::string_view kWingColKey = "isAngelWing_White_col", kArmbandColKey = "isWansyou_col";

// Wraps the name in yellow inside a white line. Only the lead-in and ending depend on the
// language: a name X with the Japanese ending "にしました！" reads "Xにしました！", and nameSpace puts a blank
// after the name in either language.
std::string Applied(std::string_view en, std::string_view name, std::string_view enEnd,
                    std::string_view jaEnd, bool nameSpace = false) {
  return std::string("<size=25><color=#FFFFFF>") + std::string(Com::_isEn ? en : "") + "<color=#FFFF00>" +
         std::string(name) + (nameSpace ? "</color> " : "</color>") +
         std::string(Com::_isEn ? enEnd : jaEnd) + "</color></size>";
}

// Sets only the common fields. The caller must still supply row, apply and appliedText, which the
// list code calls without testing; setIcon, preamble and afterPurchase may stay empty.
std::shared_ptr<Shop::ListForm> Form(std::string name, int count, float spacing, std::string prefix) {
  auto form = std::make_shared<Shop::ListForm>();
  form->name = std::move(name);
  form->count = count;
  form->listSpacing = spacing;
  form->prefix = std::move(prefix);
  return form;
}

}  // namespace

namespace EditCloth {

// Character 2 with row 3 gives "Img/ClothZadaza/3", whatever the row's own path says. Characters
// outside 2, 4 and 6 keep their own path.
std::string IconPath(int charaIndex, int i, const std::string& ownPath) {
  std::string path = ownPath;
  if (charaIndex == 2) path = "Img/ClothZadaza/" + std::to_string(i);
  if (charaIndex == 4) path = "Img/ClothRoraru/" + std::to_string(i);
  if (charaIndex == 6) path = "Img/ClothZezive/" + std::to_string(i);
  // A path ending in a slash names no picture, so it is emptied and the list falls back to the
  // plain outfit icon.
  if (!path.empty() && path.back() == '/') path.clear();
  return path;
}

namespace {

// Needs the current outfit table to be set; Show returns early when there is none.
ClothData& Row(int i) { return *EditManager::_nowClothDataArray->at(size_t(i)); }

// The avatar is replaced rather than altered, so its animation, position, rotation control and
// accessories all have to be set up again on the new Com::_chara.
void Dress(int i) {
  Sound::SndSE("SE_kira");
  if (Com::_chara) engine::Destroy(Com::_chara);
  Com::ChangeAvatar(i, false, &*EditManager::_nowClothDataArray);
  // The path was stored by InitEditCharactor when the character was chosen, as the outfit row
  // carries no animation here.
  Com::InitHuman(Com::_chara, engine::LoadClip(Com::LoadLocal("WalkMotionPath")), "walk");
  Com::PosXY(Com::_chara, kDressedX * Com::_screen_rate_diff, kDressedY);
  if (Com::_chara) Com::_chara->set_euler({0, kDressedYaw, 0});
  if (Com::_chara) Com::_chara->Add<RotateManager>()->Init(Com::_chara);
  // An outfit bought after being drawn as unaffordable would otherwise keep its grey icon.
  Shop::TintIcon(Row(i)._btn, Shop::kPlainIcon);
  Com::EquipAll();
}

}  // namespace

void Show() {
  if (!EditManager::_nowClothDataArray) return;  // only students have a wardrobe
  const int chara = Com::LoadLocalInt("nowCharaIndex", 0);
  auto form =
      Form("ScrollCloth", int(EditManager::_nowClothDataArray->size()), Shop::kCellSpacing, "purchasedCloth");
  form->row = [](int i) { return Shop::ViewOf(Row(i)); };
  form->setIcon = [chara](int i, engine::Ref<engine::Object> cell) {
    auto& row = Row(i);
    // Writing the result back is repeatable: the numbered paths depend only on character and row,
    // and any other path comes out unchanged the second time.
    row._imgPath = IconPath(chara, i, row._imgPath);
    Com::SetTexture(Shop::IconOf(cell), row._imgPath.empty() ? kPlainOutfitIcon : row._imgPath);
  };
  form->apply = Dress;
  form->appliedText = [](int i) { return Applied("你换了衣服 ", Row(i)._name, "！", "を着ました！", true); };
  EditManager::_ScrollCloth = Shop::BuildList(form);
}

}  // namespace EditCloth

namespace EditHair {
namespace {

HairData& Row(int i) { return *Data::_hairDataArray.at(size_t(i)); }

// The colour is saved first because LoadHairColor is given only the avatar and not the colour.
void ColourHair(int i) {
  Sound::SndSE("SE_kira");
  Chara::SaveHairColor(Row(i)._color);
  Com::Storage().Delete("EndInitHairColorSetting");
  Chara::LoadHairColor(Com::_chara, false);
}

}  // namespace

void Show() {
  // A character without a hair table leaves the previous one in place.
  if (const HairDataArray* table = Data::HairTableOf(Com::LoadLocalInt("nowCharaIndex", 0)))
    Data::_hairDataArray = *table;
  auto form = Form("ScrollHair", int(Data::_hairDataArray.size()), kWardrobeListSpacing, "purchasedHair");
  form->row = [](int i) { return Shop::ViewOf(Row(i)); };
  // Set after the lock styling: a hair icon always shows its colour, never the unaffordable grey.
  form->setIcon = [](int i, engine::Ref<engine::Object> cell) { Shop::TintIcon(cell, Row(i)._color); };
  form->apply = ColourHair;
  form->appliedText = [](int i) { return Applied("你把发型变成 ", Row(i)._name, "!", "にしました！"); };
  EditManager::_ScrollHair = Shop::BuildList(form);
}

}  // namespace EditHair

namespace EditItem {
namespace {

ItemData& Row(int i) { return *Data::_itemDataArray.at(size_t(i)); }

bool ColourSetting() { return Com::_this && Com::_this->_isColorSetting; }

// The flag that puts the stored colours on whatever is worn in a slot; none for a slot without one.
std::string_view ColourFlagOfSlot(const std::optional<std::string>& slot) {
  // A slot without a value equals neither name and so ends at the empty result, which Equip takes
  // as no flag to clear.
  if (slot == "equipBack") return kWingColKey;
  if (slot == "equipLeftArm") return kArmbandColKey;
  return {};
}

// A row without a prefab is the one that takes accessories off. For the others, the slot's colour
// flag is cleared first and set again only for a colourable item on a human avatar: the colourable
// wing ends with its flag true on a student and false on an animal.
void Equip(int i) {
  Sound::SndSE("SE_kira");
  const auto& row = Row(i);
  auto& store = Com::Storage();
  if (!row._prefabPath) {
    Com::EquipRemove();
  } else {
    // Only the slot that changes loses its colours: an armband put on beside a customised wing
    // leaves the wing's colours on, in the game too.
    if (std::string_view flag = ColourFlagOfSlot(row._equipKey); !flag.empty()) store.SetBool(flag, false);
    const bool colourable = row._isColorSetting && Com::_this && Com::_this->_isHuman;
    if (colourable) {
      if (row._key == "itemAngelWing_white_col")
        store.SetBool(kWingColKey, true);
      else if (row._key == "itemWansyouDancyou_col")
        store.SetBool(kArmbandColKey, true);
    }
    auto worn = Com::Equip(*row._prefabPath, Com::_chara, true);
    // The panel needs the screen to itself, so the header and edit area are hidden here; closing
    // the panel shows them again.
    if (colourable) {
      SliderManager::Add(worn);
      Com::Hide(EditManager::_Header);
      Com::Hide(EditManager::_Edit);
    }
  }
  Com::SaveStore();
}

// Called after Equip, so the colour setting already tells whether that press opened the panel. If
// it did, the text invites a colour change in one language and shows the bare name in the other.
std::string AppliedText(int i) {
  const bool colour = ColourSetting();
  const std::string en = std::string("你 ") + (colour ? "可以改变颜色为 " : "改变了 ");
  return Applied(en, Row(i)._name, "!", colour ? "" : "にしました！");
}

}  // namespace

void Show() {
  auto form = Form("ScrollItem", int(Data::_itemDataArray.size()), kWardrobeListSpacing, "purchasedItem_");
  form->row = [](int i) { return Shop::ViewOf(Row(i)); };
  form->setIcon = [](int i, engine::Ref<engine::Object> cell) {
    // A row without a picture keeps the icon of the cell template.
    if (!Row(i)._imgPath) return;
    auto img = Com::SetTexture(Shop::IconOf(cell), *Row(i)._imgPath);
    if (img) img->preserve_aspect = true;
  };
  form->apply = Equip;
  form->appliedText = AppliedText;
  // Purchase turns the cell green but leaves the icon's tint alone, and Equip does not reset it,
  // so a greyed icon is restored here.
  form->afterPurchase = [](int i) { Shop::TintIcon(Row(i)._btn, Shop::kPlainIcon); };
  Shop::BuildList(form);
}

}  // namespace EditItem
