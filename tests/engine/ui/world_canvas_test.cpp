// A bubble over a character: a canvas under a 3D object, placed at the object's pixel, hidden behind
// the camera, hidden and destroyed with the object.
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class WorldCanvas : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ref<Object> cam = CreateObject("Main Camera");
    camera = cam->Add<Camera>();
    model = CreateObject("Chara");
    model->set_position({1, 0, 6});
    Ref<Object> bubble = CreateObject("Fukidasi", model);
    bubble->set_local_position({0, 1.8f, 0});
    bubble->Add<Canvas>()->follow_world = true;
    Ref<Object> pos = Box(bubble, "Pos", {0, 20}, {120, 40});
    pos->Add<Image>()->color = kPanelCream;
    panel = pos;
  }
  Ref<Camera> camera;
  Ref<Object> model, panel;
};

TEST_F(WorldCanvas, FollowsHidesAndDiesWithItsModel) {
  ASSERT_EQ(Camera::Main(), camera);
  BuildDrawList();
  const Vec3 at = camera->WorldToScreen(model->position() + Vec3(0, 1.8f, 0));
  ASSERT_GT(at.z, 0);
  const auto& r = panel->Get<RectTransform>()->pixel_rect();
  // Whole pixels, 20 units above the projected point.
  EXPECT_NEAR(r.x + r.w / 2, std::round(at.x), 0.01f);
  EXPECT_NEAR(r.y + r.h / 2, std::round(at.y) - 20 * kScale, 0.01f);
  EXPECT_EQ(BuildDrawList().quads.size(), 1u);

  model->set_position({1, 0, -6});  // behind the camera
  EXPECT_TRUE(BuildDrawList().quads.empty());
  model->set_position({1, 0, 6});
  model->SetActive(false);
  EXPECT_TRUE(BuildDrawList().quads.empty());
  model->SetActive(true);
  EXPECT_EQ(BuildDrawList().quads.size(), 1u);
  DestroyNow(model);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(BuildDrawList().quads.empty());
}

TEST_F(WorldCanvas, DrawsAndTapsUnderEveryScreenPanelWhateverItsOrder) {
  panel->parent()->Get<Canvas>()->sort_order = 50;
  Ref<Object> screen = MakeCanvas("Panel", 1);
  Ref<Object> cover = Box(screen, "Cover", {0, 0}, {800, 450});
  cover->Add<Image>()->color = kPanelCream;
  auto list = BuildDrawList();
  ASSERT_EQ(list.quads.size(), 2u);
  const auto& r = panel->Get<RectTransform>()->pixel_rect();
  // The panel's quad comes last, so it covers the bubble, and a tap on the bubble reaches the panel.
  EXPECT_EQ(HitTest({r.x + r.w / 2, r.y + r.h / 2}), cover);
}

TEST_F(WorldCanvas, ABubbleAtTheScreensEdgeMovesInWhileItsCharacterIsOnScreen) {
  struct Case {
    const char* what;
    float screen_x;  // where the character's head projects
    bool inside;     // the whole bubble is drawn inside the window
  } cases[] = {
      {"middle", 640, true},
      {"just inside the right edge", 1270, true},
      {"just inside the left edge", 6, true},
      {"off the right edge", 1400, false},
  };
  for (const auto& c : cases) {
    // Find the depth-6 point that projects to that pixel on the head's row.
    const Vec3 head = model->position() + Vec3(0, 1.8f, 0);
    const Vec3 mid = camera->WorldToScreen(head);
    const Vec3 right = camera->WorldToScreen(head + Vec3(1, 0, 0));
    const float per_metre = right.x - mid.x;
    model->set_position({1 + (c.screen_x - mid.x) / per_metre, 0, 6});
    auto list = BuildDrawList();
    if (!c.inside) {
      if (!list.quads.empty()) {
        EXPECT_GT(list.quads[0].rect.x + list.quads[0].rect.w, kWindow.x) << c.what;
      }
    } else {
      ASSERT_EQ(list.quads.size(), 1u) << c.what;
      const auto& r = list.quads[0].rect;
      EXPECT_GE(r.x, 0) << c.what;
      EXPECT_LE(r.x + r.w, kWindow.x) << c.what;
      EXPECT_EQ(r.x, std::round(r.x)) << c.what;  // still whole pixels
    }
    model->set_position({1, 0, 6});
  }
}

