/*
 * Moves a test figure and its camera by the keys held down, and lets a button destroy its dialog.
 * The fixed step drives the CharacterController and notes in moving_ whether walking was asked
 * for; the frame picks the animation from that flag and turns the camera. The yaw changed in the
 * frame steers the following steps, so the two share state in both directions.
 */
#include "engine/app/sandbox.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace engine::app {
namespace {

constexpr float kGravity = 9.81f;  // metres a second squared
constexpr float kAnimationFade = 0.2f;

}  // namespace

void SandboxWalker::Load(const Props& p) {
  speed_ = p.Float("speed", speed_);
  jump_speed_ = p.Float("jumpSpeed", jump_speed_);
}

Vec3 SandboxWalker::WishDirection() const {
  using input::Held;
  using input::Key;
  // Opposite keys cancel out, and normalising keeps W with D as fast as W alone: (1, 0, 1) becomes
  // about (0.71, 0, 0.71).
  Vec3 wish{0};
  if (Held(Key::W)) wish.z += 1;
  if (Held(Key::S)) wish.z -= 1;
  if (Held(Key::D)) wish.x += 1;
  if (Held(Key::A)) wish.x -= 1;
  // Walking is relative to where the camera looks.
  return EulerToQuat({0, camera_yaw_, 0}) * SafeNormalize(wish);
}

void SandboxWalker::OnStep() {
  auto controller = owner().Get<CharacterController>();
  if (!controller) return;
  float dt = float(time::FixedDelta());
  Vec3 wish = WishDirection();
  moving_ = glm::dot(wish, wish) > 0;
  if (controller->is_grounded()) {
    // Assigned, not added, so holding Q jumps again at each landing. At 5 metres a second the
    // figure rises about 25 / (2 * 9.81) = 1.3 metres.
    vertical_speed_ = input::Held(input::Key::Q) ? jump_speed_ : -1.0f;  // a little down keeps it grounded
  } else {
    vertical_speed_ -= kGravity * dt;
  }
  controller->Move(wish * speed_ * dt + Vec3(0, vertical_speed_ * dt, 0));
  // A zero wish has no direction to look along, so a standing figure keeps its last heading.
  if (moving_) Face(wish);
}

void SandboxWalker::OnFrame() {
  float dt = float(time::UnscaledDelta());
  if (input::Held(input::Key::Left)) camera_yaw_ -= turn_speed_ * dt;
  if (input::Held(input::Key::Right)) camera_yaw_ += turn_speed_ * dt;
  if (auto pivot = owner().Find("Camera Pivot")) pivot->set_local_euler({15, camera_yaw_, 0});
  Animate(moving_);
}

void SandboxWalker::OnPause(bool paused) {
  if (!paused) return;
  Vec3 p = owner().position();
  log::Info("sandbox: figure at {:.2f} {:.2f} {:.2f}", p.x, p.y, p.z);
}

void SandboxWalker::Face(Vec3 direction) {
  if (auto figure = owner().Find("Figure")) figure->set_rotation(LookRotation(direction));
}

void SandboxWalker::Animate(bool moving) {
  auto figure = owner().Find("Figure");
  if (!figure) return;
  if (auto animator = figure->GetInChildren<Animator>(true))
    animator->CrossFade(moving ? "walk" : "idle", kAnimationFade);
}

void SandboxCloseButton::Load(const Props& p) { target_ = p.String("target"); }

void SandboxCloseButton::OnStart() {
  auto button = owner().Get<ui::Button>();
  if (!button) return;
  // The handler captures a copy of the path, so it does not have to read it through this
  // component.
  std::string target = target_;
  button->AddListener([target] {
    DestroyNow(Find(target));
    log::Info("sandbox: closed {}", target);
  });
}

void RegisterSandbox() {
  RegisterComponentType<SandboxWalker>("SandboxWalker");
  RegisterComponentType<SandboxCloseButton>("SandboxCloseButton");
}

}  // namespace engine::app
