#include "game/shell/buttons.h"

namespace Com {

engine::Ref<engine::Object> Btn(std::string_view /*btnPath*/, std::function<void()> /*callBack*/,
                                bool /*isSE*/) {
  // TODO: what is missing: the button element's click listener and the click sound.
  return {};
}

}  // namespace Com
