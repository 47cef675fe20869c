// Suspend and resume: the app going to the background (or a full-screen advert opening) and coming
// back. Each path acts once per suspension; the game scene shows its pause dialog on return.
#pragma once

namespace Com {

void OnSuspend();
void OnResume();
// Time scale 0 and 1.
void Pause();
void Resume();

}  // namespace Com
