// Every entry from the engine into the game goes through Guard: it catches, logs and counts the error
// and goes on. The scripted player fails on any counted error.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Runs fn; on an exception logs "error in <where>: <what>" and counts it. Returns false when it threw.
bool Guard(std::string_view where, const std::function<void()>& fn);
size_t GuardedErrorCount();
const std::string& LastGuardedError();
// Observers (the scripted player) hear about each guarded error.
void OnGuardedError(std::function<void(const std::string&)> listener);

}  // namespace engine
