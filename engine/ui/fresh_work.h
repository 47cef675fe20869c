// Decoding a picture and shaping a text are the dear parts of drawing the UI: a list that opens with
// a screenful of icons would stop the frame that shows it for tens of milliseconds. A frame takes such
// work while its allowance lasts, and always one piece, so that everything arrives; what is left
// waits for the next frame, and each element shows once its turn has come.
#pragma once

#include <functional>
#include <optional>

namespace engine::ui {

// Milliseconds of such work a frame may take; none (the default, for tests and tools that build one
// frame and look at it) takes everything at once.
void SetFreshWorkAllowance(std::optional<double> ms_per_frame);
// A new frame's allowance; the UI's draw calls it before its elements draw.
void BeginFreshWorkFrame();
// Runs work when the frame may still take it, and says whether it did.
bool DoFreshWork(const std::function<void()>& work);

}  // namespace engine::ui
