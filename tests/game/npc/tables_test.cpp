// The name, speech-line and animal tables: sizes, both languages, no empty or repeated rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/npc/animal_kinds.h"
#include "game/npc/animal_manager.h"
#include "game/npc/human_names.h"
#include "game/npc/serifu_lines.h"

namespace {

using SerifuLines::Table;

// Lines are counted and compared per table, so the same words may stand in two tables but not
// twice in one.
TEST(NpcTables, SpeechLinesFillEveryTableInBothLanguagesWithoutRepeats) {
  const std::map<Table, size_t> expected = {{Table::General, 221},
                                            {Table::GeneralLate, 1},
                                            {Table::Boy, 32},
                                            {Table::Girl, 15},
                                            {Table::Animal, 32}};
  std::map<Table, size_t> counts;
  std::map<Table, std::set<std::string>> jp, en;
  for (const auto& line : SerifuLines::All()) {
    counts[line.table]++;
    EXPECT_FALSE(line.jp.empty());
    EXPECT_FALSE(line.en.empty()) << line.jp;
    EXPECT_TRUE(jp[line.table].insert(std::string(line.jp)).second) << "repeated: " << line.jp;
    EXPECT_TRUE(en[line.table].insert(std::string(line.en)).second) << "repeated: " << line.en;
    EXPECT_NE(line.jp, line.en) << "untranslated: " << line.jp;
  }
  // The whole maps are compared, so a table left without lines and a table not listed above both
  // fail, as does a wrong size.
  EXPECT_EQ(counts, expected);
}

TEST(NpcTables, NameTablesHoldOrdinaryNamesInKanaAndLatin) {
  struct Case {
    const std::vector<HumanNames::NameRow>& rows;
    size_t size;
  };
  for (const Case& c :
       {Case{HumanNames::Male(), 48}, Case{HumanNames::Female(), 27}, Case{HumanNames::Family(), 104}}) {
    EXPECT_EQ(c.rows.size(), c.size);
    // New sets for each table: a name may stand in two of the tables but must not repeat within
    // its own.
    std::set<std::string> jp, en;
    for (const auto& row : c.rows) {
      EXPECT_FALSE(row.jp.empty());
      ASSERT_FALSE(row.en.empty());
      EXPECT_TRUE(jp.insert(row.jp).second) << row.jp;
      EXPECT_TRUE(en.insert(row.en).second) << row.en;
      // isalpha is undefined for negative values, hence the cast. A space, hyphen or apostrophe in
      // a name fails here too.
      for (char ch : row.en) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << row.en;
    }
  }
}

TEST(NpcTables, EveryRandomKindHasItsRowAndKeys) {
  EXPECT_EQ(AnimalKinds::Count(), 29);
  EXPECT_EQ(AnimalManager::_animalPrefabNameList.size(), 29u);
  EXPECT_EQ(AnimalManager::_beastMasterPrefabList.size(), 30u);
  for (const auto& kind : AnimalManager::_animalPrefabNameList) {
    const AnimalKinds::Kind* k = AnimalKinds::Find(kind);
    ASSERT_NE(k, nullptr) << kind;
    EXPECT_GT(k->walkPace, 0) << kind;
    EXPECT_GT(k->runPace, k->walkPace) << kind;
    // The way from kind to model key and back must return the same kind, so two kinds in the list
    // cannot share a key. Where the key is shorter, as deer is for deer_male, the lookup has to
    // restore the full name.
    EXPECT_EQ(AnimalKinds::KindOfModelKey(AnimalKinds::ModelKey(kind)), kind);
  }
  EXPECT_EQ(AnimalKinds::ModelKey("deer_male"), "deer");
  EXPECT_EQ(AnimalKinds::QuestKey("deer_male"), "deer");
  EXPECT_EQ(AnimalKinds::ModelKey("wild_boar"), "wildboar");
  EXPECT_EQ(AnimalKinds::QuestKey("wild_boar"), "wildboar");
  EXPECT_EQ(AnimalKinds::Find("indian_elephant")->atk, 100);
}

}  // namespace

TEST(NpcTables, FloorRoomNamesCopyTheRoomsListOrDrawRandomKinds) {
  // Floors and rooms count from 1, which puts floor 0 outside the table. Floor 1 has a room with
  // two fixed names and a room that asks for random3; floor 2 names nothing for its room.
  const AnimalManager::FloorRoomNames table = {{{"bear", "pig"}, {"random3"}}, {{}}};
  EXPECT_EQ(AnimalManager::GetFloorRoomNames(table, 1, 1), (std::vector<std::string>{"bear", "pig"}));
  auto drawn = AnimalManager::GetFloorRoomNames(table, 1, 2);
  // The 3 at the end of random3 is the number of kinds drawn.
  ASSERT_EQ(drawn.size(), 3u);
  // Which kinds come is left open; each only has to be in the list, and a kind drawn twice passes.
  for (const auto& kind : drawn)
    EXPECT_NE(std::find(AnimalManager::_animalPrefabNameList.begin(),
                        AnimalManager::_animalPrefabNameList.end(), kind),
              AnimalManager::_animalPrefabNameList.end())
        << kind;
  EXPECT_TRUE(AnimalManager::GetFloorRoomNames(table, 2, 1).empty());
  // Outside the table there is nothing, not a crash.
  EXPECT_TRUE(AnimalManager::GetFloorRoomNames(table, 3, 1).empty());
  EXPECT_TRUE(AnimalManager::GetFloorRoomNames(table, 1, 3).empty());
  EXPECT_TRUE(AnimalManager::GetFloorRoomNames(table, 0, 1).empty());
}
