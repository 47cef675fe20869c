// Movement at every physics step, the dash, the jump and the teleport.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/sound.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace {

constexpr float kLowestGround = -7;  // ground below this is no place to come back to
constexpr float kJumpSpeed = 3;      // metres a second up while the jump holds
constexpr float kJumpSec = 0.37f;
constexpr float kFlyingJumpSec = 2;
constexpr float kJumpFade = 0.3f;
constexpr float kCarriedJumpFade = 0.2f;
constexpr float kJumpEndSoundSec = 0.6f;
constexpr int kJumpFrames = 40;
constexpr int kSpinEverySteps = 3;
constexpr float kSpinMassFactor = 10;
constexpr float kSpinTurnSec = 0.1f;
constexpr int kSpinAngles = 360;  // whole degrees 0 to 359

void ShowDash(bool show) {
  auto gm = GameManager::_this;
  if (gm && gm->_BtnDash && gm->_BtnDash->active_self() != show) gm->_BtnDash->SetActive(show);
}

bool DashShown() {
  auto gm = GameManager::_this;
  return gm && gm->_BtnDash && gm->_BtnDash->active_self();
}

}  // namespace

// A toucan flies, whether it is the avatar or the character the player rides.
bool Player::IsFlying() const { return _isTucano || (_rideNPC && _rideNPC->_isTucano); }

void Player::OnStep() {
  ++_updateCount;
  Move(float(engine::time::FixedDelta()));
  BerserkSpin();
}

// The rag doll's "eternal spin": every third step the avatar turns wildly and weighs ten times as
// much, so it knocks loose what it meets; a student avatar spins only on every other use of the
// button (on the others it is a rubber doll).
void Player::BerserkSpin() {
  bool student = _isHuman && !_isFrogMan && !_isHumalLowPoly;
  bool spin =
      _isRagDoll && _updateCount % kSpinEverySteps == 0 && !(student && GameManager::_ragDollCount % 2 == 1);
  auto body = _t ? _t->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
  if (!spin) {
    if (_isBerserk && _mass > 0 && body) body->set_mass(_mass);
    _isBerserk = false;
    return;
  }
  if (!_isBerserk) {
    checkBerserkQuest({});
    _isBerserk = true;
    if (body) {
      _mass = body->mass();
      body->set_mass(_mass * kSpinMassFactor);
    }
  }
  auto angle = [] { return float(engine::random::Int(0, kSpinAngles)); };
  if (_fbx) engine::RotateLocal(_fbx, {angle(), angle(), angle()}, kSpinTurnSec);
}

void Player::Move(float deltaTime) {
  if (_isDead || _hp < 1 || GameManager::_isUI || !GameManager::_this || !_charactorController) return;
  auto gm = GameManager::_this;
  if (_stick.pressed) {
    gm->_takaraWalkTime += deltaTime;
  } else {
    ShowDash(false);
    _isDash = false;
    _pressSec = 0;
  }
  if (_isLifting) {
    moveDirection = engine::Vec3(0);
    return;
  }
  bool grounded = _charactorController->is_grounded();
  if (grounded && _t->local_position().y > kLowestGround) _lastGround = _t->local_position();
  if (grounded || _isJump || _isHeri || IsFlying()) {
    _nowKasoku_jump = 1;
    float now = float(engine::time::Game());
    if (movement::Reversed(_stick.value, _inputVector_preb)) {
      _pressSec = 0;
      _moveStartSec = now;
    }
    if (std::abs(_drag.x - _cameraVector_preb.x) > movement::kDragJumpReset) {
      _pressSec = 0;
      _moveStartSec = now;
    }
    _cameraVector_preb = _drag;
    _inputVector_preb = _stick.value;
    if (_isDash)
      _nowKasoku_jump = 2;
    else if (movement::OffersDash(_pressSec) && !DashShown())
      ShowDash(true);
    _nowKasoku = movement::StepRate({_speedRate, _kasoku, _isDash});
    engine::Vec3 v = movement::HorizontalVelocity(_stick.value, _nowKasoku, _t->local_euler().y);
    moveDirection = {v.x, moveDirection.y, v.z};
    if (_jumpSpeed != 0) {
      moveDirection.y = _jumpSpeed;
      if (!IsFlying() && !_isHeri && !_isJump) _jumpSpeed = 0;
    }
  }
  moveDirection.y -= gravity * deltaTime;
  _charactorController->Move(moveDirection * deltaTime);
  // Standing on the ground the fall starts again from rest, or the speed would pile up.
  if (_charactorController->is_grounded() && moveDirection.y < 0) moveDirection.y = 0;
}

void Player::Jump(bool /*isForce*/) {
  if (!_this) return;
  Player& p = *_this;
  if (p._anime) {
    // Each press jumps anew, even while the last jump is still in the air.
    if (auto jump = p._anime->State("jump")) jump->set_time(0);
    p._anime->CrossFade("jump", kJumpFade);
  }
  Quest::SaveQuestData("doFly");
  if (p.IsFlying() || p._isHeri)
    p._jumpSpeed += p._nowKasoku_jump;
  else
    p._jumpSpeed = kJumpSpeed;
  Sound::WalkEnd();
  _isSitDown = false;
  if (_Collider) _Collider->set_enabled(true);
  for (const auto& [id, npc] : p._rideNPCMap)
    if (npc && npc->_anime) npc->_anime->CrossFade("jump", kCarriedJumpFade);
  Sound::SndSE("SE_jump_light");
  _jumpFrameCount = kJumpFrames;
  Com::SetTimeout([] { Sound::SndSE("SE_jump_end"); }, kJumpEndSoundSec);
  _isJump = true;
  _jumpTween.Kill();
  _jumpTween = Com::SetTimeout(
      [] {
        _jumpTween = {};
        _isJump = false;
      },
      p.IsFlying() ? kFlyingJumpSec : kJumpSec);
}

void Player::Warp(engine::Vec3 pos) {
  if (!_t) return;
  // Writing the root's transform teleports the controller with it.
  _t->set_position(pos);
  moveDirection = engine::Vec3(0);
}

void Player::WalkEnd() {
  _stick = {};
  Sound::WalkEnd();
}
