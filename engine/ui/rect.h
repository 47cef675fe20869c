// The rectangle of a UI object. Its anchors pick a point or an area of the parent's rectangle, its
// pivot the point of its own that sits at the object's local position (x, y, in canvas units, from the
// anchors), and size_delta the size beyond what the anchors span. The local scale scales about the
// pivot. An object of a canvas without one fills its parent's rectangle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"
#include "engine/render/ui_draw.h"

namespace engine::ui {

class RectTransform : public Component {
 public:
  std::string type_name() const override { return "RectTransform"; }
  // "anchor_min", "anchor_max", "pivot", "size" (the size delta); the position is the object's.
  void Load(const Props& p);

  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size_delta{100, 100};

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);
  // Sets both anchors (and the pivot when given) to one point, keeping the size.
  void SetAnchors(Vec2 min, Vec2 max);
  // The own size in canvas units: what the anchors span of the parent, as last laid out, plus size_delta.
  Vec2 size() const;
  void SetSize(Vec2 size);

  // As laid out this frame, in window pixels.
  const render::PixelRect& pixel_rect() const { return pixel_rect_; }
  float px_per_unit() const { return px_per_unit_; }

  // Internal to the layout.
  void SetLaidOut(const render::PixelRect& rect, float px_per_unit, Vec2 parent_size_units) {
    pixel_rect_ = rect;
    px_per_unit_ = px_per_unit;
    parent_size_ = parent_size_units;
  }

 private:
  render::PixelRect pixel_rect_;
  float px_per_unit_ = 1;
  Vec2 parent_size_{0};
};

}  // namespace engine::ui
