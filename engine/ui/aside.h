// A panel or a row of buttons at one side of the view that leaves the rest of it open (a shop list, the
// motion bar, the round buttons of the game screen). Unlike a cover it holds nothing back: notices keep
// to the open part beside it, those already rising when it opens too; while one moves there it passes
// behind the panel (cover.h).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/render/ui_draw.h"

namespace engine::ui {

class Aside : public Component {
 public:
  std::string type_name() const override { return "Aside"; }
  void Load(const Props&) {}
  void OnCreated() override;
};

// The objects of the shown asides: alive, enabled and active in the hierarchy.
std::vector<const Object*> ShownAsideObjects();
// The window pixels each shown aside takes, as last laid out: the bounds of its shown rectangles.
// One not laid out yet takes none.
std::vector<render::PixelRect> ShownAsides();

}  // namespace engine::ui
