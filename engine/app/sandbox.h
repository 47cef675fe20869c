// The engine's own test scene, so the engine can be tried and checked without the game. Its figure
// walks with W, A, S, D on our character controller, jumps with Q, turns the camera with the arrow
// keys and plays "walk" or "idle" on its model; its dialog's button closes the dialog.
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
  // Says where the figure stands when the game goes to the background or closes, so a desktop test
  // can tell that real keys moved it.
  bool handles_pause() const override { return true; }
  void OnPause(bool paused) override;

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

// Destroys `target` (a path from the root) when the button on this object is clicked: the button
// takes its own dialog down from inside its click handler.
class SandboxCloseButton : public Component {
 public:
  std::string type_name() const override { return "SandboxCloseButton"; }
  void Load(const Props& p);
  void OnStart() override;

 private:
  std::string target_;
};

void RegisterSandbox();

}  // namespace engine::app
