// Choosing a character in the shop: what the game scene and the rest of the home screen read of it.
#include "engine/render/renderer.h"
#include "game/characters/data.h"
#include "game/home/edit_manager.h"
#include "game/home/shop_charactor.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

class CharacterSwitchTest : public shell_testing::ShellTest {
 protected:
  static void SetUpTestSuite() {
    // The real baked models: the penguin, Roraru and Vaz.
    engine::render::RegisterRenderTypes();
  }
  void SetUp() override {
    ShellTest::SetUp();
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    Main::_EditRoot = engine::CreateObject("EditRoot");
    EditManager::_charaArray.clear();
    EditManager::_BtnEditCloth = engine::CreateObject("BtnEditCloth");
    EditManager::_BtnEditHair = engine::CreateObject("BtnEditHair");
    Data::UpdateData();
  }
};

// The switch sets the home screen's index too: a language refresh then dresses the right student.
TEST_F(CharacterSwitchTest, TheSwitchTellsTheGameAndTheHomeScreenWhoWasChosen) {
  struct Case {
    int row;
    bool wardrobe;
  };
  for (Case c : {Case{1, false}, Case{4, true}, Case{0, true}}) {
    SCOPED_TRACE(c.row);
    const auto& row = *Data::_editCharaDataArray.at(size_t(c.row));
    EditCharactor::Choose(c.row);
    Frames(1);
    EXPECT_EQ(EditManager::_nowCharaIndex, c.row);
    EXPECT_EQ(store().GetInt("nowCharaIndex", -1), c.row);
    EXPECT_EQ(store().GetString("startModel"), row._prefabPath);
    EXPECT_EQ(store().GetString("nowUserType"), row._type);
    EXPECT_FLOAT_EQ(store().GetFloat("gameCameraNear"), row._cameraNear);
    EXPECT_EQ(EditManager::_nowClothDataArray.has_value(), c.wardrobe);
    EXPECT_EQ(EditManager::_BtnEditCloth->active_self(), c.wardrobe);
    EXPECT_EQ(EditManager::_BtnEditHair->active_self(), c.wardrobe);
    ASSERT_TRUE(Com::_chara);
    EXPECT_EQ(Com::_chara, EditManager::_charaArray.at(size_t(c.row)));
    EXPECT_TRUE(Com::_chara->active_self());
  }
}

}  // namespace
