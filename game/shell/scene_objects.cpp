#include "game/shell/scene_objects.h"

namespace Com {

void SetTxt(std::string_view /*key*/, std::string_view /*txt*/, engine::Ref<engine::Object> /*parent*/) {
  // TODO: what is missing: the label look-up and its text.
}

}  // namespace Com