TEST_F(WorldCanvas, TwoBubblesSideBySideDoNotCoverEachOtherAndTheNearerIsOnTop) {
  // A second character just behind the first and a little to its right: their bubbles would overlap.
  Ref<Object> far_model = CreateObject("Chara2");
  far_model->set_position({1.4f, 0, 7});
  Ref<Object> far_bubble = CreateObject("Fukidasi", far_model);
  far_bubble->set_local_position({0, 1.8f, 0});
  far_bubble->Add<Canvas>()->follow_world = true;
  Box(far_bubble, "Pos", {0, 20}, {120, 40})->Add<Image>()->color = kPanelCream;
  auto list = BuildDrawList();
  ASSERT_EQ(list.quads.size(), 2u);
  const auto &far = list.quads[0].rect, &near = list.quads[1].rect;
  const bool apart = far.x + far.w <= near.x || near.x + near.w <= far.x || far.y + far.h <= near.y ||
                     near.y + near.h <= far.y;
  EXPECT_TRUE(apart) << far.x << "," << far.y << " and " << near.x << "," << near.y;
  // The nearer one keeps its place over its character, and draws last.
  const Vec3 at = camera->WorldToScreen(model->position() + Vec3(0, 1.8f, 0));
  EXPECT_NEAR(near.x + near.w / 2, std::round(at.x), 0.01f);

  // Far apart on the screen, neither moves.
  far_model->set_position({-3, 0, 7});
  list = BuildDrawList();
  const Vec3 far_at = camera->WorldToScreen(far_model->position() + Vec3(0, 1.8f, 0));
  EXPECT_NEAR(list.quads[0].rect.x + list.quads[0].rect.w / 2, std::round(far_at.x), 0.01f);
}

TEST_F(WorldCanvas, ABubbleUnderANoticesLettersWaitsUntilTheyHavePassed) {
  const auto& r = panel->Get<RectTransform>()->pixel_rect();
  BuildDrawList();
  // A notice's wide box over the bubble, its short word elsewhere in the box: the bubble stays.
  Ref<Object> notice = MakeCanvas("Notice", 90);
  notice->Get<Canvas>()->keep_clear = true;
  Ref<Object> line = Box(notice, "TextName", {0, 0}, {720, 110});
  auto text = line->Add<Text>();
  text->set_text("お知らせ");
  text->align = HAlign::Left;
  const float bubble_y_units = (kWindow.y / 2 - (r.y + r.h / 2)) / kScale;
  line->set_local_position({0, bubble_y_units, 0});
  BuildDrawList();
  size_t images = 0;
  for (const auto& q : BuildDrawList().quads) images += q.texture ? 0 : 1;
  EXPECT_EQ(images, 1u) << "the letters stand at the box's left end, clear of the bubble";
  // Centred, the letters cross the bubble, which is not drawn until the notice has moved on.
  text->align = HAlign::Center;
  line->set_local_position({(r.x + r.w / 2 - kWindow.x / 2) / kScale, bubble_y_units, 0});
  images = 0;
  for (const auto& q : BuildDrawList().quads) images += q.texture ? 0 : 1;
  EXPECT_EQ(images, 0u);
  line->set_local_position({0, bubble_y_units + 200, 0});
  images = 0;
  for (const auto& q : BuildDrawList().quads) images += q.texture ? 0 : 1;
  EXPECT_EQ(images, 1u);
}

}  // namespace
}  // namespace engine::ui::testing
