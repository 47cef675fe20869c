/*
 * Sends a line to one place: the sink if one is set, otherwise stderr with its level's prefix.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {

bool g_verbose = false;
std::function<void(Level, std::string_view)> g_sink;

const char* Prefix(Level level) {
  switch (level) {
    case Level::Trace:
      return "";
    case Level::Info:
      return "";
    case Level::Warn:
      return "warning: ";
    case Level::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void SetVerbose(bool verbose) { g_verbose = verbose; }
bool Verbose() { return g_verbose; }
void SetSink(std::function<void(Level, std::string_view)> sink) { g_sink = std::move(sink); }

void Write(Level level, std::string_view text) {
  // Tested before the sink, so a sink too gets trace lines only while verbose is on.
  if (level == Level::Trace && !g_verbose) return;
  if (g_sink) {
    g_sink(level, text);
    return;
  }
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
}

}  // namespace engine::log
