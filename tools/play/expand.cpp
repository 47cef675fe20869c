/*
 * Flattens a parsed script into the plain lines that are left to run. Expand starts one recursive
 * pass, ExpandLines, which copies ordinary lines to the output and replaces include, list, for and
 * block lines with what they stand for. One table of lists is shared by the whole pass, included
 * files too, so a list must come before its use and stays known after the include that defined it.
 * Errors at any depth are thrown as a Failure, which Expand turns into its returned ScriptError.
 */
#include "tools/play/expand.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace play {
namespace {

// Also what ends a file that includes itself: depths 0 to 7 may include, depth 8 fails.
constexpr int kMaxIncludeDepth = 8;

using Lists = std::map<std::string, std::vector<std::string>>;

// Carries the error up through the recursion, so that the helpers can return plain values.
struct Failure {
  ScriptError error;
};

[[noreturn]] void Fail(const Line& line, std::string message) {
  throw Failure{{line.source, line.number, std::move(message)}};
}

std::string Substitute(std::string text, const std::string& var, const std::string& word) {
  const std::string mark = "{" + var + "}";
  // The search resumes after the inserted word, so a word that itself holds the mark is not
  // replaced again, which would never end.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + word.size()))
    text.replace(at, mark.size(), word);
  return text;
}

// The copy keeps its source and number, so an error in a repeated line points at the line as
// written in the body.
Line Instantiate(Line line, const std::string& var, const std::string& word) {
  line.command = Substitute(line.command, var, word);
  for (auto& arg : line.args) arg = Substitute(arg, var, word);
  return line;
}

std::vector<std::string> Words(const Line& line, size_t from, const Lists& lists) {
  std::vector<std::string> words;
  for (size_t i = from; i < line.args.size(); ++i) {
    const auto& w = line.args[i];
    if (w.starts_with('@')) {
      auto it = lists.find(w.substr(1));
      if (it == lists.end()) Fail(line, fmt::format("no list \"{}\"", w.substr(1)));
      // The list's words are copied in flat; redefining the list later does not change words
      // already taken.
      words.insert(words.end(), it->second.begin(), it->second.end());
    } else {
      words.push_back(w);
    }
  }
  return words;
}

// "key,cell" names two variables: the for's words then come in pairs, a table row each.
std::vector<std::string> Names(const std::string& vars) {
  // For "key,cell" the comma at 3 gives "key", then the rest from 4 gives "cell". There is at
  // least one name, so the for can divide by the count; a trailing comma yields an empty name,
  // which the for rejects.
  std::vector<std::string> out;
  for (size_t from = 0;;) {
    size_t comma = vars.find(',', from);
    out.push_back(vars.substr(from, comma - from));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

Script ReadIncluded(const Line& line, int depth) {
  if (depth >= kMaxIncludeDepth) Fail(line, "includes nest too deep");
  if (line.args.size() != 1) Fail(line, "include takes one file");
  auto path = std::filesystem::path(line.source).parent_path() / line.args[0];
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(line, fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = ParseScript(text.str(), path.string());
  if (auto* error = std::get_if<ScriptError>(&parsed)) {
    error->source = path.string();
    throw Failure{*error};
  }
  return std::get<Script>(std::move(parsed));
}

// Expands lines [begin, end) into out; a for's body runs to its matching end.
void ExpandLines(const std::vector<Line>& lines, Lists& lists, int depth, std::vector<Line>& out);

// "retry N CHECK" and "unless CHECK" alone on their line open a block of steps, closed by "end" as a
// for is.
bool IsRetryBlock(const Line& line) {
  return (line.command == "retry" && line.args.size() == 2) ||
         (line.command == "unless" && line.args.size() == 1);
}

// for_at must be an opening line, which raises the count to 1. For the lines for, for, end, end
// the count runs 1, 2, 1, 0, so the last one matches.
size_t MatchingEnd(const std::vector<Line>& lines, size_t for_at) {
  int open = 0;
  for (size_t i = for_at; i < lines.size(); ++i) {
    if (lines[i].command == "for" || IsRetryBlock(lines[i])) open++;
    if (lines[i].command == "end" && --open == 0) return i;
  }
  Fail(lines[for_at], fmt::format("{} has no end", lines[for_at].command));
}

// A line as one word list again, every argument quoted, for the retry that plays it.
std::string CommandText(const Line& line) {
  std::string text = line.command;
  for (const auto& arg : line.args) {
    text += " \"";
    for (char c : arg) {
      if (c == '\n') {
        text += "\\n";
        continue;
      }
      // Quotes and backslashes are escaped so that nesting holds: an inner retry's quoted steps
      // become one argument of the outer.
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text;
}

void ExpandLines(const std::vector<Line>& lines, Lists& lists, int depth, std::vector<Line>& out) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.command == "include") {
      ExpandLines(ReadIncluded(line, depth).lines, lists, depth + 1, out);
    } else if (line.command == "list") {
      if (line.args.empty()) Fail(line, "list takes a name and its words");
      // The words are gathered before the name is assigned, so "list a @a more" extends an
      // existing list.
      lists[line.args[0]] = Words(line, 1, lists);
    } else if (line.command == "for") {
      if (line.args.size() < 2) Fail(line, "for takes a name and its words");
      size_t end = MatchingEnd(lines, i);
      std::vector<Line> body(lines.begin() + long(i) + 1, lines.begin() + long(end));
      const std::vector<std::string> vars = Names(line.args[0]);
      for (const auto& v : vars)
        if (v.empty()) Fail(line, fmt::format("for {}: a name is empty", line.args[0]));
      const std::vector<std::string> words = Words(line, 1, lists);
      if (words.size() % vars.size() != 0)
        Fail(line, fmt::format("for {} takes its words in groups of {}", line.args[0], vars.size()));
      // With names key,cell and words k1 c1 k2 c2, the first copy gets k1 and c1, the second k2
      // and c2. An empty list gives no copies.
      for (size_t w = 0; w < words.size(); w += vars.size()) {
        std::vector<Line> copy = body;
        // Names are filled in from left to right, so a word put in for the first may hold the mark
        // of a later one. Inner lines expand only afterwards, so a nested for can use the outer
        // names in its words.
        for (size_t v = 0; v < vars.size(); ++v)
          for (auto& b : copy) b = Instantiate(b, vars[v], words[w + v]);
        ExpandLines(copy, lists, depth, out);
      }
      i = end;
    } else if (IsRetryBlock(line)) {
      // The block's lines become the retry's steps, expanded as they stand.
      size_t end = MatchingEnd(lines, i);
      std::vector<Line> body(lines.begin() + long(i) + 1, lines.begin() + long(end)), steps;
      ExpandLines(body, lists, depth, steps);
      Line retry = line;
      for (const auto& step : steps) retry.args.push_back(CommandText(step));
      out.push_back(std::move(retry));
      i = end;
    } else if (line.command == "end") {
      Fail(line, "end without for");
    } else {
      out.push_back(line);
    }
  }
}

}  // namespace

std::variant<Script, ScriptError> Expand(Script script) {
  Lists lists;
  std::vector<Line> out;
  try {
    ExpandLines(script.lines, lists, 0, out);
  } catch (const Failure& f) {
    return f.error;
  }
  // Replaced only after the pass, which reads script.lines while it fills out.
  script.lines = std::move(out);
  return script;
}

}  // namespace play
