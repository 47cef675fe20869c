// The root of a UI tree. A screen canvas spans the window: a reference of 800 x 450 canvas units,
// origin at the centre, y up, scaled to the window's pixels by a blend of the width and height ratios
// (`match` 0: width decides, 1: height decides). A canvas that follows the world sits under a 3D object
// (a bubble, a name label, a gauge over a character): its origin is that object's pixel on screen, it
// hides while the point is behind the camera, and it hides and dies with the object.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"

namespace engine::ui {

constexpr Vec2 kReferenceSize{800, 450};

class Canvas : public Component {
 public:
  std::string type_name() const override { return "Canvas"; }
  // "match", "fit", "sort_order", "follow_world", "keep_clear", "beneath_covers".
  void Load(const Props& p);

  float match = 0.5f;
  // A panel that must be seen whole: the smaller of the width and height ratios decides, so the
  // whole reference stays inside any window (match is then not used).
  bool fit = false;
  int sort_order = 0;  // higher draws later (on top); equal ones keep the scene's order
  bool follow_world = false;
  // A screen canvas whose words must stay readable (a notice): a bubble or label over a character that
  // its letters would cross is not drawn meanwhile.
  bool keep_clear = false;
  // Draws beneath a shown cover (cover.h) even when its sort order is higher: a notice that must not
  // hide a panel.
  bool beneath_covers = false;
  // The covering panel whose own words this canvas shows (a notice that belongs to it): while that one
  // is shown, this draws just above it, and beneath any cover opened over it.
  Ref<Object> belongs_to;

  // Window pixels per canvas unit for a window of `window` pixels.
  float ScaleFactor(Vec2 window) const;

  void OnCreated() override;
  // Every canvas made and not destroyed, shown or not, so a frame need not walk the whole scene.
  static std::vector<Ref<Canvas>> All();
  // Changes whenever a canvas is made or found destroyed by All().
  static uint64_t Generation();
};

}  // namespace engine::ui
