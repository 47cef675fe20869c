// Something a UI object draws: an image, a text, a slider's bar. A raycast target also takes the
// pointer over its rectangle, so whatever lies under it (a dialog's backdrop over the game screen)
// gets nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;

  virtual void Draw(const DrawContext& /*ctx*/) {}
};

}  // namespace engine::ui
