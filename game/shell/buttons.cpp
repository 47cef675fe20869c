/*
 * Attaches click callbacks to buttons that already exist and builds new ones from templates. The
 * Btn overloads and AddBtn end in one helper that wraps the callback, while AddScrollBtn only
 * places and labels an item and leaves binding to its caller. A missing object or button is
 * skipped, so a returned reference can be null.
 */
#include "game/shell/buttons.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/shell/com.h"
#include "game/shell/placement.h"
#include "game/shell/scene_objects.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"

namespace Com {
namespace {

// The shop's grid cells are drawn at half size.
constexpr float kShopCellScale = 0.48f;
constexpr int kGridColumns = 4;
constexpr float kGridColumnStep = 80, kGridLeft = -115;

// The closure owns its callback, so the caller's function may go out of scope. An empty callback
// is tested first because calling an empty std::function throws; such a button can still play the
// sound.
void Listen(engine::ui::Button& button, std::function<void()> callBack, bool isSE) {
  button.AddListener([callBack = std::move(callBack), isSE] {
    if (callBack) callBack();
    if (isSE) Sound::SE_ok();
  });
}

}  // namespace

// The object comes back even when it carries no button, so a non-null result does not prove that a
// handler was bound.
engine::Ref<engine::Object> Btn(std::string_view btnPath, std::function<void()> callBack, bool isSE) {
  engine::Ref<engine::Object> m = engine::Find(btnPath);
  engine::Ref<engine::ui::Button> button = m ? m->Get<engine::ui::Button>() : nullptr;
  if (!button) {
    engine::log::Warn("no button at {}", btnPath);
    return m;
  }
  Listen(*button, std::move(callBack), isSE);
  return m;
}

void Btn(engine::Ref<engine::Object> m, std::function<void()> callBack, bool isSE) {
  if (!m) return;
  if (auto button = m->Get<engine::ui::Button>()) Listen(*button, std::move(callBack), isSE);
}

void Btn2(engine::Ref<engine::Object> btn, std::function<void()> callBack, bool isSE) {
  Btn(btn, std::move(callBack), isSE);
}

engine::Ref<engine::ui::Button> Btn(engine::Ref<engine::ui::Button> btn0, std::function<void()> callBack,
                                    bool isSE) {
  if (btn0) Listen(*btn0, std::move(callBack), isSE);
  return btn0;
}

engine::Ref<engine::ui::Button> AddBtn(engine::Ref<engine::Object> parent, std::string_view btnName,
                                       std::function<void()> callBack, float x, float y, bool isSE) {
  engine::Ref<engine::Object> m = AddChild("Prefab/Btn", parent);
  if (!m) return {};
  SetTxt("Text", btnName, m);
  m->set_local_position({x, y, 0});
  engine::Ref<engine::ui::Button> button = m->Get<engine::ui::Button>();
  if (button) Listen(*button, std::move(callBack), isSE);
  return button;
}

// The grid choice wins over the name: with isGrid set, neither btnPrefabName nor isEn affects the
// path.
std::string ScrollBtnTemplate(std::string_view btnPrefabName, bool isGrid, bool isEn) {
  if (isGrid) return "Prefab/BtnGrid";
  std::string path = "Prefab/" + std::string(btnPrefabName);
  if (btnPrefabName == "BtnQuest" && isEn) path += "_en";
  return path;
}

engine::Ref<engine::Object> AddScrollBtn(int i, std::string_view title, engine::Ref<engine::Object> parent,
                                         float y0, std::string_view btnPrefabName, float interval,
                                         bool isGrid) {
  engine::Ref<engine::Object> m = AddChild(ScrollBtnTemplate(btnPrefabName, isGrid, _isEn), parent);
  if (!m) return {};
  // Decided by the requested name rather than the template loaded, so a grid cell asked for as
  // "BtnShop" shrinks too.
  if (btnPrefabName == "BtnShop") SC(m, kShopCellScale);
  if (isGrid) {
    // Counting starts at 1, hence i - 1. Item 6 gives column 1, row 1, so x = 80 - 115 = -35 and y
    // = y0 - 2 * interval.
    int column = (i - 1) % kGridColumns, row = (i - 1) / kGridColumns;
    m->set_local_position({column * kGridColumnStep + kGridLeft, y0 - (row + 1) * interval, 0});
  } else {
    m->set_local_position({0, y0 - i * interval, 0});
    SetTxt("Text", title, m);
  }
  return m;
}

void SetBtnColor(engine::Ref<engine::ui::Button> btn, engine::Color color) {
  if (btn) btn->colors.normal = color;
}

}  // namespace Com
