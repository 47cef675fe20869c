// Lets content name the developer test scenes' components. Call once at start.
#pragma once

namespace game {

void RegisterTestScenes();

}  // namespace game
