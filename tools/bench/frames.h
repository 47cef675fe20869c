// Frame timing and memory readings shared by the benchmark's figures.
#pragma once

#include <chrono>
#include <functional>

namespace bench {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d);
// One frame as the player would wait for it: the whole frame, then the GPU finishing it.
double TimedFrame(const std::function<void()>& frame);
// The median of 25 frames after a short warm-up.
double MedianFrameMs(const std::function<void()>& frame);
// Peak and current resident memory of this process, in MiB.
double PeakMib();
double ResidentMib();

}  // namespace bench
