// The commands of a play script, as a table of name, argument counts and handler. Each file that
// adds commands says at its top what they do:
//   commands.cpp            set wait until tap key drag type suspend resume monkey expect print shot date
//   game_commands.cpp       home start goto touch hit print expect place (the game's own forms)
//   walk_up.cpp             walkup letgo (the one way to throw what is carried)
//   approach.cpp            approach aim
//   player_actions.cpp      add face fight take
//   encounter_commands.cpp  meet face-chara gather rise
//   walk_commands.cpp       walk-in hold release
//   warp_commands.cpp       warp
//   row_prelude.cpp         fresh (how a quest row starts: row_prelude.h)
//   quest_rows.cpp          quest quests, and set inside a row
//   retry.cpp               retry unless cleared
// The walks into a thing share walk_into.h; the answer to the game's dialogs is AnswerDialogs
// (game_commands.h).
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/play/script.h"
#include "tools/play/session.h"

namespace play {

// A line the script should not have: exit 2.
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Empty when the line held; otherwise "what was expected, what was there".
using Outcome = std::optional<std::string>;

struct Context {
  Session& session;
  std::vector<std::string> out;  // lines to print
};

struct Command {
  const char* name;
  int min_args;
  int max_args;  // -1: any
  std::function<Outcome(Context&, const std::vector<std::string>&)> run;
};

const std::vector<Command>& Commands();
const Command* FindCommand(const std::string& name);
// Other tools' folders (the game's commands) add theirs; one of a name already there replaces it.
void AddCommand(Command command);

// A number of a script line; anything else is a bad script.
double Number(const std::string& text);
// Numbers as the player's figures print them: three decimals, half to even, never "-0.000".
std::string Num(float v);

// Writes a store value from a `set` line: TYPE KEY VALUE...
void SetStoreValue(const std::vector<std::string>& args);
std::string StoreValueText(const std::string& key);  // "absent" when missing

}  // namespace play
