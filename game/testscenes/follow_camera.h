// A developer follow camera around the object tagged "Player": it trails the target with some lag,
// Q and E swing it round, F freezes it where it is (it still looks at the target).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"

namespace game {

class CameraController2 : public engine::Component {
 public:
  std::string type_name() const override { return "CameraController2"; }
  // "rotateSpeed" (degrees a frame), "offsetDistance", "offsetHeight" (metres behind and above the
  // target), "smoothing" (the share of the way covered a second).
  void Load(const engine::Props& p);
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  engine::Ref<engine::Object> cameraTarget;
  float rotateSpeed = 0, rotate = 0, offsetDistance = 0, offsetHeight = 0, smoothing = 0;
  engine::Vec3 offset{0};
  bool following = true;
  engine::Vec3 lastPosition{0};
};

// The first object tagged tag, shown or hidden, depth-first over the roots.
engine::Ref<engine::Object> FindWithTag(std::string_view tag);

}  // namespace game
