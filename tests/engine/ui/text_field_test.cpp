// Typing into a field: focus switches text input on, the IME's composition shows until committed,
// limits count characters, pastes and editing keys work, and losing focus switches input off.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

class Typing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ref<Object> canvas = MakeCanvas("Canvas");
    Ref<Object> o = Box(canvas, "Name", {0, 50}, {300, 40});
    o->Add<Image>()->color = {1, 1, 1, 1};
    field = o->Add<TextField>();
    field->max_length = 6;
    field->OnChange([this](const std::string& t) { changes.push_back(t); });
    field->OnSubmit([this](const std::string& t) { submitted = t; });
  }
  void Type(const std::string& text) {
    Frame([&] { input::FeedText(text); });
  }
  void Key(input::Key k) {
    Frame([&] { input::FeedKey(k, true); });
    Frame([&] { input::FeedKey(k, false); });
  }
  Ref<TextField> field;
  std::vector<std::string> changes;
  std::string submitted;
};

TEST_F(Typing, FocusTypingAndComposition) {
  EXPECT_FALSE(input::TextInputOn());
  Click({0, 50});
  ASSERT_TRUE(field->focused());
  EXPECT_TRUE(input::TextInputOn());

  Type("ab");
  // An IME composes: shown at the caret, not yet in the text, and the editing keys are the IME's.
  Frame([&] { input::FeedComposition("にほ"); });
  EXPECT_EQ(field->composition(), "にほ");
  EXPECT_EQ(field->text(), "ab");
  Frame([&] { input::FeedKey(input::Key::Backspace, true); });
  Frame([&] { input::FeedKey(input::Key::Backspace, false); });
  EXPECT_EQ(field->text(), "ab");
  DrawList list = BuildDrawList();
  EXPECT_GE(list.quads.size(), 2u) << "background and text";

  // Committed: the composition ends and the text takes it, up to 6 characters (not bytes).
  Frame([&] {
    input::FeedComposition("");
    input::FeedText("日本語です");
  });
  EXPECT_EQ(field->composition(), "");
  EXPECT_EQ(field->text(), "ab日本語で");
  EXPECT_EQ(field->caret(), 6u);

  Key(input::Key::Backspace);
  EXPECT_EQ(field->text(), "ab日本語");
  Key(input::Key::Home);
  Key(input::Key::Delete);
  EXPECT_EQ(field->text(), "b日本語");
  EXPECT_EQ(changes.back(), "b日本語");

  Key(input::Key::Enter);
  EXPECT_EQ(submitted, "b日本語");
  EXPECT_FALSE(field->focused());
  EXPECT_FALSE(input::TextInputOn());
}

TEST_F(Typing, PasteTakesOneLineWithinTheLimit) {
  Click({0, 50});
  Type("こんにちは\n世界!");  // a paste comes as typed text
  EXPECT_EQ(field->text(), "こんにちは世");
}

TEST_F(Typing, FocusEndsOnPressElsewhereAndWithTheField) {
  Click({0, 50});
  ASSERT_TRUE(input::TextInputOn());
  Click({0, -150});  // empty screen
  EXPECT_FALSE(field->focused());
  EXPECT_FALSE(input::TextInputOn());

  Click({0, 50});
  ASSERT_TRUE(input::TextInputOn());
  DestroyNow(field->object());
  EXPECT_FALSE(input::TextInputOn());
  EXPECT_FALSE(TextField::Focused());
  Type("x");  // nothing left to type into
}

}  // namespace
}  // namespace engine::ui::testing
