// What the engine needs to know of the game to start it: its first scene and the types its content
// names. Shared by the game, the scripted player and the benchmark.
#pragma once

#include "engine/app/app.h"

namespace game {

engine::app::GameHooks Hooks();

}  // namespace game
