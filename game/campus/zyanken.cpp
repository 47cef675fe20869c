/*
 * Plays rock-paper-scissors for school stones. Touching the box puts up a button; pressing it
 * checks the stones and shows the hands, and the chosen hand is judged against a random one, paid
 * out and reported. The stakes are created once per match and handed along by shared pointer from
 * step to step, so payment depends on them and not on fixed amounts. Judge and the text functions
 * touch no stored data.
 */
#include "game/campus/zyanken.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/campus/shop.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr int kHandCount = 3;
constexpr int kSuperHand = 3;  // a fourth choice that no button offers
constexpr int kSuperWinCap = 10000;

struct HandText {
  const char* jp;
  const char* en;
};
// Indexed by hand number, so the order must stay the one Judge relies on.
constexpr HandText kHands[] = {{"グー", "Rock"}, {"チョキ", "Scissors "}, {"パー", "Paper"}};

}  // namespace

// Expects both hands as 0 to 2. Paper against rock: (2 + 1) % 3 is 0, the box's hand, so the
// player wins; rock against paper gives 1, not 2, and loses.
Outcome Judge(int player, int box) {
  if (player == box) return Outcome::Draw;
  // Each hand beats the next one: rock > scissors > paper > rock.
  return (player + 1) % kHandCount == box ? Outcome::Win : Outcome::Lose;
}

const char* HandName(int hand, bool isEn) { return isEn ? kHands[hand].en : kHands[hand].jp; }

// With 7 stones the win is 7 and the loss -(8 / 2) = -4; with 20000 the win stops at 10000 while
// the loss is -10000.
MatchStakes SuperStakes(int stones) { return {std::min(stones, kSuperWinCap), -((stones + 1) / 2), true}; }

std::string MatchResultText(int player, int box, Outcome o, int before, int after, bool isEn) {
  static const char* kWordJp[] = {"負け", "あいこになり", "勝ち"};
  static const char* kWordEn[] = {"Lose", "Draw", "Win"};
  // The enum's value picks the word, so the tables must keep the order Lose, Draw, Win.
  int w = int(o);
  if (isEn)
    return fmt::format("你 {}剪刀石头布盒 {}\n\n 你 {}!\n\n学习宝石 {} → {}", HandName(player, true),
                       HandName(box, true), kWordEn[w], before, after);
  return fmt::format("あなた {}\nじゃんけんボックス {}\n\n{}ました！\n学校石 {} → {}個",
                     HandName(player, false), HandName(box, false), kWordJp[w], before, after);
}

}  // namespace Campus

namespace GameManager {
namespace {

using Stakes = std::shared_ptr<Campus::MatchStakes>;

// Declared ahead because PlayHand and ShowHands refer to each other.
void ShowHands(engine::Ref<Component> gm, Stakes stakes);

void PlayHand(engine::Ref<Component> gm, Stakes stakes, int m) {
  using namespace Campus;
  if (m == kSuperHand) {
    if (!gm) return;
    if (gm->_isEndSuperJyanken) {
      Com::ShowDialog(
          Pick("スーパーじゃんけんはゲーム内日数で1日1回です。リタイアかゲームオーバーでまた挑戦できます。",
               "Super Rock-Paper-Scissors is once a day in the game. You can challenge again by retire "
               "or game over."));
      return;
    }
    *stakes = SuperStakes(Com::LoadLocalInt("gem", 0));
    std::string text =
        Com::_isEn ? fmt::format(
                         "超级剪刀石头布!\n你可以设置双倍宝石或一半宝石.\n赢得 {}\n失去 "
                         "{}\n剪刀石头布的游戏!\n<size="
                         "16>请注意:赢得上限10,000</size>",
                         stakes->win, stakes->loss)
                   : fmt::format(
                         "スーパーじゃんけん！\n学校石が2倍or半分のじゃんけん\n勝ち +{}個\n負け "
                         "{}個\nでじゃんけんボックスと勝負！!\n<size=16>※勝ちは最大10,000個が上限です</size>",
                         stakes->win, stakes->loss);
    Com::ShowDialog(text, [gm, stakes] { ShowHands(gm, stakes); });
    return;
  }
  if (stakes->isSuper && gm) gm->_isEndSuperJyanken = true;
  // Counts every hand played, draws included; the win counter below moves only on a win.
  Com::AddLocal("zyankenCount", 1);
  int b = engine::random::Int(0, kHandCount);
  // Taken before the payout, so the result text can set it against the balance read again
  // afterwards.
  int before = Com::LoadLocalInt("gem", 0);
  Outcome o = Judge(m, b);
  if (o == Outcome::Lose) {
    Sound::SndSE("SE_dodon");
    // The loss is stored as a negative number, so it is added like a win.
    if (stakes->loss != 0) Com::AddLocal("gem", stakes->loss);
  } else if (o == Outcome::Draw) {
    Sound::SndSE("SE_pon");
  } else {
    if (stakes->win != 0) Com::AddLocal("gem", stakes->win);
    Com::AddLocal("zyankenWinCount", 1);
    Sound::SndSE("SE_kira");
  }
  Com::ShowDialog(MatchResultText(m, b, o, before, Com::LoadLocalInt("gem", 0), Com::_isEn));
}

void ShowHands(engine::Ref<Component> gm, Stakes stakes) {
  Sound::SndSE("SE_pon");
  std::vector<std::string> names;
  // Names go in by hand number, so the index of the pressed button is the hand itself.
  for (int i = 0; i < Campus::kHandCount; i++) names.push_back(Campus::HandName(i, Com::_isEn));
  Com::AddBtn(
      names, [gm, stakes](int i) { PlayHand(gm, stakes, i); }, true);
}

}  // namespace

void ShowZyanken() {
  Quest::SaveQuestData("findZyankenBox");
  auto self = _this;
  Com::AddBtn(
      {Campus::Pick("<size=18>学校石\nじゃんけん</size>", "<size=18>Rock-Paper-\nScissors</size>")},
      [self](int) {
        // Checked at the press and not at the touch, so the quest counts even for a player with no
        // stones. The plain match can cost one stone, so at least one is needed.
        if (Com::LoadLocalInt("gem", 0) <= 0) {
          Campus::RiseText("<color=#FFFFFF>" + Campus::Pick("学校石がありません。。", "学习宝石不够..") +
                           "</color>");
          return;
        }
        // New stakes for each match, starting from the defaults of plus one and minus one.
        ShowHands(self, std::make_shared<Campus::MatchStakes>());
      },
      true);
}

}  // namespace GameManager
