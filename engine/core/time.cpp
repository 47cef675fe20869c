/*
 * Keeps the process-wide clocks, which move only in BeginFrame, so reads between two calls agree.
 * Each frame takes a reading from the injected source or the steady clock, turns it into a clamped
 * elapsed time and adds that to unscaled time, then adds it to game time after scaling. WallClock
 * stands apart and is read afresh on each call.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine::time {
namespace {

struct Clocks {
  std::function<double()> unscaled_source;
  std::function<double()> wall_source;
  // Negative means there is no earlier reading, so the next BeginFrame counts zero elapsed time.
  double last_source = -1;
  double unscaled = 0;
  double game = 0;
  double delta = 0;
  double unscaled_delta = 0;
  double step_alpha = 0;
  float scale = 1;
  uint64_t frames = 0;
  int target_fps = 60;
};

Clocks& C() {
  static Clocks c;
  return c;
}

double SteadySeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double Game() { return C().game; }
double Unscaled() { return C().unscaled; }
double Delta() { return C().delta; }
double UnscaledDelta() { return C().unscaled_delta; }
double FixedDelta() { return kFixedStep; }
double StepAlpha() { return C().step_alpha; }
float Scale() { return C().scale; }
void SetScale(float scale) { C().scale = std::max(0.0f, scale); }
uint64_t FrameCount() { return C().frames; }
void SetStepAlpha(double alpha) { C().step_alpha = alpha; }
void SetTargetFrameRate(int fps) { C().target_fps = fps > 0 ? fps : 60; }
int TargetFrameRate() { return C().target_fps; }

double WallClock() {
  if (C().wall_source) return C().wall_source();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SetUnscaledSource(std::function<double()> source) {
  C().unscaled_source = std::move(source);
  // Readings from two sources do not share an origin, so their difference would be a false jump.
  C().last_source = -1;
}
void SetWallClockSource(std::function<double()> unix_seconds) { C().wall_source = std::move(unix_seconds); }

void BeginFrame(double max_delta) {
  auto& c = C();
  double now = c.unscaled_source ? c.unscaled_source() : SteadySeconds();
  double elapsed = c.last_source < 0 ? 0 : std::max(0.0, now - c.last_source);
  c.last_source = now;
  // A stall (a breakpoint, a slow load) must not become one giant step.
  elapsed = std::min(elapsed, max_delta);
  c.unscaled_delta = elapsed;
  c.unscaled += elapsed;
  // With max_delta 0.25 and scale 0.5, a 3-second stall adds 0.25 to unscaled time and 0.125 to
  // game time.
  c.delta = elapsed * c.scale;
  c.game += c.delta;
  c.frames++;
}

}  // namespace engine::time
