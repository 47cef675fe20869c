// Binding click handlers to the buttons of the screen.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

namespace Com {

// Adds a click handler to the button of the shown object at btnPath (a leading "/" also finds it
// under a hidden parent); with isSE the click sound plays after the callback. Returns the object.
engine::Ref<engine::Object> Btn(std::string_view btnPath, std::function<void()> callBack, bool isSE = true);

}  // namespace Com
