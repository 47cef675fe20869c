// The campus's games and gifts as rules: what a hand, a chest, a deposit or a present comes to.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "game/campus/add_chara_panel.h"
#include "game/campus/atm.h"
#include "game/campus/food.h"
#include "game/campus/notice_board.h"
#include "game/campus/quest_triggers.h"
#include "game/campus/treasure.h"
#include "game/campus/vending.h"
#include "game/campus/zyanken.h"

namespace {

using namespace Campus;

// Hands are numbered 0 rock, 1 scissors, 2 paper, and each beats the next one round: 0 beats 1, 1
// beats 2, 2 beats 0. The order of the arguments matters, since swapping them turns a win into a
// loss.
TEST(Zyanken, EveryPairOfHands) {
  const Outcome W = Outcome::Win, L = Outcome::Lose, D = Outcome::Draw;
  // Rows: the player's rock, scissors, paper; columns: the box's.
  const Outcome table[3][3] = {{D, W, L}, {L, D, W}, {W, L, D}};
  for (int m = 0; m < 3; m++)
    for (int b = 0; b < 3; b++) EXPECT_EQ(Judge(m, b), table[m][b]) << m << " against " << b;
}

TEST(Zyanken, SuperStakesDoubleOrHalveRoundedUp) {
  struct Case {
    int stones, win, loss;
  } cases[] = {{1, 1, -1}, {7, 7, -4}, {10, 10, -5}, {25000, 10000, -12500}};
  // A win adds as many stones as are held, but at most 10000; a loss takes half, with odd halves
  // rounded up in size, so 7 stones risk 4. The cap does not apply to losses: 25000 stones can
  // lose 12500.
  for (auto c : cases) {
    auto s = SuperStakes(c.stones);
    EXPECT_EQ(s.win, c.win) << c.stones;
    EXPECT_EQ(s.loss, c.loss) << c.stones;
    EXPECT_TRUE(s.isSuper);
  }
  // A draw shows the stones unchanged; the trailing blank of "Scissors " is the game's own.
  EXPECT_EQ(MatchResultText(1, 1, Outcome::Draw, 3, 3, true),
            "你 Scissors 剪刀石头布盒 Scissors \n\n 你 Draw!\n\n学习宝石 3 → 3");
}

TEST(Treasure, ChestsFollowTheClearedQuests) {
  struct Case {
    const char* what;
    int taken, maximum;
    // Draws are passed in rather than rolled inside, which makes each chest repeatable. A low
    // coinDraw picks coins and a low oneDraw picks the single stone; 0.9 picks neither. The first
    // row has a coinDraw of 0.1 and still gives stones, because only one chest was taken before.
    float coinDraw, oneDraw;
    // Compared with half the maximum: of 40, a draw of 20 is blue and cut to 10, while 21 is green
    // and kept whole. With a maximum of 5, a draw of 4 is above half yet still blue, and being
    // under 10 it is not cut.
    int stoneDraw;
    bool coin, green;
    int stones;
  } cases[] = {
      {"the first two chests always hold stones", 1, 40, 0.1f, 0.9f, 21, false, true, 21},
      {"from the third, a third are coins", 2, 40, 0.1f, 0.9f, 21, true, false, 10},
      {"half the chests hold one stone", 2, 40, 0.9f, 0.2f, 30, false, false, 1},
      {"at half the maximum a chest is blue and cut to 10", 0, 40, 0.9f, 0.9f, 20, false, false, 10},
      {"above half it is green and keeps them", 0, 40, 0.9f, 0.9f, 21, false, true, 21},
      {"with few quests every chest is blue", 0, 5, 0.9f, 0.9f, 4, false, false, 4},
  };
  for (const auto& c : cases) {
    Chest chest = MakeChest(c.taken, c.maximum, c.coinDraw, c.oneDraw, c.stoneDraw);
    EXPECT_EQ(chest.isCoin, c.coin) << c.what;
    EXPECT_EQ(chest.isGreen, c.green) << c.what;
    // For a coin chest the stone count is not checked, so the 10 in that row has no effect.
    if (!chest.isCoin) {
      EXPECT_EQ(chest.stones, c.stones) << c.what;
    }
  }
  EXPECT_EQ(TakaraMilestone(3), "getTakara_3");
  EXPECT_EQ(TakaraMilestone(25), "getTakara_25");
  // A count that is no milestone gives an empty name.
  EXPECT_EQ(TakaraMilestone(4), "");
  EXPECT_EQ(TakaraMilestone(10000), "getTakara_10000");
  // A chest that drew no stones still pays one.
  EXPECT_NE(ChestText(MakeChest(0, 0, 1, 1, 0), 1, false).find("学校石を 1 個"), std::string::npos);
}

TEST(Atm, EightHoursToTheSecond) {
  const int64_t t0 = 1'700'000'000;
  // The wait is 8 × 3600 = 28,800 seconds, so one second short of it leaves 1, and reaching it
  // exactly leaves 0.
  EXPECT_EQ(DepositSecondsLeft(t0, t0 + 28'799), 1);
  EXPECT_EQ(DepositSecondsLeft(t0, t0 + 28'800), 0);
  // A clock set back before the deposit waits longer, and pays nothing early.
  EXPECT_GT(DepositSecondsLeft(t0, t0 - 60), kDepositSec);
  EXPECT_EQ(AtmWaitText(1, false), "8時間まであと\n\n00:00:01");
  // The arrow line shows the interest; the principal stands on its own line.
  EXPECT_EQ(AtmPayoutText(500, 1000, true),
            "8 hours have passed!\nYou got an interest of 500 coins.\n\n1,000→1,500\n+100coin principal");
}

TEST(Gifts, PresentAndItsAdvert) {
  EXPECT_EQ(PresentStones(12, 5), 18);
  EXPECT_EQ(PresentStones(0, 1), 10);
  struct Case {
    int day;
    float sinceAdvert;
    bool advert;
  } cases[] = {{1, 1000, false}, {2, 100, false}, {2, 121, true}, {3, 119, false}, {4, 5, true}};
  // Day 1 shows no advert however long ago the last one was, and day 4 shows one after only 5. On
  // days 2 and 3 the time since the last advert decides: 121 is enough, 119 is not.
  for (auto c : cases)
    EXPECT_EQ(IsAdvertAfterPresent(c.day, c.sinceAdvert), c.advert) << c.day << " " << c.sinceAdvert;
  EXPECT_EQ(BoardBonusText(4, true, false), "<size=18>今日の掲示板を確認ボーナス！\n4 → 5個</size>");
}

TEST(Shops, MenusAndTheCounter) {
  std::string firstDay = DrinkMenuText(true, false);
  EXPECT_NE(firstDay.find("オオキクナール　明日入荷"), std::string::npos);
  EXPECT_NE(firstDay.find("オレンジジュースを買いますか?"), std::string::npos);
  EXPECT_NE(DrinkMenuText(false, true).find("3. 小饮料　50coin"), std::string::npos);
  // The dish is offered on stepping within reach, not while standing there or walking off.
  EXPECT_TRUE(IsDishOfferDue(2, 2.5f));
  // The first argument is the distance now, the second the distance before. Here both are within
  // reach, so the offer was already made; in the next check 2.1 is still out of reach, although
  // the player is coming closer.
  EXPECT_FALSE(IsDishOfferDue(1, 1.5f));
  EXPECT_FALSE(IsDishOfferDue(2.1f, 5));
  // The largest float as the earlier distance counts as out of reach, so a player who is first
  // measured right at the dish still gets the offer.
  EXPECT_TRUE(IsDishOfferDue(0, std::numeric_limits<float>::max()));
  EXPECT_EQ(Dishes().size(), 7u);
}

TEST(AddCharaPanel, GridOfElevenAndTheRightTemplates) {
  const auto& entries = AddEntries();
  // Fatal on mismatch, because the checks below index entries up to 34.
  ASSERT_EQ(entries.size(), 35u);
  std::set<std::string> keys;
  for (const auto& e : entries) keys.insert(e.key);
  EXPECT_EQ(keys.size(), 35u);
  EXPECT_EQ(AddGridPosition(0), engine::Vec2(-359, 66));
  EXPECT_EQ(AddGridPosition(10), engine::Vec2(351, 66));
  EXPECT_EQ(AddGridPosition(11), engine::Vec2(-359, -5));
  EXPECT_EQ(AddGridPosition(33), engine::Vec2(-359, -147));
  // Cells are 71 apart both ways, with eleven to a row. Index 34 is row 3, column 1: x = -359 + 71
  // = -288 and y = 66 - 3 × 71 = -147.
  EXPECT_EQ(AddGridPosition(34), engine::Vec2(-288, -147));
  EXPECT_EQ(entries[5].tmpl, "deer_male");
  EXPECT_EQ(entries[7].tmpl, "wild_boar");
  EXPECT_EQ(entries[33].kind, EntryKind::Furniture);
  EXPECT_EQ(entries[33].quest, "addHasigo");
  EXPECT_EQ(entries[34].kind, EntryKind::Animal);
}

TEST(QuestNotice, NothingWhenNoQuestIsLeft) {
  EXPECT_EQ(QuestNoticeText(std::nullopt, false), "");
  // An optional holding an empty string is not the same as nullopt, yet it must also give no
  // notice, not a heading with a blank line under it.
  EXPECT_EQ(QuestNoticeText(std::string(), false), "");
  EXPECT_EQ(QuestNoticeText(std::string("掲示板を見る"), true),
            "<color=#FFFFFF><size=20>下一个任务\n<color=#FFFF00>掲示板を見る</color></size></color>");
}

}  // namespace
