/*
 * Catches what a callback throws and turns it into a count, a kept message, a log line and a call
 * to each listener, in that order, on one shared state.
 */
#include "engine/core/guard.h"

#include <exception>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct GuardState {
  size_t errors = 0;
  std::string last;
  std::vector<std::function<void(const std::string&)>> listeners;
};

// Built on first use, so listeners can register even during static initialisation.
GuardState& State() {
  static GuardState s;
  return s;
}

void Count(std::string_view where, std::string_view what) {
  auto& s = State();
  s.errors++;
  s.last = fmt::format("error in {}: {}", where, what);
  log::Error("{}", s.last);
  auto listeners = s.listeners;  // a listener may add another
  // A listener added during this loop first hears the next error.
  for (auto& l : listeners) l(s.last);
}

}  // namespace

bool Guard(std::string_view where, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Count(where, e.what());
  } catch (...) {
    Count(where, "unknown exception");
  }
  return false;
}

size_t GuardedErrorCount() { return State().errors; }
const std::string& LastGuardedError() { return State().last; }
void OnGuardedError(std::function<void(const std::string&)> listener) {
  State().listeners.push_back(std::move(listener));
}

}  // namespace engine
