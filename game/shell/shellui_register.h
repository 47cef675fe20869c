// Lets content name the relays and the low-resolution camera of the shell's screen services.
#pragma once

namespace game {

void RegisterShellUi();

}  // namespace game
