/*
 * Drives the engine from a clock that moves only in Frame. Key, pointer and text calls merely
 * store input; the next frames hand it to the engine, so nothing takes effect until Frame runs,
 * directly or through Advance and AdvanceUntil. Error counts are taken relative to the engine's
 * totals at construction.
 */
#include "tools/play/session.h"

#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace play {

Session::Session(int fps, double start_unix_seconds)
    : fps_(fps > 0 ? fps : 60), start_unix_(start_unix_seconds) {
  // Both sources capture this, so the session must stay at its address and outlive the engine's
  // last use of them.
  engine::time::SetUnscaledSource([this] { return now_; });
  engine::time::SetWallClockSource([this] { return start_unix_ + now_; });
  base_errors_ = engine::GuardedErrorCount();
  base_missing_ = engine::resources::MissingCount();
}

void Session::Frame() {
  namespace input = engine::input;
  // The clock moves first, so that the input and the game's frame both see the new time.
  now_ += 1.0 / fps_;
  input::BeginFrame();
  for (auto key : held_) input::FeedKey(key, true);
  for (auto key : released_) input::FeedKey(key, false);
  released_.clear();
  // One pointer change a frame, so every press and release is seen as its own edge.
  if (!pointer_queue_.empty()) {
    PointerEvent e = pointer_queue_.front();
    pointer_queue_.erase(pointer_queue_.begin());
    if (e.kind == PointerEvent::Move)
      input::FeedPointerMove(e.at);
    else
      input::FeedPointer(e.at, e.kind == PointerEvent::Down);
  }
  if (!typed_.empty()) {
    input::FeedText(typed_);
    typed_.clear();
  }
  if (runner_)
    runner_(engine::RunFrame);
  else
    engine::RunFrame();
}

void Session::Advance(double seconds) {
  // Rounds to whole frames: at 60 fps, 0.3 s gives 18, and 0 s still gives one.
  int frames = std::max(1, int(std::lround(seconds * fps_)));
  for (int i = 0; i < frames; ++i) Frame();
}

// The condition is asked before each frame, so one that already holds costs no frame, and once
// more after the last.
bool Session::AdvanceUntil(const std::function<bool()>& done, double limit) {
  int frames = int(std::ceil(limit * fps_));
  for (int i = 0; i <= frames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void Session::Hold(engine::input::Key key, bool down) {
  if (down) {
    held_.insert(key);
  } else {
    // Only a key that was held gets a release; letting go of another feeds nothing.
    if (held_.erase(key)) released_.insert(key);
  }
}

void Session::ReleaseKeys() {
  released_.insert(held_.begin(), held_.end());
  held_.clear();
}

// Queues two events, and Frame takes one at a time, so the tap needs two frames to play out.
void Session::Tap(engine::Vec2 pixel) {
  PointerDown(pixel);
  PointerUp(pixel);
}
void Session::PointerDown(engine::Vec2 pixel) { pointer_queue_.push_back({pixel, PointerEvent::Down}); }
void Session::PointerMove(engine::Vec2 pixel) { pointer_queue_.push_back({pixel, PointerEvent::Move}); }
void Session::PointerUp(engine::Vec2 pixel) { pointer_queue_.push_back({pixel, PointerEvent::Up}); }
void Session::Type(const std::string& text) { typed_ += text; }

size_t Session::errors_seen() const {
  return engine::GuardedErrorCount() - base_errors_ + engine::resources::MissingCount() - base_missing_;
}

std::string Session::last_error() const { return engine::LastGuardedError(); }

}  // namespace play
