/*
 * Draws the shop's lists and runs their presses and purchases, leaving what differs between lists
 * to the callbacks of a ListForm. BuildList makes a cell for each row and ties it to Press, which
 * applies an owned row, reports missing coins, or opens a dialog whose confirmation leads to
 * Purchase. The handlers share ownership of the form, so it lives as long as they do. Ownership is
 * a stored flag named by prefix and row key, and the cells are written back into the catalogue
 * rows so that later steps can restyle them.
 */
#include "game/home/shop_row.h"

#include "engine/ui/image.h"
#include "game/home/edit_manager.h"
#include "game/online/reward_videos.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/dialogs.h"
#include "game/shell/scroll_list.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"

namespace Shop {
namespace {

constexpr std::string_view kCoinKey = "coin";
constexpr std::string_view kCellTemplate = "BtnShop";
constexpr float kAppliedTextOutline = 0.16f, kAppliedTextSeconds = 4, kAppliedTextAlpha = 0.7f;

// A row that costs nothing counts as owned without a stored flag.
bool IsOwnedAtBuild(const RowView& r, std::string_view prefix) {
  return r.price <= 0 || Com::Storage().GetBool(std::string(prefix) + r.key);
}

void Colour(engine::Ref<engine::Object> cell, engine::Color c) {
  if (auto img = cell ? cell->Get<engine::ui::Image>() : engine::Ref<engine::ui::Image>{}) img->color = c;
}

void BuildCell(const std::shared_ptr<const ListForm>& form, int i, engine::Ref<engine::Object> content,
               int coinsAtBuild) {
  auto cell = Com::AddScrollBtn(i + 1, "", content, kFirstRowOffset, kCellTemplate, kCellSpacing, true);
  if (!cell) return;
  // The view points into the catalogue row, so the cell and lock stored through it remain
  // reachable when Purchase or an apply action asks for the row again.
  RowView r = form->row(i);
  const bool owned = IsOwnedAtBuild(r, form->prefix);
  auto lock = cell->Find("Lock");
  if (lock) lock->SetActive(!owned);
  *r.btn = cell;
  *r.iconLock = lock;
  // With 100 coins, a locked row at 100 turns yellow, while one at 120 keeps its cell colour and
  // gets a grey icon.
  if (owned)
    Colour(cell, EditManager::_BtnScrollBase_green_sp);
  else if (coinsAtBuild - r.price >= 0)
    Colour(cell, EditManager::_BtnScrollBase_yellow_sp);
  else
    TintIcon(cell, kUnaffordableIcon);
  // Runs after the styling above so that a list can override the icon's tint.
  if (form->setIcon) form->setIcon(i, cell);
  Com::Btn2(
      cell, [form, i] { Press(form, i); }, true);
}

}  // namespace

engine::Ref<engine::Object> IconOf(engine::Ref<engine::Object> cell) {
  return cell ? cell->Find("Icon") : engine::Ref<engine::Object>{};
}

void TintIcon(engine::Ref<engine::Object> cell, engine::Color color) {
  if (auto icon = IconOf(cell))
    if (auto img = icon->Get<engine::ui::Image>()) img->color = color;
}

engine::Ref<engine::Object> BuildList(std::shared_ptr<const ListForm> form) {
  // Read once, so all cells are coloured against the same purse. Press reads the coins afresh, as
  // they may have changed since.
  const int coinsAtBuild = Com::LoadLocalInt(kCoinKey, 0);
  return Scroll::Add(
      form->name, form->count,
      [form, coinsAtBuild](int i, engine::Ref<engine::Object> content) {
        BuildCell(form, i, content, coinsAtBuild);
      },
      form->listSpacing, kFirstRowOffset, "", form->extendHeight, kCellsPerLine, kBaseY, 0);
}

void Press(std::shared_ptr<const ListForm> form, int i) {
  if (form->preamble && !form->preamble(i)) return;
  RowView r = form->row(i);
  // Row 0 of every table is its free default; the price is not consulted here.
  if (i == 0 || Com::Storage().GetBool(form->prefix + r.key)) {
    form->apply(i);
    Com::AddAnimeTxt(form->appliedText(i), kAppliedTextOutline, kAppliedTextSeconds, 0, false, false, 0,
                     kAppliedTextAlpha);
    return;
  }
  // A price of 300 against 120 coins reports 180 missing; an exact match gives 0 and goes on to
  // the offer.
  const int shortfall = r.price - Com::LoadLocalInt(kCoinKey, 0);
  if (shortfall > 0) return Com::ShowCoinError(shortfall);
  Com::ShowDialogUnlock(r.name, r.price, [form, i] { Purchase(*form, i); });
}

// Relies on Press having checked the coins. The apply action runs before the flag is set because
// it may save the store itself, as equipping an accessory does, and that save would commit the
// flag without the payment.
void Purchase(const ListForm& form, int i) {
  RowView r = form.row(i);
  form.apply(i);
  // The flag is written first and left unsaved: the coins' save then commits both in one
  // transaction, so quitting can never keep the payment and lose the item.
  Com::Storage().SetBool(form.prefix + r.key, true);
  Com::AddLocal(kCoinKey, -r.price);
  EditManager::UpdateEditHeaderTxt(false);
  if (*r.iconLock) (*r.iconLock)->SetActive(false);
  Colour(*r.btn, EditManager::_BtnScrollBase_green_sp);
  Sound::SndSE("SE_regi");
  Com::ShowDialogUnlockComp(r.name);
  if (form.afterPurchase) form.afterPurchase(i);
}

}  // namespace Shop
