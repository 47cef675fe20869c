/*
 * Runs two coin-operated offers. Touching the drink machine opens a menu whose buttons buy by id;
 * the price is taken at once, and the effect follows in two delayed steps, with the quest recorded
 * even if the scene ends in between. Touching the tank puts up a rental button that goes away when
 * the player leaves. The list of drinks is the common source for the menu text, the prices and the
 * effects.
 */
#include "game/campus/vending.h"

#include <memory>

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/campus/shop.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr float kCanDropSec = 0.3f, kCanOpenSec = 0.3f;
constexpr float kGrowSec = 0.5f;
constexpr int kFullMenuFromDay = 2;
const engine::Vec3 kTankPos{-187, -1.3f, 50};
const engine::Vec3 kTankEuler{0, 90, 0};

void ApplyDrink(const Drink& d) {
  Sound::SndSE("SE_syakin");
  // The factor applies to the present size, so drinks add up: large then small gives 1.5 × 0.75 =
  // 1.125 of the starting size.
  if (d.scale != 1 && Player::_t) engine::ScaleTo(Player::_t, Player::_t->local_scale() * d.scale, kGrowSec);
  RiseYellow(Pick(d.lineJp, d.lineEn));
  Quest::SaveQuestData(d.quest);
}

void BuyDrink(int id) {
  // Ids start at 1 and the list at 0, so id must be 1 to 3. The reference goes on into the delayed
  // steps, which works because the list is static and lives on after this call.
  const Drink& d = Drinks()[id - 1];
  if (!CanPay(d.price)) return ShowCoinShortDialog();
  Pay(d.price);
  Sound::SndSE("SE_bending_pi_gachan");
  std::string name = Pick(d.jp, d.en);
  RiseText("<size=18><color=#FFFFFF>" + Pick("", "你买了 ") + "<color=#FFFF00>" + name + "</color>" +
           Pick("を購入して飲みました！\n満腹率が小回復！", "!\n小饱腹感回复!") + "</color></size>");
  // Left before the can opened, the drink still counts for its quest.
  auto recordOnly = [&d] { Quest::SaveQuestData(d.quest); };
  // Two waits of 0.3 s put the effect about 0.6 s after payment. Each wait gets recordOnly, as the
  // scene may end during either of them.
  AfterInScene(
      kCanDropSec,
      [&d, recordOnly] {
        Sound::SndSE("SE_canOpen");
        AfterInScene(
            kCanOpenSec, [&d] { ApplyDrink(d); }, recordOnly);
      },
      recordOnly);
}

void RentTank(engine::Ref<engine::Object> tank) {
  if (!CanPay(kTankPrice)) return ShowCoinShortDialog();
  Quest::SaveQuestData("rentalTank");
  Pay(kTankPrice);
  Sound::SndSE("SE_regi");
  auto p = Player::_this;
  if (!tank || !p) return;
  tank->set_tag("Untagged");
  // From here on the touch handler in InitZihanki2 offers no further rental.
  p->_isOkTankOil = true;
  Player::_preGetItem = tank;
  Player::GetAndThrow(false);
}

}  // namespace

// Position in the list is the drink's id minus one, and DrinkMenuText numbers its lines to match,
// so reordering changes what each button buys.
const std::vector<Drink>& Drinks() {
  static const std::vector<Drink> drinks = {
      {"オレンジジュース", "橙汁", 30, 1, "ビタミンC豊富で美味しい！", "富含维生素C，味道鲜美!",
       "DrinkOrangeJuice"},
      {"オオキクナール", "大饮料", 50, 1.5f, "大きくなりました！", "你的胃口变大了!", "BecomeLarger"},
      {"チイサクナール", "小饮料", 50, 0.75f, "小さくなりました！", "你的胃口变小了！", "BecomeSmaller"},
  };
  return drinks;
}

std::string DrinkMenuText(bool isFirstDay, bool isEn) {
  const auto& d = Drinks();
  auto name = [isEn](const Drink& k) { return isEn ? k.en : k.jp; };
  // The head already ends in the number of the first drink, so the formats below start with its
  // name.
  std::string head = std::string(isEn ? "请选择果汁" : "ジュースを選んでください") + "<size=9>\n\n</size>1. ";
  if (isFirstDay) {
    const char* tomorrow = isEn ? "明天再来" : "明日入荷";
    return head + fmt::format("{} {}金币\n2. {}　{}\n3. {}　{}\n\n{}", name(d[0]), d[0].price, name(d[1]),
                              tomorrow, name(d[2]), tomorrow,
                              isEn ? "你买橙汁吗?" : "オレンジジュースを買いますか?");
  }
  return head + fmt::format("{} {}金币\n2. {}　{}金币\n3. {}　{}coin", name(d[0]), d[0].price, name(d[1]),
                            d[1].price, name(d[2]), d[2].price);
}

}  // namespace Campus

namespace GameManager {

// The shared reference lets the leave handler close the menu that the touch handler opened.
void InitZihanki() {
  auto menu = std::make_shared<engine::Ref<engine::Object>>();
  HitTest::Add(
      "Zihanki",
      [menu] {
        Sound::SndSE("SE_dodon");
        // With no stored count the default of 0 applies, so 0 and 1 get the short menu and 2 the
        // full one.
        bool isFirstDay = Com::LoadLocalInt("toukouCount", 0) < Campus::kFullMenuFromDay;
        std::string text = Campus::DrinkMenuText(isFirstDay, Com::_isEn);
        // With only the juice in stock, the dialog's own confirmation buys drink 1 and no separate
        // buttons are needed.
        if (isFirstDay) {
          *menu = Com::ShowDialog(
              text, [] { Campus::BuyDrink(1); }, true);
          return;
        }
        std::vector<ActionData> buys;
        // Each button copies its id; a reference to the loop variable would be dead by the time of
        // the press.
        for (int id = 1; id <= 3; id++) buys.emplace_back([id] { Campus::BuyDrink(id); });
        *menu = Com::ShowDialog(text, {}, false, {}, false, false, {}, std::move(buys));
      },
      true,
      [menu] {
        if (*menu) engine::DestroyNow(*menu);
        *menu = nullptr;
      });
}

void InitZihanki2() {
  auto tank = engine::Find("TankSensya");
  // Without the tank in the scene there is nothing to place or rent.
  if (!tank) return;
  tank->set_local_position(Campus::kTankPos);
  tank->set_local_euler(Campus::kTankEuler);
  HitTest::Add(
      "TankSensya",
      [tank] {
        // No button while the player already has the tank running.
        if (Player::_this && Player::_this->_isOkTankOil) return;
        Sound::SndSE("SE_dodon");
        std::string label = Com::_isEn ? fmt::format("RideTank\n{}coin", Campus::kTankPrice)
                                       : fmt::format("戦車に乗る\n{}コイン", Campus::kTankPrice);
        Com::AddBtn(
            label, [tank] { Campus::RentTank(tank); }, 1.2f, true);
      },
      true, [] { Com::DeleteAddBtn(); }, {}, tank);
}

}  // namespace GameManager
