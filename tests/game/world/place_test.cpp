// Where the player stands, as a table of campus positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/game_manager.h"
#include "game/world/place.h"

namespace {

using GameManager::DetectPlace;
using GameManager::PlaceLabels;

// Feeds fixed positions to DetectPlace and checks the name in both languages, the key and the
// flags of the place it returns. The result then goes with the same position into PlaceLabels,
// whose list is searched for labels that must be there and labels that must not. The last tests
// cover the step from height to floor and the tag built from the current floor and room. Those use
// static members of GameManager, which the test sets itself, while the table tests pass everything
// as arguments.
bool Has(const std::vector<std::string>& labels, const std::string& l) {
  return std::find(labels.begin(), labels.end(), l) != labels.end();
}

// Several rows share x and z and differ only in height, which pins the vertical order of the
// rooms. At (-4, 75) the height 0.5 is the warehouse, 2 the teachers' room, 5 the head teacher's
// room and 7 the roof.
TEST(Place, NamesAndKeys) {
  struct Case {
    const char* what;
    engine::Vec3 pos;
    const char* jp;
    // The name expected when the second argument is true. Several rows expect Chinese text here,
    // not English.
    const char* en;
    // Compared as a whole, so the "|n" at the end of the middle stairs' key counts. The music room
    // has a name of its own but shares the key of room 3-5.
    const char* key;
  } cases[] = {
      {"teachers' room", {-4, 2, 75}, "職員室", "TeachersRoom", "teacherRoomIn"},
      {"head teacher's room", {-4, 5, 75}, "校長室", "校长室", "koucyouRoomIn"},
      {"roof above the head teacher's room", {-4, 7, 75}, "高校屋上", "高中屋顶", "highSchoolRoofTopIn"},
      {"roof over the east wing", {2, 7.7f, 30}, "高校屋上", "高中屋顶", "highSchoolRoofTopIn"},
      {"warehouse", {-4, 0.5f, 75}, "倉庫", "仓库", "soukoRoomIn"},
      {"classroom 2-3", {0, 3, 30}, "教室2-3", "2-3", "classRoom2_3In"},
      {"on the edge z 53 is room 4", {0, 0, 53}, "教室1-4", "1-4", "classRoom1_4In"},
      {"music room over 3-5", {0, 6, 58}, "音楽室", "Music room", "classRoom3_5In"},
      {"middle stairs on floor 2", {0, 3, 24}, "F2階段(中)", "F2Stairs(Middle)", "F2_stair_Middle|n"},
      {"corridor of floor 1", {-6, 0, 40}, "F1 廊下", "F1 Corridor", "F1RoukaIn"},
      {"entrance", {-10, 0, 25}, "校舎入口", "High school entrance", "highSchoolEntranceIn"},
      {"entrance, where it meets the corridor",
       {-6, -1.25f, 27},
       "校舎入口",
       "High school entrance",
       "highSchoolEntranceIn"},
      {"roof of the entrance wing", {-14.15f, 4.02f, 27}, "高校屋上", "高中屋顶", "highSchoolRoofTopIn"},
      {"corridor of floor 2 over the entrance", {-6, 1.75f, 27}, "F2 廊下", "F2 Corridor", "F2RoukaIn"},
      {"corridor of floor 3 over the entrance", {-6, 4.75f, 27}, "F3 廊下", "F3 Corridor", "F3RoukaIn"},
      {"ground, inside the university", {-100, 0, 170}, "グラウンド", "操场", "GroundRoomIn"},
      {"pool stands over the yard", {0, 0, 110}, "プール", "游泳池", "poolIn"},
      {"convenience store", {-110, 0, 20}, "コンビニ", "便利店", "conbiniIn"},
      {"home, at the door", {-190, 1, 30}, "自宅前", "MyHome", "myHomeIn"},
      {"own room upstairs", {-190, 1.5f, 30}, "自室", "我的房间", "myRoomIn"},
  };
  for (const auto& c : cases) {
    auto jp = DetectPlace(c.pos, false);
    auto en = DetectPlace(c.pos, true);
    EXPECT_EQ(jp.name, c.jp) << c.what;
    EXPECT_EQ(en.name, c.en) << c.what;
    // The key is checked on the Japanese result only.
    EXPECT_EQ(jp.key, c.key) << c.what;
    EXPECT_TRUE(jp.named) << c.what;
  }
}

TEST(Place, OutsideKeepsTheLastName) {
  auto yard = DetectPlace({-26, -1.3f, 30}, false);
  EXPECT_TRUE(yard.outside);
  // An unnamed place has an empty key too, and this flag tells it from a place with a name to
  // show.
  EXPECT_FALSE(yard.named);
  EXPECT_EQ(yard.key, "");
  auto labels = PlaceLabels(yard, {-26, -1.3f, 30});
  EXPECT_TRUE(Has(labels, "gotoKousyagai"));
  EXPECT_FALSE(Has(labels, "gotoHighSchool"));
}

TEST(Place, LabelsOfAChange) {
  struct Case {
    const char* what;
    engine::Vec3 pos;
    // Neither list is complete: a label that stands in neither of them goes unchecked.
    std::vector<std::string> has, hasNot;
  } cases[] = {
      {"classroom", {0, 3, 30}, {"gotoHighSchool", "goto2_3", "gotoClassRoom"}, {"gotoKousyagai"}},
      {"music room clears room 3-5", {0, 6, 58}, {"gotoHighSchool", "goto3_5"}, {"gotoClassRoom"}},
      {"roof above the head teacher", {-4, 7, 75}, {"gotoRoofTopHighSchool"}, {"gotoKoucyouRoom"}},
      {"head teacher's room", {-4, 5, 75}, {"gotoKoucyouRoom"}, {"gotoRoofTopHighSchool"}},
      {"roof of the entrance wing", {-14.15f, 4.02f, 27}, {"gotoRoofTopHighSchool", "gotoHighSchool"}, {}},
      {"stairs count the floor", {0, 3, 24}, {"2F"}, {}},
      {"ground is inside the university",
       {-100, 0, 170},
       {"gotoGround", "gotoColleage", "gotoHighSchool"},
       {"gotoKousyagai"}},
      {"convenience store", {-110, 0, 20}, {"FindConbini", "gotoKousyagai"}, {"gotoHighSchool"}},
  };
  for (const auto& c : cases) {
    // The position is passed beside the detected place, and both must describe the same point.
    auto labels = PlaceLabels(DetectPlace(c.pos, false), c.pos);
    for (const auto& l : c.has) EXPECT_TRUE(Has(labels, l)) << c.what << ": " << l;
    for (const auto& l : c.hasNot) EXPECT_FALSE(Has(labels, l)) << c.what << ": " << l;
  }
}

TEST(Place, SecretRoomAndFloors) {
  auto secret = DetectPlace({-75, 3, 116}, false);
  EXPECT_TRUE(secret.secretRoom);
  EXPECT_EQ(secret.key, "hatenaRoomIn");
  // The lower bound belongs to the upper floor: 1.49 is still floor 1 and 1.5 is floor 2. From
  // there a floor begins every 3 units, at 4.5 and 7.5.
  for (auto [y, floor] : {std::pair{1.49f, 1}, {1.5f, 2}, {4.5f, 3}, {7.5f, 4}})
    EXPECT_EQ(GameManager::FloorOf(y), floor);
}

TEST(Place, FloorOfThePlayerAndTheRoomTag) {
  GameManager::_player_transform = {};
  // Differs from the 1 returned without a player, so the check below can tell that the stored
  // floor was not overwritten.
  GameManager::_nowFloor = 3;
  EXPECT_EQ(GameManager::GetFloor(), 1);  // no player: floor 1, the last floor kept
  EXPECT_EQ(GameManager::_nowFloor, 3);
  auto player = engine::CreateObject("Player");
  // Height 5 lies between 4.5 and 7.5, which is floor 3.
  player->set_position({0, 5, 0});
  GameManager::_player_transform = player;
  EXPECT_EQ(GameManager::GetFloor(), 3);
  // The index counts from zero, so 2 becomes R3 in the tag.
  GameManager::_nowRoomIndex = 2;
  auto desk = engine::CreateObject("Desk");
  GameManager::SetFloorRoomTag(desk);
  EXPECT_EQ(desk->name(), "Desk_F3R3");
  GameManager::SetFloorRoomTag({});  // nothing to tag
  // Clears the static before the object behind it is destroyed, so that it does not outlast the
  // player.
  GameManager::_player_transform = {};
  engine::DestroyNow(player);
  engine::DestroyNow(desk);
}

}  // namespace
