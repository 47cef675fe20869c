// What a program of ours is started with: the desktop game, the scripted player and the benchmark
// share one set of flags, so they start the game the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::app {

enum class Program { Game, Play, Bench };

struct Options {
  Program program = Program::Game;
  std::filesystem::path data_dir;  // empty: $XDG_DATA_HOME/zelmorix (play, bench: a new temporary folder)
  std::filesystem::path settings_file;  // empty: $XDG_CONFIG_HOME/zelmorix/settings.toml
  std::filesystem::path content_dir;    // empty: the content baked beside the program
  std::string scene;                    // empty: the game's first scene
  bool verbose = false;
  // The scripted player's and the benchmark's own.
  std::optional<uint64_t> seed;
  std::optional<double> now_unix;  // --now 2026-04-08T09:00:00, read as UTC
  int width = 1280;
  int height = 720;
  int fps = 60;
  std::string script;  // a path, or "-" for standard input
  bool headless = false;
};

constexpr const char* kVersion = "1.0";

// Parses argv. Returns the options, or an exit code when the program should stop at once
// (--help, --version: 0; a bad flag: 2, with its message already printed).
struct Parsed {
  Options options;
  std::optional<int> exit_code;
};
Parsed ParseCommandLine(Program program, int argc, char** argv);

// "2026-04-08T09:00:00" as Unix seconds (UTC); nullopt when malformed.
std::optional<double> ParseIsoTime(const std::string& text);

}  // namespace engine::app
