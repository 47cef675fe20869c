// The save summary sent to the game's server at fixed events.
#pragma once

#include <string_view>

namespace Com {

// Uploads the save summary with this event name; no result, no failure reported.
void SaveSaver(std::string_view eventStr);

}  // namespace Com
