/*
 * Sizes a rectangle from its anchors and its parent's size, and keeps its position in the owner's
 * local position.
 */
#include "engine/ui/rect.h"

namespace engine::ui {

void RectTransform::Load(const Props& p) {
  // Applied first, so that anchor_min or anchor_max can still override one end.
  if (p.Has("anchor")) anchor_min = anchor_max = p.GetVec2("anchor");
  anchor_min = p.GetVec2("anchor_min", anchor_min);
  anchor_max = p.GetVec2("anchor_max", anchor_max);
  pivot = p.GetVec2("pivot", pivot);
  size_delta = p.GetVec2("size", size_delta);
}

Vec2 RectTransform::anchored_position() const { return Vec2(owner().local_position()); }

void RectTransform::set_anchored_position(Vec2 p) {
  Vec3 local = owner().local_position();
  owner().set_local_position({p.x, p.y, local.z});
}

Vec2 RectTransform::size() const { return (anchor_max - anchor_min) * parent_size_ + size_delta; }

// Inverse of size(): a width of 150 with anchors 0 to 1 in a parent 200 wide stores -50.
void RectTransform::SetSize(Vec2 size) { size_delta = size - (anchor_max - anchor_min) * parent_size_; }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change, because size() depends on them.
  Vec2 keep = size();
  anchor_min = min;
  anchor_max = max;
  SetSize(keep);
}

}  // namespace engine::ui
