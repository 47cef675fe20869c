#include "game/hud/zukan.h"

#include <string>

#include "game/home/edit_manager.h"
#include "game/shell/buttons.h"
#include "game/shell/scroll_list.h"
#include "game/world/game_manager.h"

namespace Zukan {
namespace {

constexpr float kRowInterval = 110, kRowY0 = 45;

}  // namespace

void Show() {
  if (GameManager::_Zukan) GameManager::_Zukan->SetActive(true);
  // The rows have no action of their own: a click only sounds.
  auto noAction = [] {};
  EditManager::_ScrollZukan = Scroll::Add(
      "ScrollZukan", int(_zukanArray.size()),
      [noAction](int i, engine::Ref<engine::Object> content) {
        std::string title = "\n" + std::string(_zukanArray[size_t(i)][1]);
        auto row = Com::AddScrollBtn(i + 1, title, content, kRowY0, "BtnShop", kRowInterval, false);
        Com::Btn2(row, noAction, true);
      },
      kRowInterval, 0, "", 0, 1, 0, 0);
}

}  // namespace Zukan

namespace GameZukan {

void OnOff() {
  auto& panel = GameManager::_Zukan;
  if (!panel) return;
  panel->SetActive(!panel->active_self());
  if (panel->active_self()) {
    GameManager::HideAllUI(true);
    // No button of the HUD map has this name, so all seven stay hidden.
    GameManager::HideGameUIBtn("BtnZukan");
    Zukan::Show();
    return;
  }
  GameManager::ShowAllUI(true);
  GameManager::ShowGameUIBtn();
  if (Scroll::_prebScroll) engine::DestroyNow(Scroll::_prebScroll);
}

}  // namespace GameZukan
