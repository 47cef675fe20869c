// The only file that includes CLI11: it costs seconds to compile.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

#include "engine/app/options.h"

namespace engine::app {
namespace {

const char* ProgramName(Program p) {
  switch (p) {
    case Program::Game:
      return "zelmorix";
    case Program::Play:
      return "zelmorix-play";
    case Program::Bench:
      return "zelmorix-bench";
  }
  return "zelmorix";
}

// Writes w and h only on success, so a refused text leaves the caller's sizes alone. "1280x720"
// scans as 1280, 'x' and 720; each side must be at least 64, so "63x720" is refused.
bool ParseSize(const std::string& text, int& w, int& h) {
  int a = 0, b = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X') || a < 64 || b < 64)
    return false;
  w = a;
  h = b;
  return true;
}

}  // namespace

std::optional<double> ParseIsoTime(const std::string& text) {
  std::tm tm{};
  int y, mo, d, hh = 0, mm = 0, ss = 0;
  int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &hh, &mm, &ss);
  // sscanf returns how many fields it filled: a date alone gives 3 and means midnight, a full time
  // gives 6. "2026-04-08T09:00" gives 5 and is refused.
  if (n != 3 && n != 6) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 60) return std::nullopt;
  // tm counts years from 1900 and months from 0, so 2026-04 becomes 126 and 3. timegm reads the
  // fields as UTC, where mktime would apply the machine's time zone.
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = hh;
  tm.tm_min = mm;
  tm.tm_sec = ss;
  return double(timegm(&tm));
}

// Text that needs more than CLI11's own checks is parsed into local strings and converted
// afterwards. A flag is registered only for the programs that take it, so the desktop game refuses
// --size as unknown.
Parsed ParseCommandLine(Program program, int argc, char** argv) {
  Parsed out;
  Options& o = out.options;
  o.program = program;
  CLI::App cli{program == Program::Game ? "Zelmorix, a school-life game"
               : program == Program::Play
                   ? "Runs the game from a script, without a window, on a virtual clock"
                   : "Measures frames, loading and memory of the game",
               ProgramName(program)};
  cli.set_version_flag("--version", std::string(ProgramName(program)) + " " + kVersion);
  std::string data_dir, settings, size, now;
  cli.add_option("--data-dir", data_dir, "Folder for the saved game and shared pictures");
  cli.add_option("--settings", settings, "Settings file (TOML)");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
  cli.add_flag("--verbose", o.verbose, "Show trace lines");
  if (program != Program::Game) {
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT");
    cli.add_option("--fps", o.fps, "Frames a second")->check(CLI::Range(10, 500));
  }
  if (program == Program::Play) {
    constexpr uint64_t kDefaultPlaySeed = 1;
    uint64_t seed = 0;
    // The option converts to true only when the flag was given, so --seed 0 stays 0 while a
    // missing flag gives 1.
    auto* seed_opt = cli.add_option("--seed", seed, "Random seed");
    cli.add_option("--now", now, "Start time, such as 2026-04-08T09:00:00");
    cli.add_option("script", o.script, "Script file, or - for standard input")->required();
    try {
      cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
      // CLI11 throws for --help and --version too; exit prints the text and returns 0 for those,
      // and its other codes become 2.
      out.exit_code = cli.exit(e) == 0 ? 0 : 2;
      return out;
    }
    // A scripted run repeats itself unless told otherwise: the same script, seed and clock, the same run.
    o.seed = *seed_opt ? seed : kDefaultPlaySeed;
  } else {
    try {
      cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
      out.exit_code = cli.exit(e) == 0 ? 0 : 2;
      return out;
    }
  }
  o.data_dir = data_dir;
  o.settings_file = settings;
  // Neither check returns at once, so a bad --size and a bad --now are both told in one run.
  if (!size.empty() && !ParseSize(size, o.width, o.height)) {
    std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", size.c_str());
    out.exit_code = 2;
  }
  if (!now.empty()) {
    o.now_unix = ParseIsoTime(now);
    if (!o.now_unix) {
      std::fprintf(stderr, "--now: expected a time such as 2026-04-08T09:00:00, not \"%s\"\n", now.c_str());
      out.exit_code = 2;
    }
  }
  return out;
}

}  // namespace engine::app
