// Equipment hangs on the right bone of each kind of model with the game's offset, is refused where it
// does not fit, and one slot holds one item.
#include "game/characters/avatar.h"
#include "game/shell/templates.h"
#include "game/characters/equipment.h"
#include "game/player/player.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

using namespace chara_testing;

// The player statics are cleared on both sides of a test, so one that dresses the player leaves no
// stale reference for the next, and the others work on Com::_chara.
class EquipmentTest : public CharaTest {
 protected:
  void SetUp() override {
    CharaTest::SetUp();
    Player::_this = nullptr;
    Player::_fbx = nullptr;
  }
  void TearDown() override {
    Player::_this = nullptr;
    Player::_fbx = nullptr;
    CharaTest::TearDown();
  }
};

TEST_F(EquipmentTest, ItemsHangOnTheBoneOfTheirWearer) {
  struct Case {
    const char* model;
    const char* item;
    const char* bone;  // null: refused
    engine::Vec3 position;
    engine::Vec3 euler;
    float scale;
  };
  // clang-format off
  const Case cases[] = {
      {"Students/Vaz/Models/f02_blazer_000_l", "Prefab/AngelWing_White", "Spine2", {-0.062f, 0.203f, -0.039f}, {6.211f, 42.52f, -2.199f}, 0.4f},
      // At home the deer is "Deer_male": its wings still find the deer's back.
      {"Animal/Prefabs/Deer_male", "Prefab/AngelWing_White", "Deer_Spine_03SHJnt", {-0.4f, -0.086f, -0.24f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
      {"Animal/Prefabs/panda", "Prefab/AngelWing_Blue", "Spine2", {-0.3f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.5f},
      {"Students/Vaz/Models/f02_blazer_000_l", "Prefab/Wansyou", "LeftArm", {-0.1f, -0.017f, -0.017f}, {-127.46f, -3.799988f, -90}, 1.64f},
      {"Animal/Prefabs/panda", "Prefab/Wansyou", nullptr, {}, {}, 0},
      {"Animal/Prefabs/Deer_male", "Prefab/Wansyou", nullptr, {}, {}, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Also clears the slots kept in the store. Without it the armband worn by the student would
    // still be stored when the panda is refused one, and the check that nothing was kept would
    // fail.
    Com::EquipRemove();
    Com::_chara = Com::AddChild(c.model);
    ASSERT_TRUE(Com::_chara) << c.model;
    auto item = Com::Equip(c.item, Com::_chara, true);
    // The catalogue decides the slot from the item's path: both wings go to equipBack, the armband
    // to equipLeftArm.
    const std::string slot = Data::_equipKeyMap.at(c.item);
    if (!c.bone) {
      EXPECT_FALSE(item) << c.model;
      EXPECT_FALSE(store().Has(slot)) << "a refused armband is not kept as worn";
      // A refused item has no parent, offset or scale to compare, so the case ends here.
      continue;
    }
    ASSERT_TRUE(item) << c.model;
    ASSERT_TRUE(item->parent()) << c.model << " " << c.item;
    EXPECT_EQ(item->parent()->name(), c.bone);
    // The hung item is renamed to its slot, whatever its template was called.
    EXPECT_EQ(item->name(), slot);
    EXPECT_NEAR(glm::distance(item->local_position(), c.position), 0, 1e-5f) << c.model;
    EXPECT_NEAR(item->local_scale().x, c.scale, 1e-5f);
    auto expected = engine::CreateObject("expected");
    expected->set_local_euler(c.euler);
    // Compared as rotations, since different Euler angles can describe the same one. A quaternion
    // and its negative are also the same rotation, so the dot product may be 1 or -1, and its
    // absolute value is taken.
    EXPECT_NEAR(std::abs(glm::dot(item->local_rotation(), expected->local_rotation())), 1, 1e-5f) << c.model;
    EXPECT_EQ(Com::LoadLocal(slot), c.item);
  }
}

TEST_F(EquipmentTest, TheFlagsOfTheWearerChooseBeforeTheName) {
  struct Case {
    // Pointer to the flag to set; null means that none is set and the name has to decide.
    bool Chara::*flag;
    const char* name;
    const char* bone;
  };
  const Case cases[] = {
      {&Chara::_isDeer, "",
       "Deer_MAINSHJnt/Deer_ROOTSHJnt/Deer_Spine_01SHJnt/Deer_Spine_02SHJnt/Deer_Spine_03SHJnt"},
      {&Chara::_isFrogMan, "", "Hips/Spine/Spine1/Spine2/"},
      {nullptr, "chicken",
       "Chicken_MAINSHJnt/Chicken_ROOTSHJnt/Chicken_Chest_01_01SHJnt/Chicken_Chest_01_02SHJnt/"
       "Chicken_Chest_01_03SHJnt"},
      {nullptr, "Swan_Goose(Clone)", "Bone001/Bone002/Bone003/Bone004"},
      {&Chara::_isAhiru, "", "PelvisRoot/Hips/Spine/Spine1/Spine2/"},  // a goose is known by name only
      {nullptr, "giraffe", "PelvisRoot/Hips/Spine/Spine1/Spine2/"},
      {nullptr, "man-police_Rig", "Main/DeformationSystem/Root_M/Spine1_M"},
  };
  for (const auto& c : cases) {
    // A new wearer for each case, so a flag from the case before cannot decide this one. Giraffe
    // matches no special kind and gets the student's path, as does the goose flag without a name.
    Chara wearer;
    if (c.flag) wearer.*c.flag = true;
    EXPECT_EQ(Com::BackPlacement(&wearer, c.name).bonePath, c.bone) << c.name;
  }
  // With no wearer the name alone decides, and the "(Clone)" at its end does not get in the way of
  // the match.
  EXPECT_EQ(Com::ArmbandPlacement(nullptr, "man-astronaut_Rig(Clone)").scale,
            engine::Vec3(2.224182f, 2.224182f, 2.370421f));
  EXPECT_EQ(Com::ArmbandPlacement(nullptr, "man-frogman_rig").scale, engine::Vec3(1.83f, 1.83f, 1.950322f));
}

TEST_F(EquipmentTest, OneSlotHoldsOneItem) {
  Com::_chara = Com::AddChild("Students/Vaz/Models/f02_blazer_000_l");
  auto white = Com::Equip("Prefab/AngelWing_White", Com::_chara, true);
  auto blue = Com::Equip("Prefab/AngelWing_Blue", Com::_chara, true);
  // Gives the replaced item a frame to be destroyed; the reference to it then reads as empty.
  Frames(1);
  EXPECT_FALSE(white);
  EXPECT_TRUE(blue);
  EXPECT_EQ(Com::_this->_nowEquipPartMap.at("equipBack"), blue);
  EXPECT_EQ(Com::LoadLocal("equipBack"), "Prefab/AngelWing_Blue");
  // An empty path names no item, so nothing is hung and an empty reference comes back.
  EXPECT_FALSE(Com::Equip("", Com::_chara, true));
}

TEST_F(EquipmentTest, TheGameSceneDressesThePlayerAndCountsTheVisit) {
  // The slots are written straight to the store, as an earlier run would have left them, and
  // EquipAll has to build both items from these paths.
  Com::SaveLocal("equipBack", "Prefab/AngelWing_White");
  Com::SaveLocal("equipLeftArm", "Prefab/Wansyou");
  // In the game scene EquipAll dresses Player::_fbx; Com::_chara is null in this test and cannot
  // stand in for it.
  Main::_isGame = true;
  Player::_fbx = Com::AddChild("Students/Vaz/Models/f02_blazer_000_l");
  Player::_this = engine::CreateObject("Player")->Add<Player>();
  Player::_this->_isHuman = true;
  Player::_this->_prefabFileName = "f02_blazer_000_l";
  Com::EquipAll();
  EXPECT_EQ(Com::_this->_nowEquipPartMap.at("equipBack")->parent()->name(), "Spine2");
  EXPECT_EQ(Com::_this->_nowEquipPartMap.at("equipLeftArm")->parent()->name(), "LeftArm");
  // Neither count was stored before, so the default of 0 makes 1 mean exactly one visit counted
  // for each item.
  EXPECT_EQ(Com::LoadLocalInt("quest_GotoSchoolWhiteAngelWingCount", 0), 1);
  EXPECT_EQ(Com::LoadLocalInt("quest_GoToSchoolWansyouCount", 0), 1);

  // Removing empties the stored slots as well as the map, so EquipAll finds nothing to put on the
  // new body.
  Com::EquipRemove();
  Player::_fbx = Com::AddChild("Students/Vaz/Models/f02_blazer_000_l");
  Com::EquipAll();
  EXPECT_TRUE(Com::_this->_nowEquipPartMap.empty());
}

}  // namespace
