// Three clocks. Wall clock (calendar), unscaled time and game time (scaled, from process start,
// constant within a frame). All three can be injected, so a scripted run is repeatable.
#pragma once

#include <cstdint>
#include <functional>

namespace engine::time {

constexpr double kFixedStep = 0.02;  // seconds of game time per physics step

// Seconds since process start, the same for every read within one frame.
double Game();  // scaled
double Unscaled();
double Delta();  // game seconds this frame (0 while the time scale is 0)
double UnscaledDelta();
double FixedDelta();  // kFixedStep, for step handlers
// Fraction between the last two fixed steps, for drawing.
double StepAlpha();
float Scale();
void SetScale(float scale);
uint64_t FrameCount();
// Unix seconds, with a fraction; from the injected wall clock in scripted runs.
double WallClock();

// The frame loop advances the clocks by the real elapsed time, or by what the injected source says.
// `source` returns unscaled seconds since start.
void SetUnscaledSource(std::function<double()> source);
void SetWallClockSource(std::function<double()> unix_seconds);
// Called by the frame loop at the start of every frame; long stalls are clamped to max_delta.
void BeginFrame(double max_delta = 0.25);
void SetStepAlpha(double alpha);
// Target frame rate of the desktop loop (the game may ask for 30 or 60).
void SetTargetFrameRate(int fps);
int TargetFrameRate();

}  // namespace engine::time
