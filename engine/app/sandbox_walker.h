// The figure of the engine's own test scene: walks with W, A, S, D on our character controller,
// jumps with Q, turns the camera with the arrow keys, and plays "walk" or "idle" on its model.
// It exists so the engine can be tried and checked without the game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::app {

class SandboxWalker : public Component {
 public:
  std::string type_name() const override { return "SandboxWalker"; }
  void Load(const Props& p);
  void OnStep() override;
  void OnFrame() override;

 private:
  Vec3 WishDirection() const;
  void Face(Vec3 direction);
  void Animate(bool moving);

  float speed_ = 4.8f;         // metres a second
  float jump_speed_ = 5.0f;    // metres a second upwards
  float turn_speed_ = 120.0f;  // camera degrees a second
  float vertical_speed_ = 0;
  float camera_yaw_ = 0;
  bool moving_ = false;
};

void RegisterSandbox();

}  // namespace engine::app
