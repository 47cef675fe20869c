// Small developer scripts: Move slides its object at a constant rate, gotoGameTest goes straight into
// the game scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"

namespace game {

class Move : public engine::Component {
 public:
  // A frame's move is motion x this; a rate per frame, so the speed follows the frame rate.
  static constexpr float kStepPerFrame = 0.02f;

  std::string type_name() const override { return "Move"; }
  void Load(const engine::Props& p) { motion = p.GetVec3("motion", motion); }
  void OnFrame() override;

  engine::Vec3 motion{0, 0, 1};
};

class gotoGameTest : public engine::Component {
 public:
  std::string type_name() const override { return "gotoGameTest"; }
  void Load(const engine::Props&) {}
  void OnCreated() override;
};

}  // namespace game
