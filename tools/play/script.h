// A play script: one command a line, "#" starts a comment, arguments with blanks go in double quotes,
// where "\n" is a line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace play {

struct Line {
  std::string source;  // the file it was written in (an included one too)
  int number = 0;      // 1-based, in that file
  std::string command;
  std::vector<std::string> args;
  std::string text;  // the line as written, for messages
};

struct Script {
  std::string name;  // file name, or "-" for standard input
  std::vector<Line> lines;
};

struct ScriptError {
  std::string source;  // the file; empty for the script itself
  int line = 0;
  std::string message;
};

// Splits one line into words; nullopt (with why) for an unclosed quote.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* why = nullptr);
// Parses a whole script; the first bad line gives an error.
std::variant<Script, ScriptError> ParseScript(std::string_view text, std::string name);

}  // namespace play
