// The frame: input, physics steps, contacts, frame handlers, timers and tweens, animation, late
// handlers, visibility, draw, destruction, store commit. Engine folders hook into their phase.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Phase {
  Input,
  Physics,   // the physics hook owns the fixed-step accumulator: per due step it calls
             // DispatchStep() (component step handlers) and then steps the world
  Contacts,  // delivers the queued begins and ends
  Frame,     // component frame handlers (and starts pending components first)
  TimersTweens,
  Animation,
  Late,  // component late handlers
  Visibility,
  Draw,
  Destruction,
  StoreCommit,
  Count
};

// Registers work for a phase; several per phase run in registration order.
void AddPhaseHook(Phase phase, std::string name, std::function<void()> fn);
void ClearPhaseHooks();

// Runs one whole frame on the current clocks.
void RunFrame();
// Set when the program should stop (window closed, quit asked); the desktop loop checks it.
void RequestQuit();
bool QuitRequested();

// Component dispatch, for the phases above: starts pending components, then calls the handler
// on every active component in a stable order.
void StartPendingComponents();
void DispatchFrame();
void DispatchStep();
void DispatchLate();
// The pause notice (minimising, closing, full-screen adverts) to every component that handles it.
void DispatchPause(bool paused);

}  // namespace engine
