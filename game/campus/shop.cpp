/*
 * Small helpers for coin payments, rising texts, language choice and delayed steps. A purchase
 * asks CanPay first, then calls Pay, or offers the shortfall dialog instead.
 */
#include "game/campus/shop.h"

#include "game/online/reward_videos.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Campus {

std::string Pick(std::string_view jp, std::string_view en) { return std::string(Com::_isEn ? en : jp); }

bool CanPay(int price) { return Com::LoadLocalInt("coin", 0) >= price; }

// Does not check the balance itself, so callers must have asked CanPay.
void Pay(int price) {
  Com::AddLocal("coin", -price);
  GameManager::UpdateCoinTxt();
}

void RiseText(std::string_view msg) { Com::AddAnimeTxt(msg, 0.16f, 4, 0, true, false, 0, 0.7f, false); }

void RiseYellow(std::string_view msg) {
  RiseText("<size=18><color=#FFFF00>" + std::string(msg) + "</color></size>");
}

void ShowCoinShortDialog(std::function<void()> followUp) {
  Com::ShowDialog(
      Com::_isEn ? "金币不够" : "コインが足りません。",
      [followUp = std::move(followUp)] { Com::ShowRewardBanner(followUp, true, false); }, false, {}, false,
      true);
}

void AfterInScene(float sec, std::function<void()> step, std::function<void()> whenGone) {
  // Remembers the component that was current at the call, to compare with when the time is up.
  engine::Ref<GameManager::Component> gm = GameManager::_this;
  Com::SetTimeout(
      [gm, step = std::move(step), whenGone = std::move(whenGone)] {
        // Being alive is not enough: if another component has become current, the step belongs to
        // a scene that is over, and whenGone runs instead.
        if (gm && gm == GameManager::_this) {
          if (step) step();
        } else if (whenGone) {
          whenGone();
        }
      },
      sec);
}

}  // namespace Campus
