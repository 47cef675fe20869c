/*
 * Keeps one deposit in two stored values, the flag isSetATM and the start time StartATMTime, which
 * is how it outlasts a restart. StartConbiniATM reads them and takes one of three ways: offer a
 * deposit, show the time left, or pay out and then offer again. The dialogs it leads to are held
 * in _dialog_ATM, so EndConbiniATM can close whichever is open, also when WatchDistance finds the
 * player gone.
 */
#include "game/campus/atm.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/campus/shop.h"
#include "game/online/app_info.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/number_text.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

// Draws 50 to 1000 coins, the range the offer's text promises; change both together.
constexpr int kInterestMin = 50, kInterestMax = 1001;  // upper bound excluded
constexpr float kWatchSec = 1;
constexpr float kCloseDistance = 1.3f;

// The flag alone says whether a deposit exists; the time is reset along with it.
void EndDeposit() {
  auto& s = Com::Storage();
  s.SetBool("isSetATM", false);
  s.SetLong("StartATMTime", 0);
  Com::SaveStore();
}

}  // namespace

// A deposit made at 1000 and looked at at 4600 has 28800 - 3600 = 25200 seconds left, seven hours.
// A clock behind the start gives more than eight hours.
int64_t DepositSecondsLeft(int64_t startSec, int64_t nowSec) { return kDepositSec - (nowSec - startSec); }

std::string AtmWaitText(int64_t secondsLeft, bool isEn) {
  std::string left = Com::GetSecToStrTime(int(secondsLeft));
  return isEn ? left + "\n\nremaining up to 8 hours" : "8時間まであと\n\n" + left;
}

// The arrow shows the interest alone, the principal has its own line: 500 coins with 200 interest
// read 500→700, while the purse ends at 800. coinsBefore must therefore be the balance before any
// payment.
std::string AtmPayoutText(int interest, int coinsBefore, bool isEn) {
  using Com::AddComma;
  if (isEn)
    return fmt::format("8 hours have passed!\nYou got an interest of {} coins.\n\n{}→{}\n+100coin principal",
                       interest, AddComma(coinsBefore), AddComma(coinsBefore + interest));
  return fmt::format("8時間経過しました！\nあなたは{}コインの利子を得ました。\n\n{}→{}\n+100コイン返却",
                     interest, AddComma(coinsBefore), AddComma(coinsBefore + interest));
}

}  // namespace Campus

namespace GameManager {
namespace {

void ShowDepositOffer(engine::Ref<Component> gm);

// Runs from the offer's button, some time after the offer was made, so the manager and the purse
// are both checked here. Too few coins leave the stored deposit untouched.
void Deposit(engine::Ref<Component> gm) {
  if (!gm) return;
  if (!Campus::CanPay(Campus::kDepositCoins)) {
    Sound::SndSE("SE_dodon");
    gm->_dialog_ATM = Com::ShowDialog(Campus::Pick("コインが足りません。。", "Coin is not enough.."));
    return;
  }
  // Declared before the coins and the deposit change and alive until the return, so it spans both.
  Com::SaveTogether together;
  Com::AddLocal("coin", -Campus::kDepositCoins);
  auto& s = Com::Storage();
  s.SetBool("isSetATM", true);
  s.SetLong("StartATMTime", Com::GetUnixTime());
  Com::SaveStore();
  UpdateCoinTxt();
  Sound::SndSE("SE_regi");
  Quest::SaveQuestData("depositCoinATM");
  gm->_dialog_ATM = Com::ShowDialog(Campus::Pick("100コイン預けました！8時間過ぎたら受け取りに来てください",
                                                 "你已经存了100个金币! 请8小时后再来取"));
}

void ShowDepositOffer(engine::Ref<Component> gm) {
  if (!gm) return;
  Sound::SndSE("SE_pon");
  gm->_dialog_ATM = Com::ShowDialog(
      Campus::Pick(
          "ATMに100コイン預けると、8時間で利子が50～1000コイン増えます。預けますか？\n\n<size=18>※8時間以上預"
          "けても変化しません</size>",
          "如果你在自动取款机上存100个金币，8个小时的利息就会增加50到1000个金币. "
          "你要存金币吗?\n\n<size=18>存超过8小时，利息不会改变</size>"),
      [gm] { Deposit(gm); }, true);
}

// Adds interest and principal in one sum, so 250 interest brings 350 coins. The old balance is
// read first because the text needs it. EndDeposit has to follow, or the next visit would find the
// same deposit due and pay it again.
void PayOut(engine::Ref<Component> gm) {
  int interest = engine::random::Int(Campus::kInterestMin, Campus::kInterestMax);
  int before = Com::LoadLocalInt("coin", 0);
  Com::SaveTogether together;
  Com::AddLocal("coin", interest + Campus::kDepositCoins);
  gm->_dialog_ATM =
      Com::ShowDialog(Campus::AtmPayoutText(interest, before, Com::_isEn), [gm] { ShowDepositOffer(gm); });
  Campus::EndDeposit();
  UpdateCoinTxt();
  Sound::SndSE("SE_regi");
  Sound::SndSE("SE_hakusyu");
}

// Closes the ATM's dialog once the player has walked away; checks once a second while near.
void WatchDistance(engine::Ref<Component> gm, engine::Ref<engine::Object> atm) {
  // Each check schedules the next one, and the chain ends once the manager is gone or the dialog
  // has been closed. A vanished ATM or player counts as having walked away.
  Campus::AfterInScene(Campus::kWatchSec, [gm, atm] {
    if (!gm) return;
    if (!atm || !Player::_t ||
        glm::distance(Player::_t->position(), atm->position()) > Campus::kCloseDistance) {
      gm->EndConbiniATM();
      return;
    }
    WatchDistance(gm, atm);
  });
}

}  // namespace

// Does nothing while a dialog is open, so a repeated trigger can't pay out twice or stack dialogs.
void StartConbiniATM(engine::Ref<engine::Object> atm_m) {
  auto self = _this;
  if (!self || self->_dialog_ATM) return;
  self->EndConbiniATM();
  WatchDistance(self, atm_m);
  auto& s = Com::Storage();
  if (!s.GetBool("isSetATM", false)) return ShowDepositOffer(self);
  int64_t left = Campus::DepositSecondsLeft(s.GetLong("StartATMTime", 0), Com::GetUnixTime());
  // At exactly eight hours the rest is 0 and the deposit is paid.
  if (left > 0) {
    self->_dialog_ATM = Com::ShowDialog(Campus::AtmWaitText(left, Com::_isEn));
    Sound::SndSE("SE_pon");
    return;
  }
  PayOut(self);
}

// The reference is cleared as well, since StartConbiniATM takes a set one for an open dialog.
void Component::EndConbiniATM() {
  if (_dialog_ATM) engine::DestroyNow(_dialog_ATM);
  _dialog_ATM = nullptr;
}

}  // namespace GameManager
