// Visiting again until something is so, for what the game draws by chance at each visit (the dish
// of the day at the cafeteria):
//   retry N CHECK STEP...   while CHECK fails, plays the STEPs once more, at most N rounds; then
//                           fails as CHECK does. CHECK and each STEP are one command line in quotes,
//                           such as "expect store coin 0" and "goto 1 2 3". A step that fails ends
//                           its round, as a player who meets something in the way starts again.
//   retry N CHECK           on its own line: the lines up to "end" are the steps.
//   unless CHECK STEP...    plays the STEPs once when CHECK fails, up to a step that fails, and goes
//                           on whatever they gave: one way among several to try, in a for over the
//                           ways (throwing from farther, then nearer); the row's end judges. Also as
//                           a block, as retry.
//   cleared LABEL           holds when the catalogue's quest LABEL is clear by its own rule: a
//                           check for retry that a second visit cannot spoil (counts only grow).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/quests/quest.h"
#include "tools/play/commands.h"
#include "tools/play/script.h"

namespace play {
namespace {

using Args = std::vector<std::string>;

struct Step {
  const Command* command;
  Args args;
  std::string text;
};

Step Parse(const std::string& text) {
  std::string why;
  auto words = SplitWords(text, &why);
  if (!words) throw BadScript(fmt::format("retry: {} in \"{}\"", why, text));
  if (words->empty()) throw BadScript("retry: an empty command line");
  const Command* command = FindCommand(words->front());
  if (!command) throw BadScript(fmt::format("retry: no command \"{}\"", words->front()));
  Args args(words->begin() + 1, words->end());
  int n = int(args.size());
  if (n < command->min_args || (command->max_args >= 0 && n > command->max_args))
    throw BadScript(fmt::format("retry: {} takes {} to {} arguments, not {}", command->name,
                                command->min_args, command->max_args, n));
  return {command, std::move(args), text};
}

Outcome Retry(Context& c, const Args& a) {
  double rounds = Number(a[0]);
  if (rounds < 1 || rounds != int(rounds)) throw BadScript("retry takes a whole number of rounds");
  Step check = Parse(a[1]);
  std::vector<Step> steps;
  for (size_t i = 2; i < a.size(); ++i) steps.push_back(Parse(a[i]));
  std::string stopped;  // why the last round stopped short, if it did
  for (int round = 0; round < int(rounds); ++round) {
    if (!check.command->run(c, check.args)) return {};
    stopped.clear();
    for (const Step& s : steps)
      if (Outcome failed = s.command->run(c, s.args)) {
        stopped = fmt::format("; round {} stopped at \"{}\": {}", round + 1, s.text, *failed);
        break;
      }
  }
  Outcome last = check.command->run(c, check.args);
  if (!last) return {};
  return fmt::format("after {} rounds: {}{}", int(rounds), *last, stopped);
}

Outcome Unless(Context& c, const Args& a) {
  Step check = Parse(a[0]);
  std::vector<Step> steps;
  for (size_t i = 1; i < a.size(); ++i) steps.push_back(Parse(a[i]));
  if (!check.command->run(c, check.args)) return {};
  for (const Step& s : steps)
    if (s.command->run(c, s.args)) break;
  return {};
}

Outcome Cleared(Context&, const Args& a) {
  Quest::GetQuestCount();  // builds the catalogue when there is none yet
  if (Quest::_questArray)
    for (const auto& row : *Quest::_questArray)
      if (row._label == a[0]) {
        if (row.IsClear()) return {};
        return fmt::format("expected the quest {} to be cleared, it is not", a[0]);
      }
  throw BadScript(fmt::format("no quest \"{}\" in the catalogue", a[0]));
}

const bool kRegistered = [] {
  AddCommand({"retry", 3, -1, Retry});
  AddCommand({"unless", 2, -1, Unless});
  AddCommand({"cleared", 1, 1, Cleared});
  return true;
}();

}  // namespace
}  // namespace play
