// A long list: only rows in the viewport are laid out, drawn and hit; dragging scrolls without
// clicking the row under the finger; the wheel scrolls; the content stops at both ends.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

constexpr int kRows = 411;
constexpr float kRowHeight = 50;
constexpr Vec2 kViewSize{370, 340};

class ScrollList : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ref<Object> canvas = MakeCanvas("ScrollCanvas");
    Ref<Object> view = Box(canvas, "Scroll", {0, 0}, kViewSize);
    scroll = view->Add<ScrollView>();
    Ref<Object> viewport = Box(view, "Viewport", {0, 0}, {0, 0});
    viewport->Get<RectTransform>()->anchor_min = {0, 0};
    viewport->Get<RectTransform>()->anchor_max = {1, 1};
    viewport->Add<Image>()->color = {1, 1, 1, 0.2f};
    // Content anchored to the top, full width, as tall as its rows.
    Ref<Object> content = Box(viewport, "Content", {0, 0}, {0, kRows * kRowHeight});
    auto* rt = content->Get<RectTransform>().get();
    rt->anchor_min = {0, 1};
    rt->anchor_max = {1, 1};
    rt->pivot = {0.5f, 1};
    for (int i = 0; i < kRows; ++i) {
      Ref<Object> row =
          Box(content, "Row" + std::to_string(i), {0, -kRowHeight / 2 - i * kRowHeight}, {360, 46});
      row->Get<RectTransform>()->anchor_min = row->Get<RectTransform>()->anchor_max = {0.5f, 1};
      row->Add<Image>()->color = kPanelCream;
      row->Add<Button>()->AddListener([this, i] { clicked.push_back(i); });
      Ref<Object> text = Box(row, "Text", {0, 0}, {340, 40});
      text->Add<PlainText>()->set_text("クエスト " + std::to_string(i + 1));
    }
  }
  // The top of the viewport and the centre of row i at the current scroll, in canvas units.
  Vec2 RowCentre(int i) const {
    return {0, kViewSize.y / 2 - kRowHeight / 2 - i * kRowHeight + scroll->scroll()};
  }

  Ref<ScrollView> scroll;
  std::vector<int> clicked;
};

TEST_F(ScrollList, CullsAndClipsRowsOutsideTheViewport) {
  DrawList list = BuildDrawList();
  const size_t visible_rows = size_t(kViewSize.y / kRowHeight) + 2;
  EXPECT_GE(Stats().culled, size_t(kRows) - visible_rows);
  EXPECT_LT(Stats().laid_out, visible_rows * 2 + 10) << "culled rows must not be laid out";
  // Every row quad is clipped to the viewport, in pixels.
  const Vec2 top_left = Pixel({-kViewSize.x / 2, kViewSize.y / 2});
  size_t clipped = 0;
  for (const auto& q : list.quads) {
    if (q.clip.w < 0) continue;
    ++clipped;
    EXPECT_NEAR(q.clip.x, top_left.x, 0.5f);
    EXPECT_NEAR(q.clip.y, top_left.y, 0.5f);
    EXPECT_NEAR(q.clip.h, kViewSize.y * kScale, 0.5f);
  }
  EXPECT_GE(clipped, visible_rows);
  // Shaping only happened for rows on screen.
  Ref<Object> far_row = Find("/ScrollCanvas/Scroll/Viewport/Content/Row300/Text");
  ASSERT_TRUE(far_row);
  EXPECT_EQ(far_row->Get<PlainText>()->render_count(), 0);

  // A row cut by the viewport's edge cannot be clicked outside it.
  // Row 6 spans -178..-132, the viewport ends at -170.
  const Vec2 below_view{0, -175};
  EXPECT_EQ(HitTest(Pixel({0, -165})), Find("/ScrollCanvas/Scroll/Viewport/Content/Row6"));
  EXPECT_NE(HitTest(Pixel(below_view)), Find("/ScrollCanvas/Scroll/Viewport/Content/Row6"));
  Click(below_view);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollList, DragScrollsWithoutClickingAndTheWheelScrolls) {
  Frame();
  EXPECT_FLOAT_EQ(scroll->max_scroll(), kRows * kRowHeight - kViewSize.y);
  Click(RowCentre(2));
  EXPECT_EQ(clicked, std::vector<int>{2});
  clicked.clear();

  // Drag up by 100 units, starting on row 3.
  const Vec2 start = RowCentre(3);
  Frame([&] { input::FeedPointer(Pixel(start), true); });
  for (int step = 1; step <= 10; ++step)
    Frame([&] { input::FeedPointerMove(Pixel(start + Vec2(0, 10.0f * step))); });
  Frame([&] { input::FeedPointer(Pixel(start + Vec2(0, 100)), false); });
  EXPECT_TRUE(clicked.empty()) << "a drag clicked row " << clicked.front();
  EXPECT_NEAR(scroll->scroll(), 100, 0.5f);

  // Rows far down come into view: row 300 is laid out, drawn and clickable once scrolled to.
  scroll->set_scroll(300 * kRowHeight - 100);
  BuildDrawList();
  Click(RowCentre(300));
  EXPECT_EQ(clicked, std::vector<int>{300});

  Frame([&] {
    input::FeedPointerMove(Pixel({0, 0}));
    input::FeedWheel(2);
  });
  EXPECT_NEAR(scroll->scroll(), 300 * kRowHeight - 100 - 2 * scroll->wheel_step, 0.5f);

  // Both ends hold.
  scroll->set_scroll(-50);
  EXPECT_EQ(scroll->scroll(), 0);
  scroll->set_scroll(1e6f);
  EXPECT_FLOAT_EQ(scroll->scroll(), scroll->max_scroll());
  Frame([&] { input::FeedWheel(-3); });
  EXPECT_FLOAT_EQ(scroll->scroll(), scroll->max_scroll());
}

}  // namespace
}  // namespace engine::ui::testing
