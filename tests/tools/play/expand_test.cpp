/*
 * Parses short scripts, expands them, and compares the flat list of commands or the line of the
 * reported error. Expand gives back either a Script or a ScriptError, so the tests assert which
 * one it holds before they take it out.
 */
#include "tools/play/expand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace play {
namespace {

Script Parse(const std::string& text, const std::string& name = "main.play") {
  // std::get throws when the text does not parse, so even the bad forms below must get through the
  // parser and fail in Expand.
  return std::get<Script>(ParseScript(text, name));
}

std::vector<std::string> Shown(const Script& s) {
  std::vector<std::string> out;
  for (auto& l : s.lines) {
    std::string t = l.command;
    for (auto& a : l.args) t += " " + a;
    out.push_back(t);
  }
  return out;
}

TEST(ExpandTest, ForRepeatsItsBodyOverWordsAndLists) {
  // The list's two words are spliced in before c, which makes three rounds. The list line itself
  // leaves no command behind.
  auto expanded = Expand(Parse("list pair a b\nfor k @pair c\nquest touch_{k}\ntouch {k}{k}\nend\nquests\n"));
  ASSERT_TRUE(std::holds_alternative<Script>(expanded));
  EXPECT_EQ(Shown(std::get<Script>(expanded)),
            (std::vector<std::string>{"quest touch_a", "touch aa", "quest touch_b", "touch bb",
                                      "quest touch_c", "touch cc", "quests"}));
}

TEST(ExpandTest, NestedForsSubstituteBothNames) {
  auto expanded = Expand(Parse("for a 1 2\nfor b x\nwait {a}{b}\nend\nend\n"));
  ASSERT_TRUE(std::holds_alternative<Script>(expanded));
  EXPECT_EQ(Shown(std::get<Script>(expanded)), (std::vector<std::string>{"wait 1x", "wait 2x"}));
}

TEST(ExpandTest, ForWithTwoNamesTakesItsWordsInPairs) {
  // The four words a 1 b 2 make two rounds, (a, 1) and (b, 2).
  auto expanded = Expand(Parse("list rows a 1 b 2\nfor k,n @rows\nquest play_{k}\ntap Cell@{n}\nend\n"));
  ASSERT_TRUE(std::holds_alternative<Script>(expanded));
  EXPECT_EQ(Shown(std::get<Script>(expanded)),
            (std::vector<std::string>{"quest play_a", "tap Cell@1", "quest play_b", "tap Cell@2"}));
}

TEST(ExpandTest, IncludeReadsBesideTheIncludingFileAndKeepsItsLineNumbers) {
  auto dir = std::filesystem::temp_directory_path() / "expand_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "rows.play") << "# rows\n\nwait 1\n";
  auto expanded = Expand(Parse("start\ninclude rows.play\n", (dir / "main.play").string()));
  ASSERT_TRUE(std::holds_alternative<Script>(expanded));
  const auto& lines = std::get<Script>(expanded).lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].command, "wait");
  EXPECT_EQ(lines[1].number, 3);
  EXPECT_EQ(lines[1].source, (dir / "rows.play").string());
}

TEST(ExpandTest, BadFormsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  // An unclosed loop is reported at its "for", not at the end of the text. Three words for two
  // names are an error as well, as they leave one name without a word.
  for (auto c : {Case{"wait 1\nfor k a\nwait 1\n", 2}, Case{"end\n", 1}, Case{"for k @none\nend\n", 1},
                 Case{"include /no/such/file.play\n", 1}, Case{"for k\nend\n", 1},
                 Case{"wait 1\nfor k,n a 1 b\nend\n", 2}, Case{"for k, a b\nend\n", 1}}) {
    auto expanded = Expand(Parse(c.text));
    ASSERT_TRUE(std::holds_alternative<ScriptError>(expanded)) << c.text;
    EXPECT_EQ(std::get<ScriptError>(expanded).line, c.line) << c.text;
  }
}

}  // namespace
}  // namespace play
