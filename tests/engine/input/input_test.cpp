#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::input {
namespace {

// Input is one global state; each test starts from a quiet keyboard with text input off.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    SetTextInputHandler({});
    SetTextInputAreaHandler({});
    ReleaseAll();
    SetTextInput(false);
    BeginFrame();
  }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  FeedKey(Key::W, true);
  EXPECT_TRUE(Pressed(Key::W));
  EXPECT_TRUE(Held(Key::W));
  BeginFrame();
  EXPECT_FALSE(Pressed(Key::W));
  EXPECT_TRUE(Held(Key::W));
  FeedKey(Key::W, false);
  EXPECT_TRUE(Released(Key::W));
  EXPECT_FALSE(Held(Key::W));
  BeginFrame();
  EXPECT_FALSE(Released(Key::W));

  // A tap quicker than a frame is still seen, as both edges.
  FeedKey(Key::Space, true);
  FeedKey(Key::Space, false);
  EXPECT_TRUE(Pressed(Key::Space));
  EXPECT_TRUE(Released(Key::Space));
  EXPECT_FALSE(Held(Key::Space));

  // Releasing a key that was never down is no edge.
  FeedKey(Key::A, false);
  EXPECT_FALSE(Released(Key::A));
}

TEST_F(InputTest, PointerIsOneFingerWithDeltaAndWheel) {
  FeedPointerMove({10, 10});
  BeginFrame();
  FeedPointer({12, 15}, true);
  FeedPointerMove({20, 30});
  FeedWheel(1);
  FeedWheel(0.5f);
  EXPECT_TRUE(PointerPressed());
  EXPECT_TRUE(PointerHeld());
  EXPECT_EQ(PointerPosition(), Vec2(20, 30));
  EXPECT_EQ(PointerDelta(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(WheelDelta(), 1.5f);
  BeginFrame();
  EXPECT_EQ(PointerDelta(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(WheelDelta(), 0);
  EXPECT_FALSE(PointerPressed());
  FeedPointer({20, 30}, false);
  EXPECT_TRUE(PointerReleased());
}

TEST_F(InputTest, FocusLossReleasesEverythingHeld) {
  FeedKey(Key::W, true);
  FeedKey(Key::Shift, true);
  FeedPointer({5, 5}, true);
  SetTextInput(true);
  FeedComposition("にほ");
  BeginFrame();

  ReleaseAll();
  for (Key k : {Key::W, Key::Shift}) {
    EXPECT_FALSE(Held(k)) << KeyName(k);
    EXPECT_TRUE(Released(k)) << KeyName(k);
  }
  EXPECT_FALSE(Released(Key::A));  // only what was held gets a release edge
  EXPECT_FALSE(PointerHeld());
  EXPECT_TRUE(PointerReleased());
  EXPECT_EQ(Composition(), "");
  // Keys come back down normally afterwards.
  SetTextInput(false);
  BeginFrame();
  FeedKey(Key::W, true);
  EXPECT_TRUE(Pressed(Key::W));
}

TEST_F(InputTest, TextArrivesOnlyWhileAFieldHasFocus) {
  std::vector<bool> switches;
  SetTextInputHandler([&](bool on) { switches.push_back(on); });
  EXPECT_EQ(switches, std::vector<bool>{false});  // the platform is brought in line at once

  FeedText("w");
  FeedComposition("か");
  EXPECT_EQ(TypedText(), "");
  EXPECT_EQ(Composition(), "");

  SetTextInput(true);
  SetTextInput(true);  // no second switch
  EXPECT_EQ(switches, (std::vector<bool>{false, true}));
  FeedComposition("かん");
  BeginFrame();
  EXPECT_EQ(Composition(), "かん");  // a composition lasts across frames until committed
  FeedText("漢");
  FeedText("字");
  EXPECT_EQ(TypedText(), "漢字");
  EXPECT_EQ(Composition(), "");
  BeginFrame();
  EXPECT_EQ(TypedText(), "");

  FeedComposition("じ");
  SetTextInput(false);
  EXPECT_EQ(switches, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Composition(), "");  // the next field must not inherit it
}

TEST_F(InputTest, TheFieldsAreaReachesThePlatformEvenWhenItComesLater) {
  SetTextInputArea({100, 200}, {300, 40});
  std::vector<Vec4> areas;
  SetTextInputAreaHandler([&](Vec2 p, Vec2 s) { areas.push_back({p.x, p.y, s.x, s.y}); });
  SetTextInputArea({10, 20}, {30, 40});
  EXPECT_EQ(areas, (std::vector<Vec4>{{100, 200, 300, 40}, {10, 20, 30, 40}}));
}

TEST_F(InputTest, HeldKeysRepeatOnlyInTextFields) {
  FeedKey(Key::Backspace, true);
  BeginFrame();
  FeedKey(Key::Backspace, true);  // a repeat while walking is no new press
  EXPECT_FALSE(Pressed(Key::Backspace));

  SetTextInput(true);
  BeginFrame();
  FeedKey(Key::Backspace, true);
  EXPECT_TRUE(Pressed(Key::Backspace));
  EXPECT_TRUE(Held(Key::Backspace));
}

TEST_F(InputTest, TypingInAFieldDoesNotDriveTheGame) {
  FeedKey(Key::W, true);  // walking when the field took focus
  SetTextInput(true);
  BeginFrame();
  FeedKey(Key::A, true);
  FeedKey(Key::Space, true);
  FeedKey(Key::Enter, true);
  EXPECT_FALSE(Pressed(Key::A));
  EXPECT_FALSE(Held(Key::Space));
  EXPECT_TRUE(Pressed(Key::Enter));
  FeedKey(Key::W, false);  // a key held from before still lets go
  EXPECT_TRUE(Released(Key::W));
}

TEST_F(InputTest, EveryKeyHasANameThatFindsIt) {
  for (int i = int(Key::Unknown) + 1; i < int(Key::Count); ++i) {
    const Key key = Key(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << i;
  }
  EXPECT_EQ(KeyFromName("left"), Key::Left);
  EXPECT_EQ(KeyFromName("esc"), Key::Escape);
  EXPECT_EQ(KeyFromName("Nonsense"), Key::Unknown);
}

}  // namespace
}  // namespace engine::input
