// A scripted run: the real game on a virtual clock, advanced frame by frame as fast as it can go.
// Input is fed before each frame as a finger and a keyboard would give it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace play {

class Session {
 public:
  Session(int fps, double start_unix_seconds);

  // One frame of 1/fps seconds: feeds the held keys and the pointer, then runs the game.
  void Frame();
  // Frames until `seconds` of virtual time have passed (at least one).
  void Advance(double seconds);
  // Frames until `done` holds, at most `limit` seconds; false when it never did.
  bool AdvanceUntil(const std::function<bool()>& done, double limit);

  void Hold(engine::input::Key key, bool down);
  void ReleaseKeys();
  // The pointer goes down at `pixel` this frame and up at the next.
  void Tap(engine::Vec2 pixel);
  void PointerDown(engine::Vec2 pixel);
  void PointerMove(engine::Vec2 pixel);
  void PointerUp(engine::Vec2 pixel);
  void Type(const std::string& text);
  // Runs the game's frames through `runner` (given the frame to run) instead of straight; none restores it.
  void SetFrameRunner(std::function<void(const std::function<void()>&)> runner) {
    runner_ = std::move(runner);
  }

  double now() const { return now_; }
  // The wall clock reads `unix_seconds` now and runs on from there (a script's date).
  void SetWallClock(double unix_seconds) { start_unix_ = unix_seconds - now_; }
  int fps() const { return fps_; }
  // Errors since the run began: thrown game callbacks and content that was asked for and missing.
  size_t errors_seen() const;
  std::string last_error() const;

 private:
  struct PointerEvent {
    engine::Vec2 at;
    enum { Down, Move, Up } kind;
  };
  int fps_;
  double now_ = 0;
  double start_unix_;
  std::set<engine::input::Key> held_;
  std::set<engine::input::Key> released_;  // told at the next frame, so the edge is seen
  std::vector<PointerEvent> pointer_queue_;
  std::string typed_;
  std::function<void(const std::function<void()>&)> runner_;
  size_t base_errors_ = 0;
  size_t base_missing_ = 0;
};

}  // namespace play
