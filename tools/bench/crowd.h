// The figures of the campus crowd: a frame of play with many characters about, with and without drawing.
#pragma once

#include <functional>

namespace bench {

// Plays the game scene from its opening panel, then prints sim_ms, sim_crowd_ms, crowd_ms and
// crowd_triangles. medianFrameMs times frames as the rest of the bench does.
void PrintCrowdFigures(const std::function<double()>& medianFrameMs);

}  // namespace bench
