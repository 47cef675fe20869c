// The colour panel on an accessory of three parts: part buttons, live sliders, random, and the close
// that stores every part and gives the shop back.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/home/edit_manager.h"
#include "game/home/slider_manager.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "tests/game/shell/ui_services_fixture.h"

namespace {

using engine::Color;

// Each test starts with the panel already open on a three-part wing: SetUp opens it through
// SliderManager::Add, and the tests then work it by its buttons and sliders as a player would.
class ColourPanelTest : public shell_testing::UiServicesTest {
 protected:
  void SetUp() override {
    UiServicesTest::SetUp();
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    EditManager::_Header = engine::CreateObject("Header");
    EditManager::_Edit = engine::CreateObject("Edit");
    // Both start hidden, so finding them active after the close shows that the close switched them
    // on.
    EditManager::_Header->SetActive(false);
    EditManager::_Edit->SetActive(false);
    wing = engine::CreateObject("equipBack");
    // Part 1 is given alpha 0.3 so that a write to it shows: a slider move turns its alpha to 1,
    // while selecting it must leave 0.3.
    const Color colours[] = {{1, 0, 0, 1}, {0.2f, 0.4f, 0.6f, 0.3f}, {0, 1, 0, 1}};
    for (int k = 0; k < 3; k++) {
      auto part = engine::CreateObject("part", wing)->Add<engine::render::MeshRenderer>();
      // The three objects share the name part; the material names feather0 to feather2 are what
      // keep their stored colours apart.
      part->materials.push_back({.name = "feather" + std::to_string(k), .color = colours[k]});
    }
    SliderManager::Add(wing);
    panel = engine::Find("/CanvasColorSetting(Clone)");
    ASSERT_TRUE(panel);
  }
  Color& Part(int k) {
    return wing->GetAllInChildren<engine::render::MeshRenderer>(true).at(size_t(k))->materials.front().color;
  }
  engine::Ref<engine::ui::Slider> Slider(const char* name) {
    return Com::FindChild(panel, name)->Get<engine::ui::Slider>();
  }
  void Press(engine::Ref<engine::Object> m) { m->Get<engine::ui::Button>()->Click(); }
  std::vector<engine::Ref<engine::Object>> PartButtons() {
    std::vector<engine::Ref<engine::Object>> out;
    for (auto& c : panel->children())
      if (c->name().find("BtnCommon") != std::string::npos) out.push_back(c);
    return out;
  }

  engine::Ref<engine::Object> wing, panel;
};

TEST_F(ColourPanelTest, PartButtonsShowAPartAndTheSlidersEditOnlyIt) {
  EXPECT_TRUE(Com::_this->_isColorSetting);
  auto buttons = PartButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const float xs[] = {-34, 16, 66};
  for (size_t k = 0; k < 3; k++) EXPECT_EQ(buttons[k]->local_position(), engine::Vec3(xs[k], 183, 0));

  Press(buttons[1]);  // shows part 1 without writing to it
  EXPECT_FLOAT_EQ(Slider("SliderGreen")->value(), 0.4f);
  EXPECT_EQ(Part(1), Color(0.2f, 0.4f, 0.6f, 0.3f));

  // Just red is moved; green 0.4 and blue 0.6 stay as the press loaded them.
  Slider("SliderRed")->set_value(0.9f);
  EXPECT_EQ(Part(1), Color(0.9f, 0.4f, 0.6f, 1));  // a move makes the part opaque
  EXPECT_EQ(Part(0), Color(1, 0, 0, 1));
}

TEST_F(ColourPanelTest, RandomRecoloursEveryPartAndTheSlidersFollowTheSelectedOne) {
  // A fixed seed gives the same random colours on each run, so the inequalities below cannot fail
  // by chance.
  engine::random::Seed(7);
  Press(Com::FindChild(panel, "BtnRandom"));
  EXPECT_NE(Part(0), Color(1, 0, 0, 1));
  EXPECT_NE(Part(2), Color(0, 1, 0, 1));
  EXPECT_NE(Part(0), Part(2));
  // No part button was pressed, so part 0 is the selected one.
  EXPECT_FLOAT_EQ(Slider("SliderBlue")->value(), Part(0).b);
}

TEST_F(ColourPanelTest, CloseStoresEveryPartAndGivesTheShopBack) {
  Press(Com::FindChild(panel, "BtnClose"));
  EXPECT_FALSE(Com::_this->_isColorSetting);
  EXPECT_TRUE(EditManager::_Header->active_self());
  EXPECT_TRUE(EditManager::_Edit->active_self());
  // The key is accessory name, material name and channel, joined by underscores.
  EXPECT_FLOAT_EQ(Com::Storage().GetFloat("equipBack_feather1_b"), 0.6f);  // untouched parts too
  EXPECT_FLOAT_EQ(Com::Storage().GetFloat("equipBack_feather2_g"), 1);
  EXPECT_EQ(Com::Storage().GetInt("quest_ColorCustomizeCount"), 1);
  // The panel is removed by the time a frame has run, and the Ref then reads as empty.
  Frames(1);
  EXPECT_FALSE(panel);
}

TEST_F(ColourPanelTest, OnePartHasNoPartButtons) {
  auto armband = engine::CreateObject("equipLeftArm");
  armband->Add<engine::render::MeshRenderer>()->materials.push_back(
      {.name = "band", .color = {0.5f, 0, 0, 1}});
  // The panel from SetUp has the same name, so it must be closed and gone before Find can be sure
  // to return the armband's.
  Press(Com::FindChild(panel, "BtnClose"));
  Frames(1);
  SliderManager::Add(armband);
  auto second = engine::Find("/CanvasColorSetting(Clone)");
  ASSERT_TRUE(second);
  for (auto& c : second->children()) EXPECT_EQ(c->name().find("BtnCommon"), std::string::npos);
}

}  // namespace
