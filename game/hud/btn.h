// The game screen's buttons.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace Btn {

// The motion panel's labels by motion key; absent until the panel is built.
inline std::optional<std::map<std::string, engine::Ref<engine::ui::Text>>> _motionBtnTexts;

}  // namespace Btn
