// The name the player types, and the avatar turned by a drag.
#include <gtest/gtest.h>

#include "game/home/edit_manager.h"

namespace {

TEST(Name, TrimmedAndKept) {
  struct Case {
    const char* typed;
    const char* kept;  // "" rejects it: the stored name stays
  } cases[] = {
      {"  はなこ  ", "はなこ"}, {"\u3000ゆき\n", "ゆき"}, {" \t\n ", ""},
      {"\u200B", ""},           {"a\u200B", "a\u200B"},   {"<b>Bold</b>", "<b>Bold</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameSetting::AcceptedName(c.typed), c.kept) << c.typed;
}

TEST(Name, ShownLiterally) {
  // The stored name keeps its tags; what is shown breaks them so they do not act.
  std::string shown = EditManager::Literal("<color=#FF0000>x</color>");
  EXPECT_EQ(shown.find("<color"), std::string::npos);
  EXPECT_NE(shown.find("color=#FF0000>x"), std::string::npos);
  EXPECT_EQ(EditManager::Literal("はなこ"), "はなこ");
}

TEST(Turning, TwoTurnsAcrossTheScreen) {
  // 270 px of a 1080 px screen turns by -180 degrees about the vertical.
  engine::Quat q = RotateManager::Turned(engine::Quat(1, 0, 0, 0), 270, 1080);
  engine::Vec3 forward = q * engine::Vec3(0, 0, 1);
  EXPECT_NEAR(forward.z, -1, 1e-4f);
  EXPECT_NEAR(RotateManager::Turned(engine::Quat(1, 0, 0, 0), 0, 1080).w, 1, 1e-6f);
}

}  // namespace
