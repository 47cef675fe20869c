// Lets content name the shell's components ("Main", "Com", "Predata", "Splash"...). Call once at start.
#pragma once

namespace game {

void RegisterShell();

}  // namespace game
