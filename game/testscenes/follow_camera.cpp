/*
 * Moves its own object once a frame and remembers where it ended. OnStart finds the target and
 * sets the first remembered place; OnFrame reads the keys, then blends from lastPosition towards
 * the goal or holds still; OnLateFrame stores the result for the next frame to start from. Without
 * a target the camera is not moved.
 */
#include "game/testscenes/follow_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {

engine::Ref<engine::Object> FindWithTag(std::string_view tag) {
  std::vector<engine::Ref<engine::Object>> pending = engine::Roots();
  // The list is popped from the back, so roots and children go in reversed: roots A and B, with C
  // under A, are visited A, C, B.
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    engine::Ref<engine::Object> o = pending.back();
    pending.pop_back();
    if (!o) continue;
    if (o->tag() == tag) return o;
    const auto& children = o->children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return {};
}

void CameraController2::Load(const engine::Props& p) {
  rotateSpeed = p.Float("rotateSpeed", rotateSpeed);
  offsetDistance = p.Float("offsetDistance", offsetDistance);
  offsetHeight = p.Float("offsetHeight", offsetHeight);
  smoothing = p.Float("smoothing", smoothing);
}

void CameraController2::OnStart() {
  cameraTarget = FindWithTag("Player");
  if (!cameraTarget) return;
  const engine::Vec3 p = cameraTarget->position();
  lastPosition = {p.x, p.y + offsetHeight, p.z - offsetDistance};
  offset = lastPosition;
}

void CameraController2::OnFrame() {
  using engine::input::Key;
  if (engine::input::Pressed(Key::F)) following = !following;
  rotate = engine::input::Held(Key::Q) ? -1.f : engine::input::Held(Key::E) ? 1.f : 0.f;
  if (!cameraTarget) return;
  engine::Object& camera = owner();
  const engine::Vec3 target = cameraTarget->position();
  if (following) {
    offset = glm::angleAxis(glm::radians(rotate * rotateSpeed), engine::Vec3(0, 1, 0)) * offset;
    const engine::Vec3 goal = target + offset;
    camera.set_position(goal);
    // The lag: each axis covers smoothing x dt of the way from where the camera was.
    const float t = smoothing * float(engine::time::Delta());
    // With smoothing 5 and a frame of 0.02 s, t is 0.1: a tenth of the gap closes.
    camera.set_position(glm::mix(lastPosition, goal, t));
  } else {
    camera.set_position(lastPosition);
  }
  camera.LookAt(target);
}

void CameraController2::OnLateFrame() { lastPosition = owner().position(); }

}  // namespace game
