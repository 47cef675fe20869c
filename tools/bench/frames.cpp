/*
 * Times frames and reads this process's memory for the benchmark. MedianFrameMs runs ten untimed
 * warm-up frames, then takes the median of 25 timed ones, so a few slow frames do not move the
 * figure.
 */
#include "tools/bench/frames.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace bench {
namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 5;  // medians of 25 frames, taken in rounds
constexpr int kWarmFrames = 10;

// Sorts its own copy. For an even count it returns the upper of the two middle values, and for
// none 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The key must include the colon, as in "VmRSS:". Returns 0 when the file or the key is absent.
double StatusMib(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == wanted) {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double TimedFrame(const std::function<void()>& frame) {
  auto start = Clock::now();
  frame();
  // Waits for the GPU before the clock is read, so its work counts too.
  engine::render::Finish();
  return Ms(Clock::now() - start);
}

double MedianFrameMs(const std::function<void()>& frame) {
  for (int i = 0; i < kWarmFrames; ++i) TimedFrame(frame);
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round)
    for (int i = 0; i < kFramesPerRound; ++i) times.push_back(TimedFrame(frame));
  return Median(times);
}

double PeakMib() { return StatusMib("VmHWM:"); }
double ResidentMib() { return StatusMib("VmRSS:"); }

}  // namespace bench
