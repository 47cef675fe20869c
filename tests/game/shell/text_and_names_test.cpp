// The shared formats and tests: what the player reads (numbers, times) and what matches names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/number_text.h"
#include "game/shell/string_tables.h"
#include "game/shell/object_names.h"

namespace {

// 3725 s is 1 h, 2 min and 5 s. Hours run on past 99, and a negative time carries its sign in each
// nonzero part: -65 gives -1 min and -5 s. GetRound sends exact halves to the even digit (2.5 to
// 2, 1.25 to 1.2) and drops trailing zeros, while 12.345f lies just above the half and so gives
// 12.35.
TEST(TextAndNames, NumbersAndTimesReadAsShown) {
  struct Case {
    std::string got, want;
  };
  for (const Case& c : std::vector<Case>{
           {Com::AddComma(0), "0"},
           {Com::AddComma(999), "999"},
           {Com::AddComma(71679), "71,679"},
           {Com::AddComma(-1234567), "-1,234,567"},
           {Com::GetSecToStrTime(3725), "01:02:05"},
           {Com::GetSecToStrTime(360000), "100:00:00"},
           {Com::GetSecToStrTime(-65), "00:-01:-05"},
           {Com::GetRound(2.5f, 0), "2"},
           {Com::GetRound(1.25f, 1), "1.2"},
           {Com::GetRound(3.0f, 2), "3"},
           {Com::AddZero(12.345f, 2), "12.35"},
           {Com::AddZero(7, 2), "7.00"},
           {Com::AddZero(7.25f, 3), "7.2"},
       })
    EXPECT_EQ(c.got, c.want);
}

// "white" lies inside "Wing_white", and "armband_left" holds the element "armband". Empty text is
// a substring of everything, so both sides need it ruled out, or one blank entry would match every
// name.
TEST(TextAndNames, ContainMatchesEitherWayButNeverEmpty) {
  const std::vector<std::string> names = {"", "Wing_white", "armband"};
  EXPECT_TRUE(Com::Contain(names, "white"));
  EXPECT_TRUE(Com::Contain(names, "armband_left")) << "an element that the name contains";
  EXPECT_FALSE(Com::Contain(names, ""));
  EXPECT_FALSE(Com::Contain({""}, "x")) << "an empty element never matches";
  EXPECT_TRUE(Com::isDeskChair("SchoolDesk_03"));
  EXPECT_FALSE(Com::isDeskChair("Locker"));
}

}  // namespace
