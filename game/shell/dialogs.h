// Dialogs: a panel copied from a template with a message and one to four buttons. A press destroys
// the dialog at once and only then calls back, so a callback may open the next dialog straight away.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/shell/action_data.h"

namespace Com {

// OK (callBack), OK and Cancel (is2Btn, callBack2), the reward-video offer (isRewardMovieBtn), or a
// row of numbered buttons (callBacks). imgInfo names a child to show. Returns the dialog.
engine::Ref<engine::Object> ShowDialog(std::string_view msg, std::function<void()> callBack = {},
                                       bool is2Btn = false, std::function<void()> callBack2 = {},
                                       bool isMini = false, bool isRewardMovieBtn = false,
                                       std::string_view imgInfo = {},
                                       std::optional<std::vector<ActionData>> callBacks = std::nullopt);

}  // namespace Com
