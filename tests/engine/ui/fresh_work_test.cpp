// New pictures and texts are taken a few a frame once the frame's allowance is spent, and each shows
// when its turn comes; with no allowance everything arrives in the first frame.
#include "engine/ui/fresh_work.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/capture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 3;

class FreshWork : public UiTest {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("zelmorix-fresh-work-test-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Img");
    for (int i = 0; i < kPictures; ++i) {
      Pixels p{4, 4, std::vector<uint8_t>(4 * 4 * 4, uint8_t(60 * i + 30))};
      ASSERT_TRUE(WritePng(p, (root_ / "Img" / (std::to_string(i) + ".png")).string()));
    }
    resources::SetRoot(root_);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  void TearDown() override {
    SetFreshWorkAllowance(std::nullopt);
    UiTest::TearDown();
  }

  // Quads with a texture: the pictures and texts that show.
  static int Shown() {
    DrawList list = BuildDrawList();
    return int(
        std::count_if(list.quads.begin(), list.quads.end(), [](const auto& q) { return bool(q.texture); }));
  }

  static fs::path root_;
};
fs::path FreshWork::root_;

TEST_F(FreshWork, PicturesArriveAsTheAllowanceLets) {
  struct Case {
    std::optional<double> allowance_ms;
    std::vector<int> shown_by_frame;
  };
  const Case cases[] = {
      {std::nullopt, {3, 3, 3}},  // tests and tools: all at once
      {0.0, {1, 2, 3}},           // spent at once: one a frame, never none
  };
  for (const Case& c : cases) {
    SetFreshWorkAllowance(c.allowance_ms);
    Ref<Object> canvas = MakeCanvas("Canvas");
    for (int i = 0; i < kPictures; ++i)
      Box(canvas, "Icon", {float(i) * 100, 0}, {80, 80})
          ->Add<Image>()
          ->SetTexture("Img/" + std::to_string(i));
    std::vector<int> shown;
    for (size_t f = 0; f < c.shown_by_frame.size(); ++f) shown.push_back(Shown());
    EXPECT_EQ(shown, c.shown_by_frame) << (c.allowance_ms ? "with an allowance" : "without one");
    DestroyAllObjects();
    FlushDestroyed();
  }
}

TEST_F(FreshWork, AChangedTextShowsWhatItShowedUntilItsTurn) {
  Ref<Object> canvas = MakeCanvas("Canvas");
  Ref<Text> first = Box(canvas, "First", {0, 0}, {200, 40})->Add<PlainText>();
  Ref<Text> second = Box(canvas, "Second", {0, 100}, {200, 40})->Add<PlainText>();
  first->set_text("one");
  second->set_text("two");
  ASSERT_EQ(Shown(), 2);

  SetFreshWorkAllowance(0.0);
  first->set_text("three");
  second->set_text("four");
  EXPECT_EQ(Shown(), 2) << "the second still shows its old letters";
  EXPECT_EQ(first->render_count(), 2);
  EXPECT_EQ(second->render_count(), 1);
  Shown();
  EXPECT_EQ(second->render_count(), 2);
  Shown();
  EXPECT_EQ(first->render_count(), 2) << "a text shaped once stays put";
}

// Fitting a text measures it at sizes of its own, which may fill a frame: with the allowance spent, the
// fit takes one frame and the picture the next, and that picture is the one made all at once.
TEST_F(FreshWork, AFittedTextMayTakeItsFitAndItsPictureInTwoFrames) {
  constexpr const char* kRate = "コンプ率 0/410 (0.00%)";
  Ref<Object> canvas = MakeCanvas("Canvas");
  auto add_label = [&](const char* name, float y) {
    Ref<Text> t = Box(canvas, name, {0, y}, {90, 30})->Add<Label>();
    t->fit = true;
    t->set_text(kRate);
    return t;
  };
  add_label("AllAtOnce", 0);
  ASSERT_EQ(Shown(), 1);

  SetFreshWorkAllowance(0.0);
  Ref<Text> split = add_label("Split", 100);
  EXPECT_EQ(Shown(), 1) << "the first frame finds the size";
  EXPECT_EQ(split->render_count(), 0);
  const DrawList list = BuildDrawList();
  ASSERT_EQ(list.pixels.size(), 2u) << "the next draws it";
  EXPECT_EQ(split->render_count(), 1);
  EXPECT_LT(list.pixels[1]->width, split->PreferredSize().x * kScale) << "it shrank";
  EXPECT_EQ(list.pixels[0]->width, list.pixels[1]->width);
  EXPECT_EQ(list.pixels[0]->rgba, list.pixels[1]->rgba);
}

}  // namespace
}  // namespace engine::ui::testing
