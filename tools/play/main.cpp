// zelmorix-play: runs the real game from a script, without a window or a sound card, on a virtual
// clock. Exit 0 when every line held; 1 with "SCRIPT:LINE: what was expected, what was there" when one
// did not, a game callback threw or content was missing; 2 for a bad script.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/app/app.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "game/register.h"
#include "tools/play/commands.h"
#include "tools/play/script.h"
#include "tools/play/session.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadScript = 2;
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

void CheckLine(const play::Command* c, const play::Line& line) {
  if (!c) throw play::BadScript(fmt::format("no command \"{}\"", line.command));
  int n = int(line.args.size());
  if (n < c->min_args || (c->max_args >= 0 && n > c->max_args))
    throw play::BadScript(
        fmt::format("{} takes {} to {} arguments, not {}", line.command, c->min_args, c->max_args, n));
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::app::ParseCommandLine(engine::app::Program::Play, argc, argv);
  if (parsed.exit_code) return *parsed.exit_code;
  auto& options = parsed.options;
  auto text = ReadScript(options.script);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the script\n", options.script.c_str());
    return kBadScript;
  }
  auto script_or = play::ParseScript(*text, options.script);
  if (auto* error = std::get_if<play::ScriptError>(&script_or)) {
    std::fprintf(stderr, "%s:%d: %s\n", options.script.c_str(), error->line, error->message.c_str());
    return kBadScript;
  }
  auto& script = std::get<play::Script>(script_or);
  for (auto& line : script.lines) {
    try {
      CheckLine(play::FindCommand(line.command), line);
    } catch (const play::BadScript& e) {
      std::fprintf(stderr, "%s:%d: %s\n", script.name.c_str(), line.number, e.what());
      return kBadScript;
    }
  }

  // Replies from the game's servers arrive in the same frame on every run, however busy the machine.
  engine::net::SetSettledPolls(true);
  // The device speaks Japanese unless the script's store says otherwise.
  engine::platform::SetDeviceLanguage("ja");
  auto started = engine::app::Start(options, game::Hooks());
  if (!started.ok) return started.exit_code ? started.exit_code : kFailed;
  play::Session session(options.fps, options.now_unix.value_or(kDefaultStart));
  play::Context context{session, {}};

  size_t i = 0;
  for (; i < script.lines.size() && script.lines[i].command == "set"; ++i) {
    try {
      play::SetStoreValue(script.lines[i].args);
    } catch (const play::BadScript& e) {
      std::fprintf(stderr, "%s:%d: %s\n", script.name.c_str(), script.lines[i].number, e.what());
      engine::app::Stop();
      return kBadScript;
    }
  }

  int code = 0;
  for (; i < script.lines.size() && code == 0; ++i) {
    const auto& line = script.lines[i];
    play::Outcome outcome;
    try {
      outcome = play::FindCommand(line.command)->run(context, line.args);
    } catch (const play::BadScript& e) {
      std::fprintf(stderr, "%s:%d: %s\n", script.name.c_str(), line.number, e.what());
      code = kBadScript;
      break;
    }
    for (auto& out : context.out) std::printf("%s\n", out.c_str());
    context.out.clear();
    if (!outcome && session.errors_seen() > 0)
      outcome = fmt::format("expected no errors, there was: {}",
                            session.last_error().empty() ? "missing content" : session.last_error());
    if (outcome) {
      std::fprintf(stderr, "%s:%d: %s\n", script.name.c_str(), line.number, outcome->c_str());
      code = kFailed;
    }
  }
  std::fflush(stdout);
  engine::app::Stop();
  return code;
}
