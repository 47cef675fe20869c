// The pointer reaches what is drawn on top: dialogs block the screen under them, hidden parents and
// see-through fade groups let it pass, clicks need press and release on the same button.
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class Pointing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen = MakeCanvas("Screen");
    button = AddButton(screen, "BtnMenu", {0, 0});
  }
  Ref<Button> AddButton(Ref<Object> parent, const std::string& name, Vec2 pos) {
    Ref<Object> o = Box(parent, name, pos, {120, 50});
    o->Add<Image>();
    Ref<Button> b = o->Add<Button>();
    b->AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // A dialog: its own canvas, a full-screen backdrop that blocks, a panel and an OK button.
  Ref<Object> OpenDialog(int sort_order = 0) {
    Ref<Object> d = MakeCanvas("Dialog", sort_order);
    Ref<Object> backdrop = Box(d, "Backdrop", {0, 0}, {0, 0});
    backdrop->Get<RectTransform>()->anchor_min = {0, 0};
    backdrop->Get<RectTransform>()->anchor_max = {1, 1};
    backdrop->Add<Image>()->color = {0, 0, 0, 0.4f};
    AddButton(d, "BtnOK", {0, -100});
    return d;
  }
  Ref<Object> screen;
  Ref<Button> button;
  std::vector<std::string> clicks;
};

TEST_F(Pointing, ClickNeedsPressAndReleaseOnTheButton) {
  Click({0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"BtnMenu"});
  EXPECT_EQ(button->StateColor(), button->colors.highlighted) << "the pointer rests on it";
  // Pressed on it, released outside: no click, and it looks released once the finger has left it.
  Frame([&] { input::FeedPointer(Pixel({0, 0}), true); });
  EXPECT_EQ(button->StateColor(), button->colors.pressed);
  Frame([&] { input::FeedPointerMove(Pixel({200, 0})); });
  EXPECT_EQ(button->StateColor(), button->colors.normal);
  Frame([&] { input::FeedPointer(Pixel({200, 0}), false); });
  EXPECT_EQ(clicks.size(), 1u);
  // Listeners add up: binding again makes one click call both.
  button->AddListener([this] { clicks.push_back("second"); });
  Click({50, 20});
  EXPECT_EQ(clicks, (std::vector<std::string>{"BtnMenu", "BtnMenu", "second"}));
}

TEST_F(Pointing, DialogBlocksWhatIsUnder) {
  Ref<Object> dialog = OpenDialog();
  Click({0, 0});
  EXPECT_TRUE(clicks.empty()) << "the button under the dialog's backdrop was pressed";
  EXPECT_EQ(HitTest(Pixel({0, 0}))->name(), "Backdrop");
  Click({0, -100});
  EXPECT_EQ(clicks, std::vector<std::string>{"BtnOK"});
  // A dialog made first but sorted higher still wins over a later screen canvas.
  DestroyNow(dialog);
  OpenDialog(10);
  Ref<Object> later = MakeCanvas("Later");
  AddButton(later, "BtnLater", {0, 0});
  Click({0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"BtnOK"});
  EXPECT_EQ(HitTest(Pixel({0, 0}))->name(), "Backdrop");
}

// Which canvases root a tree, and in what order, is remembered between frames: it must follow a
// reordering, a canvas switched off and on, and a new sort order.
TEST_F(Pointing, CanvasOrderFollowsEveryChange) {
  Ref<Object> panels = CreateObject("Panels");
  Ref<Object> first = MakeCanvas("First"), second = MakeCanvas("Second");
  first->SetParent(panels);
  second->SetParent(panels);
  AddButton(first, "BtnFirst", {0, 0});
  AddButton(second, "BtnSecond", {0, 0});
  auto OnTop = [] {
    Frame();
    Ref<Object> hit = HitTest(Pixel({0, 0}));
    return hit ? hit->name() : std::string("nothing");
  };
  EXPECT_EQ(OnTop(), "BtnSecond") << "the later sibling is on top";
  first->SetAsLastSibling();
  EXPECT_EQ(OnTop(), "BtnFirst") << "moved to the end";
  first->Get<Canvas>()->set_enabled(false);
  EXPECT_EQ(OnTop(), "BtnSecond") << "switched off";
  first->Get<Canvas>()->set_enabled(true);
  EXPECT_EQ(OnTop(), "BtnFirst") << "switched on";
  second->Get<Canvas>()->sort_order = 5;
  EXPECT_EQ(OnTop(), "BtnSecond") << "sorted higher";
}

