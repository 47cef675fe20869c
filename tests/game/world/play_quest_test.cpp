// Which "play as" quest a game start records, for every kind of avatar the shop sells.
#include <gtest/gtest.h>

#include "game/world/play_quest.h"

namespace {

TEST(PlayQuest, LabelPerAvatar) {
  struct Case {
    const char* startModel;
    bool isHuman;
    const char* prefabFileName;
    const char* label;
  } cases[] = {
      {"Students/Zadaza/Models/m01_blazer_000_l", true, "m01_blazer_000_l", "play_schoolBoy"},
      {"Students/Zadaza/Models/m01_schoolwear_400_l", true, "m01_schoolwear_400_l", "play_schoolBoy"},
      {"Students/Roraru/Models/f01_blazer_000_l", true, "f01_blazer_000_l", "play_schoolGirl2"},
      {"Students/Zezive/Models/f05_blazer_000_l", true, "f05_blazer_000_l", "play_schoolGirl3"},
      {"Students/Vaz/Models/f02_blazer_000_l", true, "f02_blazer_000_l", ""},
      {"PrefabHuman/man-frogman_rig", true, "man-frogman_rig", "play_frogman"},
      {"PrefabHuman/man-soldier_Rig", true, "man-soldier_Rig", "play_soldier"},
      {"PrefabHuman/man-astronaut_Rig", true, "man-astronaut_Rig", "play_astronaut"},
      {"Animal/Prefabs/penguin", false, "penguin", "play_penguin"},
      {"Animal/Prefabs/wild_boar", false, "wild_boar", "play_wild_boar"},
      {"Animal/Prefabs/Deer_male", false, "Deer_male", "play_deer"},
      {"Animal/Prefabs/panda", false, "panda", "play_panda"},
      // A human model that no rule names is not taken for an animal.
      {"Students/Other/Models/x01_l", true, "x01_l", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameManager::PlayQuestLabel(c.startModel, c.isHuman, c.prefabFileName), c.label)
        << c.startModel;
}

}  // namespace
