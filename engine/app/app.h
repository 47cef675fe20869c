// Starting and running a program of ours: every engine service in its order, bad input told once,
// then the desktop loop. The game hands in what only it knows.
#pragma once

#include <functional>
#include <string>

#include "engine/app/options.h"

namespace engine::app {

struct GameHooks {
  std::string first_scene;               // the scene a plain start loads
  std::string window_icon;               // a picture of the content shown as the window's icon
  std::function<void()> register_types;  // component types, template sources, anything content names
};

struct StartResult {
  bool ok = false;
  int exit_code = 0;
  std::string message;  // the one clear message when not ok
};

// Sets up the services for options.program: the scripted player runs without a window (it draws only
// for pictures) and the benchmark draws offscreen. Loads the first scene (or --scene).
StartResult Start(const Options& options, const GameHooks& game);
// One frame of the desktop loop: input, the frame, the swap, the pace. False once quit is asked.
bool Tick();
// The desktop loop until the window closes.
int Run();
// Sends nothing further, commits the store and releases the data lock.
void Stop();

const Options& Current();

}  // namespace engine::app
