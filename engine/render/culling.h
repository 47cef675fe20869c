// Culling: by frustum, far plane, per-layer distance and rooms. It runs in the visibility phase even
// without a GPU, because characters wake on its events.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::render {

constexpr int kLayerCount = 32;

// Renderers on this layer whose bounds lie wholly further than metres from the camera are culled; 0
// removes the limit.
void SetLayerCullDistance(int layer, float metres);
float LayerCullDistance(int layer);

// Everything under a room's object is hidden while the camera is outside its box and outside every
// box it can be seen from (the corridor before its doors, a room beyond a doorway), all local to the
// room's object. It is hidden too while the camera is in a box it is hidden from, though that lies in
// its box: the inside of a building with opaque walls, for the outdoors. Such a box may have an
// opening (a doorway out), through which the room is seen while the opening is in view. Things
// outside every room are always candidates.
class Room : public Component {
 public:
  Room();
  ~Room() override;
  std::string type_name() const override { return "Room"; }
  void Load(const Props& p);
  bool Contains(Vec3 world_point) const;  // in its own box
  // In its own box or one it is seen from, and in no box it is hidden from; openings count as in view.
  bool SeenFrom(Vec3 world_point) const;

  struct Box {
    Vec3 center{0};
    Vec3 size{1};
  };
  struct Blind {
    Box box;
    std::optional<Box> opening;
  };
  Vec3 center{0};
  Vec3 size{1};
  std::vector<Box> seen_from;
  std::vector<Blind> hidden_from;
};

// Forwards visibility: on an ancestor of renderers, it makes the components of its own object hear
// OnVisible when the first renderer under it is seen and OnInvisible when the last one is lost.
class VisibilityRelay : public Component {
 public:
  std::string type_name() const override { return "VisibilityRelay"; }
  void Load(const Props&) {}
  bool visible() const { return seen_ > 0; }

  // Internal to culling.
  int seen_ = 0;
};

// Culls every renderer against the main camera and sends the events. The visibility phase calls it;
// tests may call it directly.
void RunVisibility();

}  // namespace engine::render
