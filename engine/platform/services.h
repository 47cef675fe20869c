// Keeps the platform's services running: delivers their queued events on the main thread.
#pragma once

namespace engine::platform {

// Adds an input-phase hook that updates adverts, notifications and analytics every frame.
void InstallServiceHooks();
// The same work, for a loop that runs the phases itself (the scripted player between frames).
void UpdateServices();

}  // namespace engine::platform
