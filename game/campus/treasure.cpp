/*
 * Decides when a chest drops, what it holds and what collecting it pays. PopTakara waits for
 * enough walking, draws the random numbers and places the chest; MakeChest turns those draws into
 * contents without any randomness of its own. The contents travel by value in the touch handler to
 * Collect, which pays them, counts the chest and shows the text. One chest is kept at a time.
 */
#include "game/campus/treasure.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr float kNextDropMinSec = 30, kNextDropMaxSec = 45;  // of walking
constexpr float kDropAheadMin = 10, kDropAheadMax = 20;      // metres
constexpr int kCoinChestFrom = 2;                            // chests already collected this game
constexpr float kCoinChance = 0.33f, kOneStoneChance = 0.5f;
constexpr int kGreenFromMaximum = 11;
constexpr int kBlueCap = 10;
constexpr int kChestCoins = 10;
constexpr float kCoinChestScale = 0.6f;
constexpr std::array kMilestones = {3,   10,  25,  50,  100, 200,  300,  400,
                                    500, 600, 700, 800, 900, 1000, 5000, 10000};

}  // namespace

// With 20 cleared quests, a oneDraw of 0.7 and a stoneDraw of 14, the chest is green, as 14 > 10,
// and keeps all 14. With 30 quests and a draw of 12 it stays blue, as 12 is not above 15, and is
// cut to 10.
Chest MakeChest(int takaraCount, int maximum, float coinDraw, float oneDraw, int stoneDraw) {
  Chest c;
  c.isCoin = takaraCount >= kCoinChestFrom && coinDraw < kCoinChance;
  c.maximum = maximum;
  c.stones = oneDraw < kOneStoneChance ? 1 : stoneDraw;
  c.isGreen = !c.isCoin && maximum >= kGreenFromMaximum && c.stones > maximum / 2;
  if (!c.isGreen) c.stones = std::min(c.stones, kBlueCap);
  return c;
}

// The 25th chest gives getTakara_25, the 26th an empty string.
std::string TakaraMilestone(int n) {
  bool hit = std::find(kMilestones.begin(), kMilestones.end(), n) != kMilestones.end();
  return hit ? fmt::format("getTakara_{}", n) : std::string{};
}

std::string ChestText(const Chest& c, int n, bool isEn) {
  std::string head = isEn ? fmt::format("{}个宝箱!\n", n) : fmt::format("宝箱{}個目！\n", n);
  if (c.isCoin)
    return head + (isEn ? fmt::format("<size=20>你得到 {} 金币!</size>", kChestCoins)
                        : fmt::format("<size=20>コインを {} 枚ゲット！</size>", kChestCoins));
  // Uses the same floor of one stone as the payment in Collect; the two must agree or the text
  // would misreport the gift.
  int stones = std::max(c.stones, 1);
  return head +
         (isEn ? fmt::format("<size=20>你得到 {} 学习宝石!</size>\n<size=18>最大:{}\n=当前任务完成数 </size>",
                             stones, c.maximum)
               : fmt::format("<size=20>学校石を {} 個ゲット！</size>\n<size=18>最大期待値：{}個\n＝現時点のク"
                             "エストクリア数</size>",
                             stones, c.maximum));
}

}  // namespace Campus

namespace GameManager {
namespace {

void Collect(engine::Ref<Component> gm, engine::Ref<engine::Object> chestObj, Campus::Chest c) {
  // Two contacts in one step must not pay twice.
  if (!chestObj) return;
  // Destroyed before anything is paid, so that the check above turns a second contact away.
  engine::DestroyNow(chestObj);
  Sound::SndSE("SE_regi");
  // This count belongs to the running game and unlocks coin chests; the stored getTakara total
  // below runs on and drives the milestones.
  if (gm) gm->_takaraCount++;
  Com::SaveTogether together;
  int n = Com::AddLocal("getTakara", 1);
  if (auto label = Campus::TakaraMilestone(n); !label.empty()) Quest::SaveQuestData(label);
  if (c.isCoin)
    Com::AddLocal("coin", Campus::kChestCoins);
  else
    Com::AddLocal("gem", std::max(c.stones, 1));
  Com::ShowDialogFade(Campus::ChestText(c, n, Com::_isEn), [] { UpdateCoinTxt(); });
}

}  // namespace

void Component::PopTakara() {
  using namespace Campus;
  // The next chest comes only once the walked time has passed the drawn interval; equal is not
  // enough.
  if (_nextTakaraPopTime - _takaraWalkTime >= 0 || !Player::_t) return;
  _takaraWalkTime = 0;
  _nextTakaraPopTime = engine::random::Float(kNextDropMinSec, kNextDropMaxSec);
  // A chest that was never picked up is removed when the next one drops.
  if (_nowTakara) engine::DestroyNow(_nowTakara);
  engine::Vec3 pos = Player::_t->position() +
                     Player::_t->forward() * engine::random::Float(kDropAheadMin, kDropAheadMax) +
                     engine::Vec3(0, 1, 0);
  int maximum = Quest::GetEndQuestCount();
  // Drawn into variables of their own because C++ leaves the order of argument evaluation open.
  float coinDraw = engine::random::Value();
  float oneDraw = engine::random::Value();
  Chest c = MakeChest(_takaraCount, maximum, coinDraw, oneDraw, engine::random::Int(1, maximum));
  // Coin chests are never green, so they use the blue prefab, told apart by the smaller scale.
  std::string tmpl = c.isGreen ? "TakaraGreen" : "TakaraBlue";
  _nowTakara = Com::AddChild("Prefab/" + tmpl, {}, "TakaraDrop", pos);
  // The walk time has already been reset, so a failed drop waits out a new interval.
  if (!_nowTakara) return;
  if (c.isCoin) _nowTakara->set_local_scale(_nowTakara->local_scale() * kCoinChestScale);
  engine::Ref<Component> self = this;
  // The handler keeps its own reference, since _nowTakara moves on to later chests.
  auto chestObj = _nowTakara;
  HitTest::Add(
      "TakaraDrop", [self, chestObj, c] { Collect(self, chestObj, c); }, true, {}, {}, chestObj);
}

}  // namespace GameManager
