/*
 * Checks how ParseTags turns tagged text into shown text plus spans, and how the character helpers
 * count and cut UTF-8. A table drives the parser: each row gives the input, the text left after
 * known tags are removed, and the spans laid over it. Span bounds are byte offsets into the shown
 * text, whereas CharCount and FirstChars work in characters, and ByteOffsetOfChar converts between
 * the two.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct SpanWant {
  std::string covered;        // the shown text the span covers
  float size = 0;             // 0: no size
  // Wider than any six-digit RRGGBB value, so it cannot collide with a real colour such as white,
  // 0xFFFFFF.
  unsigned rgb = 0xFFFFFFFF;  // no colour
  bool bold = false;
};

struct TagCase {
  const char* name;
  const char* tagged;
  const char* shown;
  // Compared by index, so order matters: an outer tag's span comes before the one nested in it,
  // even where both begin at the same byte.
  std::vector<SpanWant> spans;
};

const TagCase kCases[] = {
    {"plain", "abc", "abc", {}},
    {"nested size and colour",
     "<size=25><color=#FFFF00>金</color>を</size>",
     "金を",
     {{"金を", 25}, {"金", 0, 0xFFFF00}}},
    {"inner size wins inside outer", "<size=25>a<size=22>b</size>c</size>", "abc", {{"abc", 25}, {"b", 22}}},
    {"unclosed runs to the end",
     "<b>太字<color=#FF0000>赤",
     "太字赤",
     {{"太字赤", 0, 0xFFFFFFFF, true}, {"赤", 0, 0xFF0000}}},
    {"unknown tags stay", "<i>x</i> <sprite=3>", "<i>x</i> <sprite=3>", {}},
    {"bad values stay", "<size=big>a<color=#GG0000>b", "<size=big>a<color=#GG0000>b", {}},
    {"stray closing tag dropped", "a</size>b</color>", "ab", {}},
    {"lone brackets", "1 < 2 > 0 <b>x</b>", "1 < 2 > 0 x", {{"x", 0, 0xFFFFFFFF, true}}},
    {"colour with alpha and case", "<COLOR=#ff000080>半</COLOR>", "半", {{"半", 0, 0xFF0000}}},
    {"percent size", "<size=150%>a</size>", "a", {{"a", 30}}},
    {"line break kept",
     "<size=30>遊び方 1/5</size><size=20>\n\n本文</size>",
     "遊び方 1/5\n\n本文",
     {{"遊び方 1/5", 30}, {"\n\n本文", 20}}},
};

TEST(RichText, ParsesTagTable) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The 20 is the base for relative sizes: 150% of it gives the 30 in the percent row.
    RichText r = ParseTags(c.tagged, 20);
    EXPECT_EQ(r.text, c.shown);
    // Fatal on mismatch, because the loop below indexes r.spans by the expected count.
    ASSERT_EQ(r.spans.size(), c.spans.size());
    for (size_t i = 0; i < c.spans.size(); ++i) {
      const auto& s = r.spans[i];
      const auto& want = c.spans[i];
      EXPECT_EQ(r.text.substr(s.begin, s.end - s.begin), want.covered) << "span " << i;
      EXPECT_EQ(s.size.value_or(0), want.size) << "span " << i;
      if (want.rgb == 0xFFFFFFFF) {
        EXPECT_FALSE(s.color) << "span " << i;
      } else {
        ASSERT_TRUE(s.color) << "span " << i;
        Color w = Color::Hex(want.rgb);
        EXPECT_NEAR(s.color->r, w.r, 1e-4f);
        EXPECT_NEAR(s.color->g, w.g, 1e-4f);
        EXPECT_NEAR(s.color->b, w.b, 1e-4f);
      }
      EXPECT_EQ(s.bold, want.bold) << "span " << i;
    }
  }
}

TEST(RichText, AlphaOfColourTag) {
  RichText r = ParseTags("<color=#00FF0080>a");
  ASSERT_EQ(r.spans.size(), 1u);
  EXPECT_NEAR(r.spans[0].color->a, 128 / 255.0f, 1e-4f);
}

TEST(RichText, LengthsCountCharacters) {
  struct {
    const char* text;
    // The bytes E3 81 begin a three-byte character that is cut short; they count as one, which
    // with the "a" makes 2.
    size_t chars;
  } cases[] = {{"", 0}, {"abc", 3}, {"コイン", 3}, {"你想解锁 吗?", 7}, {"a\xE3\x81", 2}, {"😀x", 2}};
  for (const auto& c : cases) EXPECT_EQ(CharCount(c.text), c.chars) << c.text;
  EXPECT_EQ(FirstChars("アンロック", 3), "アンロ");
  EXPECT_EQ(FirstChars("ab", 5), "ab");
  // Each of these kana takes three bytes, so character 2 starts at byte 6.
  EXPECT_EQ(ByteOffsetOfChar("あいう", 2), 6u);
  // Tags do not count towards what is shown.
  EXPECT_EQ(CharCount(ParseTags("<size=25>をアンロック</size>").text), 6u);
}

}  // namespace
}  // namespace engine::ui
