/*
 * Turns script text into numbered commands. ParseScript cuts the text at line breaks and hands
 * each piece to SplitWords, a one-pass scanner that reads each character by whether it stands
 * inside quotes. Blank and comment-only lines yield no command but still count, so line numbers
 * match the text.
 */
#include "tools/play/script.h"

namespace play {

std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* why) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size()) {
        char n = line[++i];
        // Any other escaped character stands for itself, so \" puts a quote into the word without
        // ending the quoted part.
        word += n == 'n' ? '\n' : n == 't' ? '\t' : n;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    // Set for an opening quote too, so "" yields an empty argument, and a"b c"d is the single word
    // ab cd.
    in_word = true;
    if (c == '"')
      quoted = true;
    else
      word += c;
  }
  if (quoted) {
    if (why) *why = "a quote is not closed";
    return std::nullopt;
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

std::variant<Script, ScriptError> ParseScript(std::string_view text, std::string name) {
  Script script;
  script.name = std::move(name);
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    number++;
    start = end + 1;
    std::string why;
    auto words = SplitWords(raw, &why);
    if (!words) return ScriptError{{}, number, why};
    if (words->empty()) continue;
    Line line;
    line.source = script.name;
    line.number = number;
    line.command = (*words)[0];
    line.args.assign(words->begin() + 1, words->end());
    line.text = std::string(raw);
    script.lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return script;
}

}  // namespace play
