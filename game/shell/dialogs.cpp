#include "game/shell/dialogs.h"

namespace Com {

engine::Ref<engine::Object> ShowDialog(std::string_view /*msg*/, std::function<void()> /*callBack*/,
                                       bool /*is2Btn*/, std::function<void()> /*callBack2*/, bool /*isMini*/,
                                       bool /*isRewardMovieBtn*/, std::string_view /*imgInfo*/,
                                       std::optional<std::vector<ActionData>> /*callBacks*/) {
  // TODO: what is missing: the dialog templates, their text and their buttons.
  return {};
}

}  // namespace Com
