// Panels are content: a dialog written as JSON is built with the UI's component types and works.
#include "engine/core/props.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

// Checks that UI components work both when built from JSON and when driven by a finger. The
// fixture registers the component types first, because the object tree is built from the type
// names written in the JSON. One test reads the parsed fields back and then clicks the button
// where the nested positions put it. The other makes its objects in code, feeds pointer events
// frame by frame and reads each component's state after the frame that carried the event.
constexpr const char* kDialog = R"json({
  "name": "Dialog", "components": [ { "type": "Canvas", "sort_order": 5 } ],
  "children": [
    { "name": "Base", "position": [0, 10, 0],
      "components": [ { "type": "RectTransform", "size": [460, 260] },
                      { "type": "Image", "color": "#FFF8E7", "radius": 18, "shadow": 10 } ],
      "children": [
        { "name": "Text", "components": [ { "type": "RectTransform", "size": [400, 150] },
                                          { "type": "PlainText", "text": "<size=25>はい</size>", "align": "top-left" } ] },
        { "name": "BtnOK", "position": [0, -85, 0],
          "components": [ { "type": "RectTransform", "size": [160, 50] }, { "type": "Image", "color": [1, 0.5, 0.3, 1] },
                          { "type": "Button", "colors": { "pressed": "#C0C0C0" } } ],
          "children": [ { "name": "Text", "components": [ { "type": "RectTransform", "anchor_min": [0, 0],
                          "anchor_max": [1, 1], "size": [0, 0] }, { "type": "Label", "text": "OK", "outline": 0.2 } ] } ] }
      ] }
  ] })json";

class Content : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterUiComponents();
  }
};

TEST_F(Content, DialogFromJson) {
  Ref<Object> d = BuildObject(Props::Parse(kDialog, "Prefab/Dialog.json"), {});
  ASSERT_TRUE(d);
  Ref<PlainText> text = d->GetInChildren<PlainText>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "<size=25>はい</size>");
  // The one "top-left" string in the JSON sets both the horizontal and the vertical alignment.
  EXPECT_EQ(text->align, HAlign::Left);
  EXPECT_EQ(text->valign, VAlign::Top);
  // The path starts below the root, so it does not name Dialog itself.
  Ref<Object> ok = d->Find("Base/BtnOK");
  ASSERT_TRUE(ok && ok->Get<Button>());
  // #C0C0C0 holds 0xC0 = 192 in each channel, about 0.753 on the 0 to 1 scale.
  EXPECT_NEAR(ok->Get<Button>()->colors.pressed.r, 192 / 255.0f, 1e-3f);
  EXPECT_NEAR(ok->Find("Text")->Get<Label>()->outline_width, 0.2f, 1e-6f);
  int clicks = 0;
  ok->Get<Button>()->AddListener([&] { ++clicks; });
  // Base is at y 10 and BtnOK at -85 within it, so the button's centre is at 10 - 85 = -75 on the
  // canvas.
  Click({0, -75});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Content, StickAndDragAreaReportWhatTheFingerDoes) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  // Made before the stick, so the stick, as the later sibling, lies on top and takes the press.
  // The zero size becomes the whole canvas with the stretched anchors set below.
  Ref<Object> area = Box(canvas, "DragArea", {0, 0}, {0, 0});
  area->Get<RectTransform>()->anchor_min = {0, 0};
  area->Get<RectTransform>()->anchor_max = {1, 1};
  Ref<DragArea> drag = area->Add<DragArea>();
  Ref<Joystick> stick = Box(canvas, "Stick", {-300, -130}, {160, 160})->Add<Joystick>();
  stick->radius = 60;

  // The stick: a press at its centre, then right and up past its rim.
  const Vec2 centre{-300, -130};
  Frame([&] { input::FeedPointer(Pixel(centre), true); });
  EXPECT_EQ(stick->value(), Vec2(0));
  Frame([&] { input::FeedPointerMove(Pixel(centre + Vec2(30, 0))); });
  // 30 units out of a radius of 60 is half way.
  EXPECT_NEAR(stick->value().x, 0.5f, 1e-3f);
  Frame([&] { input::FeedPointerMove(Pixel(centre + Vec2(0, 200))); });
  // 200 / 60 would be 3.33, so the value is cut to 1. The finger is now at y 70, above the stick's
  // box, which ends at -50, and over the drag area.
  EXPECT_NEAR(stick->value().y, 1, 1e-3f) << "held at the rim";
  EXPECT_FALSE(drag->dragging()) << "the stick keeps its finger";
  Frame([&] { input::FeedPointer(Pixel(centre + Vec2(0, 200)), false); });
  EXPECT_EQ(stick->value(), Vec2(0));

  // The drag area under everything else: canvas units this frame, zero once the finger rests.
  Frame([&] { input::FeedPointer(Pixel({100, 0}), true); });
  EXPECT_TRUE(drag->dragging());
  Frame([&] { input::FeedPointerMove(Pixel({120, 10})); });
  // In canvas units: at 1.6 pixels a unit the pointer itself moved 32 pixels.
  EXPECT_NEAR(drag->delta().x, 20, 1e-3f);
  EXPECT_NEAR(drag->delta().y, 10, 1e-3f);
  Frame();
  EXPECT_EQ(drag->delta(), Vec2(0));
  Frame([&] { input::FeedPointer(Pixel({120, 10}), false); });
  EXPECT_FALSE(drag->dragging());
}

}  // namespace
}  // namespace engine::ui::testing
