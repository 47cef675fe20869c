// The canvas maps its 800 x 450 reference to any window; rectangles follow anchors, pivot and scale;
// labels keep their texture until what they show changes.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

TEST(CanvasScale, MatchesWidthOrHeight) {
  struct {
    Vec2 window;
    float match;
    float scale;
    bool fit = false;
  } cases[] = {
      {{800, 450}, 0.5f, 1},
      {{1280, 720}, 0.5f, 1.6f},
      {{1600, 720}, 0, 2},
      {{1600, 720}, 1, 1.6f},
      {{1600, 900}, 0.5f, 2},
      {{1600, 450}, 0.5f, 1.41421356f},
      {{0, 0}, 0.5f, 1},
      // A fitted panel stays whole: 4:3 by its width, 21:9 by its height, whatever match says.
      {{1024, 768}, 0.5f, 1.28f, true},
      {{2560, 1080}, 0, 2.4f, true},
      {{1280, 720}, 0, 1.6f, true},
  };
  Canvas c;
  for (const auto& k : cases) {
    c.match = k.match;
    c.fit = k.fit;
    EXPECT_NEAR(c.ScaleFactor(k.window), k.scale, 1e-4f)
        << k.window.x << "x" << k.window.y << " m" << k.match << " fit " << k.fit;
  }
}

class Layout : public UiTest {
 protected:
  // Draws the UI, which holds one text, and gives that text's picture.
  Pixels OnlyPicture() {
    DrawList list = BuildDrawList();
    EXPECT_EQ(list.quads.size(), 1u);
    return list.pixels.empty() ? Pixels{} : *list.pixels[0];
  }
  // A text of font_size in a box of that size on a canvas of its own.
  template <class T>
  Ref<T> TextInBox(Vec2 size, float font_size) {
    Ref<T> text = Box(MakeCanvas("Canvas"), "Text", {0, 0}, size)->template Add<T>();
    text->font_size = font_size;
    return text;
  }
};

TEST_F(Layout, AnchorsPivotScaleAndRefit) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  Ref<Object> panel = Box(canvas, "Panel", {100, 50}, {200, 100});
  Ref<Object> corner = Box(panel, "Corner", {-10, -10}, {20, 20});
  auto* crt = corner->Get<RectTransform>().get();
  crt->anchor_min = crt->anchor_max = {1, 1};  // top-right of the panel
  crt->pivot = {1, 1};
  Ref<Object> stretch = Box(panel, "Fill", {0, 0}, {-20, -20});  // 10-unit margin all round
  stretch->Get<RectTransform>()->anchor_min = {0, 0};
  stretch->Get<RectTransform>()->anchor_max = {1, 1};
  BuildDrawList();

  auto expect_rect = [](Ref<Object> o, render::PixelRect want) {
    const auto& r = o->Get<RectTransform>()->pixel_rect();
    EXPECT_NEAR(r.x, want.x, 0.01f) << o->name();
    EXPECT_NEAR(r.y, want.y, 0.01f) << o->name();
    EXPECT_NEAR(r.w, want.w, 0.01f) << o->name();
    EXPECT_NEAR(r.h, want.h, 0.01f) << o->name();
  };
  // Centre (100, 50) units = (800, 280) px; 200 x 100 units = 320 x 160 px.
  expect_rect(panel, {640, 200, 320, 160});
  expect_rect(corner, {912, 216, 32, 32});
  expect_rect(stretch, {656, 216, 288, 128});
  EXPECT_EQ(stretch->Get<RectTransform>()->size(), Vec2(180, 80));

  // Scale about the pivot: children shrink with it.
  panel->set_local_scale({0.5f, 0.5f, 1});
  BuildDrawList();
  expect_rect(panel, {720, 240, 160, 80});
  expect_rect(corner, {856, 248, 16, 16});

  // A resized window refits at once.
  panel->set_local_scale({1, 1, 1});
  SetScreenSize(Vec2(800, 450));
  BuildDrawList();
  expect_rect(panel, {400, 125, 200, 100});
}

TEST_F(Layout, LabelShapesOnlyWhenItsLookChanges) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  Ref<Object> o = Box(canvas, "TextName", {0, 0}, {300, 60});
  Ref<Label> label = o->Add<Label>();
  label->set_text("<size=22><color=#FFFF00>猫</color>をアンロックしました！</size>");
  BuildDrawList();
  EXPECT_EQ(label->render_count(), 1);
  // Moving and fading are free.
  o->set_local_position({50, 20, 0});
  label->color.a = 0.3f;
  BuildDrawList();
  BuildDrawList();
  EXPECT_EQ(label->render_count(), 1);
  // Text, size and colour are not.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text", [&] { label->set_text("已解锁"); }},
      {"size", [&] { label->font_size = 30; }},
      {"colour",
       [&] {
         label->color = {0, 0, 0, 0.3f};
       }},
      {"window", [&] { SetScreenSize(Vec2(1600, 900)); }},
  };
  int expected = 1;
  for (const auto& [what, change] : changes) {
    change();
    BuildDrawList();
    EXPECT_EQ(label->render_count(), ++expected) << what;
  }
}

