// The wrappers over the store and the key table that their reads check against.
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "game/shell/key_table.h"
#include "game/shell/stored_settings.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

using StoredSettingsTest = ShellTest;

TEST_F(StoredSettingsTest, AddLocalCountsSpentCoinsOnly) {
  struct Case {
    std::string key;
    int start, add, result, consumeCoin;
  };
  for (const Case& c : {Case{"coin", 50, -100, -50, 100}, Case{"coin", 50, 100, 150, 0},
                        Case{"gem", 50, -100, -50, 0}, Case{"retire", 0, 1, 1, 0}}) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.add));
    store().DeleteAll();
    if (c.start) store().SetInt(c.key, c.start);
    EXPECT_EQ(Com::AddLocal(c.key, c.add), c.result);
    EXPECT_EQ(store().GetInt(c.key), c.result);
    EXPECT_EQ(store().GetInt("consumeCoin"), c.consumeCoin);
    EXPECT_FALSE(store().HasPending()) << "an add saves at once";
  }
}

// A payment of several keys is saved in one go, so that a kill keeps all of it or none: nothing is
// written to the file before the outermost scope ends, and then everything is.
TEST_F(StoredSettingsTest, SaveTogetherHoldsEverySaveUntilTheLastScopeEnds) {
  store().SetInt("coin", 500);
  ASSERT_TRUE(store().Save());
  {
    Com::SaveTogether outer;
    Com::AddLocal("coin", -100);
    {
      Com::SaveTogether inner;
      Com::SaveLocal("lastDailyPresent", "2026/04/08");
      Com::SaveLocalInt("getTakara", 1);
      Com::SaveStore();
    }
    EXPECT_TRUE(store().HasPending()) << "an inner scope saved before the outer one ended";
    EXPECT_EQ(store().GetInt("coin"), 400);  // reads see the writes at once
  }
  EXPECT_FALSE(store().HasPending());
  Com::AddLocal("coin", 1);
  EXPECT_FALSE(store().HasPending()) << "outside a scope an add saves at once again";
}

TEST_F(StoredSettingsTest, ReadsGiveTheCallersDefault) {
  EXPECT_EQ(Com::LoadLocal("nowUserType"), "");
  EXPECT_EQ(Com::LoadLocal("nowUserType", "girl"), "girl");
  EXPECT_EQ(Com::LoadLocalInt("quality", 3), 3);
  EXPECT_EQ(Com::LoadLocalInt("quality", 2), 2);
  Com::SaveLocal("dailyMissionStr");  // no value stores the empty text, and the key is there
  EXPECT_TRUE(store().Has("dailyMissionStr"));
  EXPECT_EQ(Com::LoadLocal("dailyMissionStr", "x"), "");
  Com::SaveLocalInt("quality", 1);
  EXPECT_EQ(Com::LoadLocalInt("quality", 3), 1);
  EXPECT_FALSE(store().HasPending());
}

TEST_F(StoredSettingsTest, KeyTableIsCompleteAndCatchesMisspeltKeys) {
  std::set<std::string_view> seen;
  for (const auto& row : Com::KeyTable()) EXPECT_TRUE(seen.insert(row.key).second) << "twice: " << row.key;
  for (auto key : {"coin", "Volume", "saveBeastMasterPos", "quest_greetCount", "purchasedItem_wing",
                   "warpBtn1-1", "panda_AppearCount", "Wing_mat_r"})
    EXPECT_TRUE(Com::IsKnownKey(key)) << key;

  std::vector<std::string> warnings;
  engine::log::SetSink([&](engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Warn) warnings.emplace_back(text);
  });
  Com::LoadLocalInt("Coin", 0);  // the key is "coin"
  Com::LoadLocalInt("Coin", 0);
  Com::LoadLocalInt("coin", 0);
  engine::log::SetSink({});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"Coin\""), std::string::npos);
}

}  // namespace
}  // namespace shell_testing
