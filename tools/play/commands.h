// The commands of a play script, as a table of name, argument counts and handler.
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
