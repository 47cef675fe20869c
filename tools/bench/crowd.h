// The figures of the campus crowd: a frame of play with many characters about, with and without drawing.
#pragma once

#include <functional>

namespace bench {

// In the running game scene, around the player: prints sim_ms and sim_crowd_ms (frames without
// drawing, 50 characters alive of which 30 act, then 130 and 65), crowd_ms and crowd_triangles
// (130 and 65, drawn). frame runs one frame of the game.
void PrintCrowdFigures(const std::function<void()>& frame);

}  // namespace bench
