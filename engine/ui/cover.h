// A panel that covers the view: a full-screen panel or a dialog. While one is shown, a canvas that
// gives way to covers (a notice) draws just beneath the first of them, whatever its sort order, so a
// notice already on screen passes behind the panel; and the game can ask whether the view is covered
// before it puts something new on screen.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::ui {

class Canvas;

class Cover : public Component {
 public:
  std::string type_name() const override { return "Cover"; }
  void Load(const Props&) {}
  void OnCreated() override;
};

// Whether any cover is shown: alive, enabled and active in the hierarchy.
bool ViewCovered();
// Whether a cover other than the one on `screen` is shown.
bool ViewCoveredBesides(const Object& screen);

// Screen canvases in draw order: each one that gives way to covers moves to just before the first
// canvas that holds a shown cover or side panel (aside.h), when it would draw after it; one that
// belongs to a shown cover (Canvas::belongs_to) moves to just after the canvas that holds that one.
void PutBeneathCovers(std::vector<Canvas*>& screen_canvases);

}  // namespace engine::ui
