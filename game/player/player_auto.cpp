// Auto-walk: the avatar wanders by itself, a random key every 0.3 s, until it is switched off. The
// sideways part is not reset between steps, so after a sideways choice the walk keeps drifting that way
// until the next one. Also the forward ray check that reports what stands in front of the player.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "game/player/player.h"
#include "game/shell/timers.h"
#include "game/shell/sound.h"

namespace {

constexpr float kAutoStepSec = 0.3f;
constexpr float kFrontRayMetres = 3;

}  // namespace

void Player::StartAuto() {
  _isAuto = true;
  Auto(true);
}

void Player::EndAuto() {
  _isAuto = false;
  _autoTween.Kill();
  _autoTween = {};
}

void Player::Auto(bool /*isStart*/) {
  if (!_isAuto) return;
  _moveStartSec = float(engine::time::Game());
  _stick.pressed = false;
  Sound::WalkEnd();
  _stick.value.y = 0;
  static void (*const kPresses[])() = {OnW, OnA, OnS, OnD};
  kPresses[engine::random::Int(0, 4)]();
  _autoTween = Com::SetTimeout([] { Auto(false); }, kAutoStepSec);
}

void Player::RaycastFront() {
  if (!_t) return;
  engine::log::Trace("RaycastFront");
  engine::physics::RaycastHit hit;
  if (!engine::physics::Raycast(_t->position(), _t->forward(), &hit, kFrontRayMetres)) return;
  engine::log::Trace("Rayが当たった！= {},{},{}/{}", hit.point.x, hit.point.y, hit.point.z,
                     hit.object ? hit.object->name() : "");
}