TEST_F(Pointing, HiddenParentsAndSeeThroughGroupsLetThePointerPass) {
  Ref<Object> dialog = OpenDialog();
  dialog->SetActive(false);
  Click({0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"BtnMenu"});
  EXPECT_FALSE(HitTest(Pixel({0, -100})) && HitTest(Pixel({0, -100}))->name() == "BtnOK");

  dialog->SetActive(true);
  Ref<FadeGroup> group = dialog->Add<FadeGroup>();
  group->blocks_raycasts = false;  // fading out: no longer in the way
  Click({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"BtnMenu", "BtnMenu"}));

  group->blocks_raycasts = true;
  group->interactable = false;  // in the way, but its buttons are off
  Click({0, -100});
  Click({0, 0});
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Pointing, TextsAndDisabledButtonsDoNotClick) {
  // A caption over the button does not steal the press.
  Ref<Object> caption = Box(button->object(), "Text", {0, 0}, {120, 50});
  caption->Add<Label>()->set_text("メニュー");
  Click({0, 0});
  EXPECT_EQ(clicks.size(), 1u);
  button->interactable = false;
  Click({0, 0});
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Pointing, ButtonDestroyingItsOwnDialogIsClean) {
  Ref<Object> dialog = OpenDialog();
  Ref<Button> ok = dialog->Find("BtnOK")->Get<Button>();
  ok->RemoveAllListeners();
  int calls = 0;
  Ref<Object> next;
  // As a dialog does: destroy at once, then call back, which opens the next dialog straight away.
  ok->AddListener([&] {
    DestroyNow(dialog);
    ++calls;
    next = OpenDialog();
  });
  ok->AddListener([&] { ++calls; });
  Click({0, -100});
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(dialog);
  ASSERT_TRUE(next);
  // The new dialog works and the UI holds nothing of the old one.
  Frame();
  DrawList list = BuildDrawList();
  EXPECT_GT(list.quads.size(), 0u);
  Click({0, -100});
  EXPECT_EQ(clicks, std::vector<std::string>{"BtnOK"});
}

// A frame lays the UI out once: the input phase hit-tests against the layout the last frame drew, and
// lays out anew first when something was moved, shown, hidden or made, or the window was resized.
TEST_F(Pointing, InputPhaseTapsWhatTheLastFrameDrew) {
  auto GameFrame = [](const std::function<void()>& feed) {
    time::BeginFrame();
    feed();
    UpdateUiOnLastLayout();
    BuildDrawList();
    FlushDestroyed();
    input::BeginFrame();
  };
  auto ClickAt = [&](Vec2 pixel) {
    GameFrame([&] { input::FeedPointer(pixel, true); });
    GameFrame([&] { input::FeedPointer(pixel, false); });
  };
  GameFrame([] {});
  const uint64_t before = Stats().layouts;
  ClickAt(Pixel({0, 0}));
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(Stats().layouts, before + 2) << "two frames, one layout each";

  button->object()->set_local_position({200, 0, 0});
  ClickAt(Pixel({200, 0}));
  EXPECT_EQ(clicks.size(), 2u) << "moved between frames: pressed where it is now";

  // Half the window: 0.8 pixels a unit about the new centre; the old pixel of the button is empty now.
  SetScreenSize(kWindow / 2.0f);
  ClickAt(Pixel({200, 0}));
  EXPECT_EQ(clicks.size(), 2u);
  ClickAt(kWindow / 4.0f + Vec2(200 * kScale / 2, 0));
  EXPECT_EQ(clicks.size(), 3u) << "refitted to the new window";
  SetScreenSize(kWindow);

  Ref<Object> dialog = OpenDialog();
  ClickAt(Pixel({200, 0}));
  EXPECT_EQ(clicks.size(), 3u) << "a dialog opened between frames blocks at once";
  dialog->SetActive(false);
  ClickAt(Pixel({200, 0}));
  EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(Pointing, DisabledSliderStillDraws) {
  Ref<Object> gauge = Box(screen, "Slider", {0, 150}, {200, 20});
  Ref<Slider> slider = gauge->Add<Slider>();
  slider->set_value(0.5f);
  slider->interactable = false;
  DrawList list = BuildDrawList();
  size_t slider_quads = 0;
  for (const auto& q : list.quads)
    if (q.rect.y < Pixel({0, 150}).y + 40 && q.rect.y > Pixel({0, 150}).y - 40) ++slider_quads;
  EXPECT_GE(slider_quads, 2u) << "track and fill";
  // Nor does a press move it.
  Click({-90, 150});
  EXPECT_EQ(slider->value(), 0.5f);
}

}  // namespace
}  // namespace engine::ui::testing
