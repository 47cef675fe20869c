/*
 * Runs two separate sales. For the cafeteria, InitFood draws a dish, sets it on the counter and
 * starts a repeating watch; WatchCounter offers it when the player comes within reach, and EatDish
 * takes the price, ends the watch and puts the dish in the hand. They share one Counter, kept
 * alive by the callbacks that hold it. The tapioca store has no watch: StartTapiokaStore puts up a
 * buy button that can be pressed repeatedly, and EndTapiokaStore takes it down.
 */
#include "game/campus/food.h"

#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/timer.h"
#include "game/campus/shop.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr float kWatchSec = 1;
// InitFood draws among these by the list's size, so another spot needs nothing more than a line
// here.
const std::vector<engine::Vec3> kDishSpots = {{-136.436f, 0.1118602f, 119.1632f}};

// The state of one game's counter, shared by the timer and the offer's button, both of which
// outlast InitFood.
struct Counter {
  Dish dish{};
  engine::Ref<engine::Object> food;
  // Starts as far away as possible, so a player already within reach at the first check counts as
  // having just arrived.
  float previousDistance = std::numeric_limits<float>::max();
  engine::Ref<engine::Object> offer;
  engine::Timer watch;
};

// Runs from the offer's button, so the food and the purse are checked at that moment. When the
// coins are short the watch goes on, and the offer can come again on the next approach.
void EatDish(std::shared_ptr<Counter> c) {
  if (!c->food) return;
  if (!CanPay(kDishPrice)) return ShowCoinShortDialog();
  Pay(kDishPrice);
  // Eaten, the dish rides in the hand; the counter has nothing more to offer this game.
  c->watch.Kill();
  // In the hand the dish must neither bump into things nor fall, so its box, gravity and free
  // movement are switched off before it is handed over.
  if (auto box = c->food->Get<engine::BoxCollider>()) box->set_enabled(false);
  if (auto body = c->food->Get<engine::Rigidbody>()) {
    body->set_use_gravity(false);
    body->set_constraints(engine::kFreezeAll);
  }
  Com::PutInHand(c->food);
  std::string name = Pick(c->dish.jp, c->dish.en);
  RiseText("<size=20><color=#FFFFFF>" + (Com::_isEn ? "Eat " + name : name + "を食べました！") +
           "</color></size>");
  // Records two labels, one for eating here at all and one for the dish, such as "eatCake".
  Quest::SaveQuestData("eatGakusyoku");
  Quest::SaveQuestData(std::string("eat") + c->dish.key);
  Sound::SndSE("SE_paku");
  Sound::SndSE("VO_eat_manpuku");
}

// Compares local positions, so the distance holds as long as the parents of player and dish share
// one frame.
void WatchCounter(std::shared_ptr<Counter> c) {
  if (!c->food || !Player::_t) return;
  float d = glm::distance(Player::_t->local_position(), c->food->local_position());
  if (IsDishOfferDue(d, c->previousDistance) && !c->offer) {
    std::string name = Pick(c->dish.jp, c->dish.en);
    std::string text = Com::_isEn ? fmt::format("Eat {}\n\n{}coin", name, kDishPrice)
                                  : fmt::format("{}を食べる\n\n{}コイン", name, kDishPrice);
    c->offer = Com::ShowDialog(
        text, [c] { EatDish(c); }, true);
  }
  // Stored after the test, which needs the value of the check before. It is updated even when no
  // offer is made, so standing still within reach never counts as arriving.
  c->previousDistance = d;
}

}  // namespace

// The key is also part of the template path "Prefab/Food/" and of the quest label, so it can't be
// renamed here alone.
const std::vector<Dish>& Dishes() {
  static const std::vector<Dish> dishes = {
      {"Cake", "ケーキ", "Cake"},
      {"Donuts", "ドーナツ", "Donuts"},
      {"Hambuger", "ハンバーガー", "Hambuger"},
      {"HamEgg", "ハムエッグ", "HamEgg"},
      {"IceCream", "アイスクリーム", "IceCream"},
      {"Milk", "ミルク", "Milk"},
      {"Waffle", "ワッフル", "Waffle"},
  };
  return dishes;
}

// Going from 5 to 1.5 is due, from 1.5 to 1.2 is not. A distance of exactly 2 counts as within
// reach on both sides.
bool IsDishOfferDue(float distance, float previousDistance) {
  return distance <= kDishReach && previousDistance > kDishReach;
}

}  // namespace Campus

namespace GameManager {

void InitFood() {
  using namespace Campus;
  auto gm = _this;
  if (!gm) return;
  auto c = std::make_shared<Counter>();
  c->dish = Dishes()[engine::random::Int(0, int(Dishes().size()))];
  engine::Vec3 spot = kDishSpots[engine::random::Int(0, int(kDishSpots.size()))];
  c->food = Com::AddChild(std::string("Prefab/Food/") + c->dish.key, {}, std::string("Food_") + c->dish.key);
  // If the template can't be made the watch still starts, but each check returns at once.
  if (c->food) c->food->set_local_position(spot);
  // The watch belongs to the scene's manager and ends with it.
  c->watch = engine::After(gm->object(), 0, [c] { WatchCounter(c); }, {.repeat = -1, .interval = kWatchSec});
}

void StartTapiokaStore() {
  auto gm = _this;
  if (auto seller = gm ? gm->_npc_tapiokaPerson : engine::Ref<NPCAnimal>{}) {
    seller->ResetSerifu("人気のタピオカミルクティ50コインだよ～", "流行的木薯奶茶50个金币");
    seller->ShowFukidasi();
  }
  // The 50 in the texts is typed out, so it has to change along with kTapiocaPrice.
  Com::AddBtn(
      {Com::_isEn ? "Buy\n50coin" : "<size=19>50コインで\nタピオカティ</size>"},
      [](int) {
        using namespace Campus;
        if (!CanPay(kTapiocaPrice)) {
          RiseText("<color=#00FFFF>" + Pick("コインがたりません。。", "Coin is not enough..") + "</color>");
          return;
        }
        Pay(kTapiocaPrice);
        Sound::SndSE("SE_regi");
        // Without characters there is no seller: the store sells all the same.
        if (auto seller = _this ? _this->_npc_tapiokaPerson : engine::Ref<NPCAnimal>{})
          seller->ResetSerifu("まいど～！", "Thanks for buying it!");
        auto p = Player::_this;
        if (!p) return;
        // Must come before the shots are added: with none left the buyer gets a cup and 25 shots,
        // while a second purchase raises 25 to 50 and adds no second cup.
        if (p->_tapiocaShell <= 0 && _this) _this->AddTapiokaDrink();
        p->_tapiocaShell += kTapiocaShots;
        RiseText("<color=#FFFF00>" +
                 (Com::_isEn ? fmt::format("You get tapioca milk tea!\nLimit{}!", p->_tapiocaShell)
                             : fmt::format("タピオカミルクティーを\nゲットしました！\n残りタピオカ弾{}発",
                                           p->_tapiocaShell)) +
                 "</color>");
        Quest::SaveQuestData("buyTapiocaDrink");
      },
      false);
}

void EndTapiokaStore() { Com::DeleteAddBtn(); }

}  // namespace GameManager
