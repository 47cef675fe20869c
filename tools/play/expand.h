// A script's table forms, expanded before it runs: "include FILE" reads another script in its place
// (relative to the including file), "list NAME WORD..." names a list of words, and
// "for VAR WORD..." ... "end" repeats its lines once a word, writing the word for "{VAR}" in their
// arguments; "@NAME" among a for's words stands for the list. So a family of quests is one row.
// "for A,B WORD..." takes the words in pairs (or groups of as many names), one for each name.
// "retry N CHECK" (or "unless CHECK") alone on a line, then lines up to "end", gives those lines to
// it as its steps.
#pragma once

#include <variant>

#include "tools/play/script.h"

namespace play {

std::variant<Script, ScriptError> Expand(Script script);

}  // namespace play