TEST_F(Layout, WrappedTextStaysInsideItsWidth) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  Ref<Object> o = Box(canvas, "Text", {0, 0}, {200, 100});
  Ref<PlainText> text = o->Add<PlainText>();
  const char* lines[] = {
      "「クエスト」をクリアするとコインが貰えます。コインでキャラや衣装を購入できます！",
      "如果你完成 \"任务\" 你会得到金币. 你可以用金币买到角色和服装!",
  };
  for (const char* lang : {"ja", "zh-cn"}) {
    for (const char* line : lines) {
      text->lang = lang;
      text->set_text(line);
      DrawList list = BuildDrawList();
      ASSERT_EQ(list.quads.size(), 1u);
      ASSERT_TRUE(list.pixels[0]);
      const Pixels& px = *list.pixels[0];
      // The ink of every row lies within the 320-pixel rectangle (the texture has a 1-pixel pad).
      int widest = 0;
      for (int y = 0; y < px.height; ++y)
        for (int x = px.width - 1; x >= 0; --x)
          if (px.rgba[(size_t(y) * px.width + x) * 4 + 3] > 0) {
            widest = std::max(widest, x);
            break;
          }
      EXPECT_LE(widest, 320 + 1) << lang << ": " << line;
      EXPECT_GT(text->PreferredSize().x, 200) << "one line of it is wider than the box";
      EXPECT_GT(px.height, int(2 * 20 * kScale)) << "it wrapped onto several lines";
    }
  }
}

// A fitted label in a small button: long names shrink onto one line inside it, short ones keep their
// size, and a name too long even at the smallest size falls back to wrapping.
TEST_F(Layout, FittedTextShrinksOntoOneLineInsideItsBox) {
  Ref<Label> label = TextInBox<Label>({94, 36}, 22);
  label->fit = true;
  const float box_w = 94 * kScale, box_h = 36 * kScale, one_line = 22 * kScale * 1.6f;
  struct Case {
    const char* lang;
    const char* text;
    bool shrinks;
    bool one_line;
  } cases[] = {
      {"ja", "1-1", false, true},
      {"ja", "ガソリンスタンド", true, true},
      {"ja", "<size=18>メイドカフェ</size>", true, true},
      {"zh-cn", "<size=18>男更衣室</size>", false, true},
      {"zh-cn", "加油站加油站加油站加油站加油站加油站", true, false},
  };
  for (const Case& c : cases) {
    label->lang = c.lang;
    label->set_text(c.text);
    const float natural = label->PreferredSize().x * kScale;
    const Pixels px = OnlyPicture();
    const float pad = 2 * 4;  // the outline's pad on both sides, at most
    if (c.one_line) {
      EXPECT_LE(px.width, box_w + pad) << c.text;
      EXPECT_LE(px.height, std::min(box_h, one_line) + pad) << c.text;
    } else {
      EXPECT_GT(px.height, one_line) << c.text << ": wraps once the smallest size is too wide";
    }
    if (c.shrinks) {
      EXPECT_LT(px.width, natural) << c.text;
    } else {
      EXPECT_GE(px.width + pad, natural) << c.text;
    }
  }
}

// A dialog's message wraps inside its box and shrinks until all its lines fit the box's height, in
// either language; one that fits keeps its size, and a long one still wraps at the box's width.
TEST_F(Layout, ShrinkingTextKeepsAllItsLinesInsideItsBox) {
  Ref<PlainText> text = TextInBox<PlainText>({300, 100}, 20);
  text->shrink = true;
  const float box_w = 300 * kScale, box_h = 100 * kScale, pad = 2 * 2;
  struct Case {
    const char* lang;
    const char* text;
    bool shrinks;
  } cases[] = {
      {"ja", "ログインボーナス", false},
      {"zh-cn", "完成任务可以得到金币和学习宝石, 完成任务可以得到金币", false},
      {"ja", "<size=25>一\n二\n三\n四\n五\n六</size>", true},
      {"zh-cn",
       "<size=25>你获得每日登陆奖励!\n金币! 和\n学习宝石+13!\n12,345 → 13,873金币\n学习宝石 7 → 20 "
       "宝石</size>",
       true},
  };
  for (const Case& c : cases) {
    text->lang = c.lang;
    text->set_text(c.text);
    const Pixels px = OnlyPicture();
    EXPECT_LE(px.height, box_h + pad) << c.text;
    EXPECT_LE(px.width, box_w + pad) << c.text;
    const float natural = text->PreferredSize().y * kScale;
    if (c.shrinks)
      EXPECT_LT(text->drawn_size().y, natural - 1) << c.text;
    else
      EXPECT_GE(text->drawn_size().y + 1, natural) << c.text << ": keeps its size";
  }
}

}  // namespace
}  // namespace engine::ui::testing
