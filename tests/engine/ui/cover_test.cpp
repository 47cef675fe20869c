// A panel that covers the view: a notice canvas sorted above it draws beneath it while it is shown,
// and above it again once it is hidden; canvases that do not give way keep their sort order.
#include <string>
#include <vector>

#include "engine/ui/aside.h"
#include "engine/ui/cover.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class Covers : public UiTest {
 protected:
  // Each box has its own width in canvas units, so a quad tells which box it is.
  static Ref<Object> Panel(Ref<Object> parent, const std::string& name, float width) {
    Ref<Object> o = Box(parent, name, {0, 0}, {width, 100});
    o->Add<Image>()->color = kPanelCream;
    return o;
  }
  // The boxes in the order they are drawn, by width.
  static std::vector<float> DrawOrder() {
    std::vector<float> widths;
    for (const auto& q : BuildDrawList().quads) widths.push_back(q.rect.w / kScale);
    return widths;
  }
};

TEST_F(Covers, ANoticeGivesWayToAShownPanelAndItsDialog) {
  constexpr float kHud = 10, kPanel = 20, kNotice = 30, kBanner = 40, kDialog = 50;
  Ref<Object> hud = MakeCanvas("UI", 1);
  Panel(hud, "Header", kHud);
  // The panel is a child of the HUD's canvas, as the game's panels are; a canvas of its own inside
  // it does not change where it draws.
  Ref<Object> panel = Panel(hud, "Warp", kPanel);
  panel->Add<Canvas>()->sort_order = 30;
  panel->Add<Cover>();
  panel->SetActive(false);
  Ref<Object> notice = MakeCanvas("Text", 90);
  notice->Get<Canvas>()->beneath_covers = true;
  Panel(notice, "TextName", kNotice);
  Panel(MakeCanvas("Banner", 60), "Base", kBanner);

  EXPECT_FALSE(ViewCovered());
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kBanner, kNotice}));

  panel->SetActive(true);
  EXPECT_TRUE(ViewCovered());
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kNotice, kHud, kPanel, kBanner}))
      << "beneath the canvas that draws the panel; the banner keeps its place";

  Ref<Object> dialog = MakeCanvas("Dialog", 100);
  dialog->Add<Cover>();
  Panel(dialog, "Base", kDialog);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kNotice, kHud, kPanel, kBanner, kDialog}));
  panel->SetActive(false);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kBanner, kNotice, kDialog})) << "a dialog alone";
  EXPECT_TRUE(ViewCovered());

  DestroyNow(dialog);
  EXPECT_FALSE(ViewCovered());
  panel->Get<Cover>()->set_enabled(false);
  panel->SetActive(true);
  EXPECT_FALSE(ViewCovered()) << "a disabled cover covers nothing";
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kPanel, kBanner, kNotice}));
}

TEST_F(Covers, ASidePanelTakesItsPartAndAPanelsOwnNoticeDrawsOverIt) {
  constexpr float kHud = 10, kSide = 20, kNotice = 30, kScreen = 40, kDialog = 50;
  Ref<Object> hud = MakeCanvas("UI", 1);
  Panel(hud, "Header", kHud);
  Ref<Object> side = Box(hud, "Bar", {200, 0}, {kSide, 100});
  side->Add<Image>()->color = kPanelCream;
  side->Add<Aside>();
  Ref<Object> notice = MakeCanvas("Text", 90);
  notice->Get<Canvas>()->beneath_covers = true;
  Panel(notice, "TextName", kNotice);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kNotice, kHud, kSide})) << "one already rising passes behind";
  EXPECT_FALSE(ViewCovered()) << "a side panel holds nothing back";
  ASSERT_EQ(ShownAsides().size(), 1u);
  EXPECT_FLOAT_EQ(ShownAsides()[0].x, kWindow.x / 2 + (200 - kSide / 2) * kScale);
  EXPECT_FLOAT_EQ(ShownAsides()[0].w, kSide * kScale);
  side->SetActive(false);
  EXPECT_TRUE(ShownAsides().empty());

  // The game-over screen's own notice draws just above it, and beneath the dialog opened over both.
  Ref<Object> screen_canvas = MakeCanvas("GameOverParent", 50);
  Ref<Object> screen = Panel(screen_canvas, "GameOver", kScreen);
  screen->Add<Cover>();
  notice->Get<Canvas>()->belongs_to = screen;
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kScreen, kNotice}));
  EXPECT_TRUE(ViewCovered());
  EXPECT_FALSE(ViewCoveredBesides(*screen));
  Ref<Object> dialog = MakeCanvas("Dialog", 100);
  dialog->Add<Cover>();
  Panel(dialog, "Base", kDialog);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kScreen, kNotice, kDialog}));
  EXPECT_TRUE(ViewCoveredBesides(*screen));
  screen->SetActive(false);
  EXPECT_EQ(DrawOrder(), (std::vector<float>{kHud, kNotice, kDialog}))
      << "its panel gone, it gives way again";
}

}  // namespace
}  // namespace engine::ui::testing
