#include "engine/tween/timer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Entry {
  std::function<void()> fn;
  Clock clock = Clock::Unscaled;
  double due = 0;       // on its own clock
  double interval = 0;  // between repeats
  int repeats_left = 0;
  bool bound = false;  // dropped with its owner
  Ref<Object> owner;
  bool paused = false;
  double remaining = 0;  // while paused
  uint64_t armed_pass = 0;
};

struct Timers {
  // Keyed by id, so firing order among equal due times is the order of arming.
  std::map<uint64_t, Entry> entries;
  uint64_t next_id = 1;
  // Counts AdvanceTimers passes; a timer armed during a pass waits for the next one, so even delay 0
  // never fires inside the call that armed it.
  uint64_t pass = 0;
};

Timers& State() {
  static Timers timers;
  return timers;
}

bool OwnerGone(const Entry& e) { return e.bound && !e.owner; }

Timer Arm(bool bound, Ref<Object> owner, float seconds, std::function<void()> fn, TimerOptions options) {
  auto& s = State();
  // An owner that is already gone takes its timer with it.
  if (bound && !owner) return Timer();
  Entry e;
  e.fn = std::move(fn);
  e.clock = options.clock;
  e.due = ClockSeconds(options.clock) + std::max(0.0f, seconds);
  e.interval = std::max(0.0f, options.interval >= 0 ? options.interval : seconds);
  e.repeats_left = options.repeat;
  e.bound = bound;
  e.owner = owner;
  e.armed_pass = s.pass;
  uint64_t id = s.next_id++;
  s.entries.emplace(id, std::move(e));
  return Timer(id);
}

Entry* Lookup(uint64_t id) {
  auto& s = State();
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return nullptr;
  if (OwnerGone(it->second)) {
    s.entries.erase(it);
    return nullptr;
  }
  return &it->second;
}

// The ones due this pass, earliest first, ties in arming order.
std::vector<uint64_t> DueIds() {
  auto& s = State();
  std::vector<std::pair<double, uint64_t>> due;
  for (auto& [id, e] : s.entries)
    if (!e.paused && e.armed_pass != s.pass && ClockSeconds(e.clock) >= e.due) due.emplace_back(e.due, id);
  std::sort(due.begin(), due.end());
  std::vector<uint64_t> ids;
  for (auto& d : due) ids.push_back(d.second);
  return ids;
}

void Fire(uint64_t id) {
  auto& s = State();
  Entry* e = Lookup(id);
  if (!e || e->paused) return;
  // The entry is rescheduled or removed before the call, so the callback may kill or re-arm freely.
  std::function<void()> fn = e->fn;
  if (e->repeats_left != 0) {
    if (e->repeats_left > 0) --e->repeats_left;
    double now = ClockSeconds(e->clock);
    e->due = std::max(e->due + e->interval, now);
    e->armed_pass = s.pass;
  } else {
    s.entries.erase(id);
  }
  Guard("timer", fn);
}

}  // namespace

double ClockSeconds(Clock clock) { return clock == Clock::Game ? time::Game() : time::Unscaled(); }

bool Timer::alive() const { return id_ && Lookup(id_); }

void Timer::Kill() { State().entries.erase(id_); }

void Timer::Pause() {
  Entry* e = Lookup(id_);
  if (!e || e->paused) return;
  e->paused = true;
  e->remaining = e->due - ClockSeconds(e->clock);
}

void Timer::Resume() {
  Entry* e = Lookup(id_);
  if (!e || !e->paused) return;
  e->paused = false;
  e->due = ClockSeconds(e->clock) + e->remaining;
}

Timer After(float seconds, std::function<void()> fn, TimerOptions options) {
  return Arm(false, {}, seconds, std::move(fn), options);
}

Timer After(Ref<Object> owner, float seconds, std::function<void()> fn, TimerOptions options) {
  return Arm(true, owner, seconds, std::move(fn), options);
}

Timer Every(float seconds, std::function<void()> fn, TimerOptions options) {
  options.repeat = -1;
  return Arm(false, {}, seconds, std::move(fn), options);
}

void KillAllTimers() { State().entries.clear(); }
size_t TimerCount() { return State().entries.size(); }

void AdvanceTimers() {
  auto& s = State();
  ++s.pass;
  std::erase_if(s.entries, [](const auto& kv) { return OwnerGone(kv.second); });
  for (uint64_t id : DueIds()) Fire(id);
}

}  // namespace engine
