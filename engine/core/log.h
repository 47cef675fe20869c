// Log lines. Trace lines show only with --verbose; info, warnings and errors always go to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Trace, Info, Warn, Error };

void SetVerbose(bool verbose);
bool Verbose();
void Write(Level level, std::string_view text);
// Tests and the scripted player listen to every line.
void SetSink(std::function<void(Level, std::string_view)> sink);

template <class... A>
void Trace(fmt::format_string<A...> f, A&&... a) {
  if (Verbose()) Write(Level::Trace, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine::log
