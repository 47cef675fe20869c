// The daily mission against a real store: one payment a day, none after the warp panel.
#include <gtest/gtest.h>

#include <set>

#include "game/campus/daily_mission.h"
#include "game/world/game_manager.h"
#include "game/world/place.h"
#include "game/shell/stored_settings.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

class DailyMissionTest : public shell_testing::ShellTest {
 protected:
  // Stores a known purse and a fixed goal, so a test can tell a payment from the starting 100
  // coins and 0 gems.
  void SetUp() override {
    ShellTest::SetUp();
    // The count is static and outlives a test, so a warp left by an earlier one would forfeit the
    // mission here.
    GameManager::_NowGameWarpCount = 0;
    Com::SaveLocalInt("coin", 100);
    Com::SaveLocalInt("gem", 0);
    Com::SaveLocal("dailyMissionGoal", "poolIn");
  }
};

// The calls build on each other: the refused ones must leave the stored goal in place, because the
// paying call relies on it without storing it again.
TEST_F(DailyMissionTest, PaysOnceADayAndNotAfterAWarp) {
  GameManager::_NowGameWarpCount = 1;
  GameManager::CheckDailyMission("poolIn");
  EXPECT_EQ(Com::LoadLocalInt("coin", 0), 100) << "a warp in this game forfeits the mission";
  GameManager::_NowGameWarpCount = 0;
  GameManager::CheckDailyMission("GroundRoomIn");
  GameManager::CheckDailyMission("");
  EXPECT_EQ(Com::LoadLocalInt("coin", 0), 100) << "only the goal pays";
  GameManager::CheckDailyMission("poolIn");
  int coins = Com::LoadLocalInt("coin", 0) - 100;
  // The coin prize is drawn at random, so only its range can be checked: 1 to 499, or the single
  // value 1000.
  EXPECT_TRUE((coins >= 1 && coins <= 499) || coins == 1000) << coins;
  EXPECT_GE(Com::LoadLocalInt("gem", 0), 10);
  EXPECT_EQ(Com::LoadLocal("dailyMissionGoal"), "");
  EXPECT_EQ(Com::LoadLocal("lastRewardDailyMission"), Campus::TodayMark());
  int paid = Com::LoadLocalInt("coin", 0);
  // Payment cleared the goal; storing it again leaves the day mark as the reason to refuse.
  Com::SaveLocal("dailyMissionGoal", "poolIn");  // as a later game of the same day could not draw
  GameManager::CheckDailyMission("poolIn");
  EXPECT_EQ(Com::LoadLocalInt("coin", 0), paid) << "a second time on the same day";
}

TEST_F(DailyMissionTest, EveryGoalIsAPlaceThatDetectionNames) {
  auto goals = Campus::DailyMissionGoals();
  ASSERT_EQ(goals.size(), 30u);
  // A set drops duplicates, so 30 keys from 30 goals means that no two goals share a place.
  std::set<std::string> keys;
  for (const auto& g : goals) keys.insert(g.key);
  EXPECT_EQ(keys.size(), 30u);
  // Sample positions of detection's own table: a goal key that it never reports could never pay.
  EXPECT_TRUE(keys.count(GameManager::DetectPlace({0, 3, 30}, false).key));  // classroom 2-3
  EXPECT_TRUE(keys.count(GameManager::DetectPlace({0, 6, 58}, false).key));  // the music room is 3-5
  EXPECT_TRUE(keys.count(GameManager::DetectPlace({-4, 0.5f, 75}, false).key));
  EXPECT_TRUE(keys.count(GameManager::DetectPlace({-190, 1.5f, 30}, false).key));
  EXPECT_EQ(Campus::DailyMissionShortText("プール", false), "プールにワープせず移動");
}

TEST_F(DailyMissionTest, PaidTextNamesTheCount) {
  // The numbers agree with each other: stones rise from 3 to 25, which is 22, or 12 cleared quests
  // plus 10, and coins rise by 25 from 1,000 to 1,025.
  Campus::MissionReward r{25, 12, 1000, 1025, 3, 25};
  std::string jp = Campus::DailyMissionPaidText(r, false);
  EXPECT_NE(jp.find("学校石 +22個"), std::string::npos);
  EXPECT_NE(jp.find("1,000 → 1,025枚"), std::string::npos);
  EXPECT_NE(jp.find("クエストクリア数 12 +10個"), std::string::npos);
}

}  // namespace
