// The loading percentage on the way into the game scene.
#include <fmt/format.h>

#include <vector>

#include "game/shell/main.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

// Comparing at one decimal hides the float error that builds up over hundreds of steps of 0.1.
std::string Shown(float percent) { return fmt::format("{:.1f}", percent); }

TEST(LoadingPercent, RisesByTwoThenOneThenATenthAndNeverPasses99_9) {
  float p = 1;
  std::vector<std::string> shown{Shown(p)};
  // Each result is fed back in, with no scene load to follow. Five steps of 2 lead from 1 to 11,
  // 59 steps of 1 to 70, and 299 tenths to 99.9 at index 363, so the remaining calls test that the
  // count stays there.
  for (int i = 0; i < 400; ++i) shown.push_back(Shown(p = Main::NextLoadPercent(p, nullptr)));
  const std::vector<std::string> start{"1.0", "3.0", "5.0", "7.0", "9.0", "11.0", "12.0", "13.0"};
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 8), start);
  EXPECT_EQ(shown[5 + 59], "70.0");
  EXPECT_EQ(shown[5 + 60], "70.1");
  EXPECT_EQ(shown[5 + 61], "70.2");
  EXPECT_EQ(shown.back(), "99.9");
  for (const auto& s : shown) EXPECT_LE(std::stof(s), 99.9f) << s;
}

TEST(LoadingPercent, FollowsTheSceneLoad) {
  engine::SceneLoad load;
  load.progress_ = 0.5f;
  EXPECT_EQ(Shown(Main::NextLoadPercent(12, &load)), "50.0");
  // At 60 the load's 50 is behind, so the count takes its own step of 1.
  EXPECT_EQ(Shown(Main::NextLoadPercent(60, &load)), "61.0")
      << "a load behind the count does not pull it back";
  // A progress of 0.9 already shows as 99.9, not 90.
  load.progress_ = 0.9f;
  EXPECT_EQ(Shown(Main::NextLoadPercent(12, &load)), "99.9");
}

TEST(LoadingPercent, TextIsTheSameInBothLanguages) {
  // Without a note, the blank line before it is dropped too.
  EXPECT_EQ(Main::LoadingText("", 3, std::nullopt),
            "　<size=20><color=#FFFF00>加载中...3.0 %</color></size>");
  EXPECT_EQ(Main::LoadingText("Go", 70.1f, "notes"),
            "Go　<size=20><color=#FFFF00>加载中...70.1 %</color></size>\n\nnotes");
}

}  // namespace
}  // namespace shell_testing
