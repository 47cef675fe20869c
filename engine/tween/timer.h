// Delayed calls and repeating timers. A timer never fires inside the call that arms it, even at delay 0;
// it survives a scene change unless bound to an owner; it can be killed (also by itself, or after
// firing), paused and resumed. Timers use unscaled time unless asked for game time.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Timer {
 public:
  Timer() = default;
  bool alive() const;
  void Kill();
  void Pause();
  void Resume();
  uint64_t id() const { return id_; }
  explicit Timer(uint64_t id) : id_(id) {}

 private:
  uint64_t id_ = 0;
};

enum class Clock { Unscaled, Game };
// Now, in seconds, on that clock.
double ClockSeconds(Clock clock);

struct TimerOptions {
  Clock clock = Clock::Unscaled;
  int repeat = 0;       // extra firings after the first; -1 forever
  float interval = -1;  // between repeats; defaults to the delay
};

Timer After(float seconds, std::function<void()> fn, TimerOptions options = {});
// Dropped with its owner: when the owner dies the timer dies without firing.
Timer After(Ref<Object> owner, float seconds, std::function<void()> fn, TimerOptions options = {});
Timer Every(float seconds, std::function<void()> fn, TimerOptions options = {});
void KillAllTimers();
// Timers armed and not yet dead, for checks that nothing piles up.
size_t TimerCount();
// For the frame loop.
void AdvanceTimers();

}  // namespace engine
