// zelmorix-play: runs the real game from a script, without a window or a sound card, on a virtual
// clock. Exit 0 when every line held; 1 with "SCRIPT:LINE: what was expected, what was there" when one
// did not, a game callback threw or content was missing; 2 for a bad script.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "engine/app/app.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "engine/store/store.h"
#include "game/register.h"
#include "tools/play/commands.h"
#include "tools/play/expand.h"
#include "tools/play/game_commands.h"
#include "tools/play/quest_rows.h"
#include "tools/play/script.h"
#include "tools/play/session.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadScript = 2;
constexpr double kFirstBootLimitSec = 5;
// A run starts on a fixed morning unless --now says otherwise, so it repeats.
constexpr double kDefaultStart = 1775638800;  // 2026-04-08T09:00:00Z

std::optional<std::string> ReadScript(const std::string& path) {
  std::ostringstream ss;
  if (path == "-") {
    ss << std::cin.rdbuf();
    return ss.str();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  ss << in.rdbuf();
  return ss.str();
}

void Report(const play::Line& line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: %s\n", line.source.c_str(), line.number, what.c_str());
}

// After a failure inside a quest row, the run goes on at the next row or the table's end.
size_t NextRow(const play::Script& script, size_t i) {
  while (i + 1 < script.lines.size() && script.lines[i + 1].command != "quest" &&
         script.lines[i + 1].command != "quests")
    ++i;
  return i;
}

void CheckLine(const play::Command* c, const play::Line& line) {
  if (!c) throw play::BadScript(fmt::format("no command \"{}\"", line.command));
  int n = int(line.args.size());
  if (n < c->min_args || (c->max_args >= 0 && n > c->max_args))
    throw play::BadScript(
        fmt::format("{} takes {} to {} arguments, not {}", line.command, c->min_args, c->max_args, n));
}

// The script as it will run (includes and loops expanded, every command known), or the exit code.
std::variant<play::Script, int> LoadScript(const std::string& path) {
  auto text = ReadScript(path);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
    return kBadScript;
  }
  auto script_or = play::ParseScript(*text, path);
  if (auto* parsed = std::get_if<play::Script>(&script_or)) script_or = play::Expand(std::move(*parsed));
  if (auto* error = std::get_if<play::ScriptError>(&script_or)) {
    std::fprintf(stderr, "%s:%d: %s\n", error->source.empty() ? path.c_str() : error->source.c_str(),
                 error->line, error->message.c_str());
    return kBadScript;
  }
  auto& script = std::get<play::Script>(script_or);
  for (auto& line : script.lines) {
    try {
      CheckLine(play::FindCommand(line.command), line);
    } catch (const play::BadScript& e) {
      Report(line, e.what());
      return kBadScript;
    }
  }
  return std::move(script);
}

// Writes the script's leading `set` lines into the store; returns how many there were, or none for a
// bad one.
std::optional<size_t> WriteLeadingValues(const play::Script& script) {
  size_t i = 0;
  for (; i < script.lines.size() && script.lines[i].command == "set"; ++i) {
    try {
      play::SetStoreValue(script.lines[i].args);
    } catch (const play::BadScript& e) {
      Report(script.lines[i], e.what());
      return std::nullopt;
    }
  }
  return i;
}

// The device and the first boot must not undo what the script stored.
void KeepLeadingValues(const play::Script& script, size_t count, play::Session& session) {
  if (count == 0) return;
  // A script that stores the alternative language ("lang" = "en") runs on a device set to it, since the
  // first boot takes the language from the device.
  auto* store = engine::store::Current();
  if (store && store->GetString("lang") == "en") engine::platform::SetDeviceLanguage("zh");
  // The first boot writes its starting values (coins, school days, quality...) over whatever the store
  // holds: the script's values are written again once it has run, as if the player had them.
  session.AdvanceUntil([store] { return !store || store->Has("bootCount"); }, kFirstBootLimitSec);
  for (size_t k = 0; k < count; ++k) play::SetStoreValue(script.lines[k].args);
}

// Runs the lines from `first` on; a failure inside a quest row ends only that row.
int RunLines(const play::Script& script, size_t first, play::Context& context) {
  play::Session& session = context.session;
  size_t errors_told = 0;  // an error fails the line after which it was first seen, once
  for (size_t i = first; i < script.lines.size(); ++i) {
    const auto& line = script.lines[i];
    bool in_row = play::InQuestRow() || line.command == "quest";
    play::Outcome outcome;
    try {
      outcome = play::FindCommand(line.command)->run(context, line.args);
      // Inside a row, a line that a dialog of the game's own got in the way of is tried once more
      // after answering it, as a player would.
      if (outcome && in_row && line.command != "quest" && line.command != "quests" &&
          play::AnswerDialogs(context) > 0)
        outcome = play::FindCommand(line.command)->run(context, line.args);
    } catch (const play::BadScript& e) {
      Report(line, e.what());
      return kBadScript;
    }
    for (auto& out : context.out) std::printf("%s\n", out.c_str());
    context.out.clear();
    if (!outcome && session.errors_seen() > errors_told)
      outcome = fmt::format("expected no errors, there was: {}",
                            session.last_error().empty() ? "missing content" : session.last_error());
    errors_told = session.errors_seen();
    if (!outcome) continue;
    Report(line, *outcome);
    if (!in_row || line.command == "quests") return kFailed;
    if (line.command != "quest") i = NextRow(script, i);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::app::ParseCommandLine(engine::app::Program::Play, argc, argv);
  if (parsed.exit_code) return *parsed.exit_code;
  auto& options = parsed.options;
  auto loaded = LoadScript(options.script);
  if (auto* code = std::get_if<int>(&loaded)) return *code;
  const auto& script = std::get<play::Script>(loaded);

  // Replies from the game's servers arrive in the same frame on every run, however busy the machine.
  engine::net::SetSettledPolls(true);
  // The device speaks Japanese unless the script's store says otherwise.
  engine::platform::SetDeviceLanguage("ja");
  auto started = engine::app::Start(options, game::Hooks());
  if (!started.ok) return started.exit_code ? started.exit_code : kFailed;
  play::Session session(options.fps, options.now_unix.value_or(kDefaultStart));
  play::Context context{session, {}};

  int code = kBadScript;
  if (auto leading = WriteLeadingValues(script)) {
    KeepLeadingValues(script, *leading, session);
    code = RunLines(script, *leading, context);
  }
  std::fflush(stdout);
  engine::app::Stop();
  return code;
}
