// The game's figures: the real game driven along its road with the scripted player's commands, each
// frame timed as it is drawn.
#pragma once

#include <chrono>

namespace bench {

// From launch (the moment the program started) through the home screen, the campus, a round of warps
// and ten trips home and back; prints launch_ms, home_ms, load_game_ms, the places' *_ms and
// *_triangles, worst_hitch_ms (with the worst frame of each kind: warp_hitch_ms, quest_list_hitch_ms,
// clothes_list_hitch_ms) and growth_percent.
void PrintGameFigures(std::chrono::steady_clock::time_point launch);

}  // namespace bench
