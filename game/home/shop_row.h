// The home screen's shop lists share one form: a grid of icon cells, one a catalogue row, owned rows
// green and applied on a press, locked ones offered for coins. Each list gives what differs (its table,
// names, spacing, flag prefix, icon, applied text and action) and BuildList does the rest.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace EditManager {

// Cell colours of the shop: an owned row, and a locked one the purse can pay.
inline engine::Color _BtnScrollBase_green_sp{0.64f, 0.87f, 0.55f, 1};
inline engine::Color _BtnScrollBase_yellow_sp{1.0f, 0.87f, 0.45f, 1};

}  // namespace EditManager

namespace Shop {

constexpr float kCellSpacing = 85;
constexpr float kFirstRowOffset = 30;
constexpr int kCellsPerLine = 4;
constexpr int kBaseY = -40;
// An unaffordable row keeps the template's cell and greys its icon.
constexpr engine::Color kUnaffordableIcon{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kPlainIcon{1, 1, 1, 1};

// What the form needs of a catalogue row; btn and iconLock point into the row.
struct RowView {
  std::string name;
  int price = 0;
  std::string key;
  engine::Ref<engine::Object>* btn = nullptr;
  engine::Ref<engine::Object>* iconLock = nullptr;
};
template <class Row>
RowView ViewOf(Row& row) {
  return {row._name, row._price, row._key, &row._btn, &row._iconLock};
}

struct ListForm {
  std::string name;        // the scroll list's name
  int count = 0;           // rows of its table
  float listSpacing = 85;  // the list's row height, passed to the scroll list
  int extendHeight = 0;
  std::string prefix;  // stored purchase flag = prefix + row key
  std::function<RowView(int)> row;
  std::function<void(int, engine::Ref<engine::Object> cell)> setIcon;
  // Runs before anything else on a press; false ends the press there.
  std::function<bool(int)> preamble;
  std::function<void(int)> apply;
  // Built after the apply action, so it can tell what that did.
  std::function<std::string(int)> appliedText;
  // The list's own last step of a purchase, if any.
  std::function<void(int)> afterPurchase;
};

// The icon image of a cell ("Icon" in the cell template).
engine::Ref<engine::Object> IconOf(engine::Ref<engine::Object> cell);
void TintIcon(engine::Ref<engine::Object> cell, engine::Color color);

// Builds the list in place of the one shown before and returns its scroll object.
engine::Ref<engine::Object> BuildList(std::shared_ptr<const ListForm> form);
// A press on row i: apply when owned, else the coin shortfall or the unlock offer.
void Press(std::shared_ptr<const ListForm> form, int i);
// The confirmed unlock of row i.
void Purchase(const ListForm& form, int i);

}  // namespace Shop
