// The player's frame: the stick, the camera orbit, the avatar's facing, its animation and the rescue
// from a fall out of the world.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/hud/warp.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/nearest.h"
#include "game/shell/sound.h"
#include "game/world/game_manager.h"

namespace {

constexpr float kFaceTurnRate = 20;    // of the way to the stick's direction, per second
constexpr float kPitchDownMax = 70;    // degrees the camera may look down
constexpr float kPitchUpMin = 325;     // 35 degrees up
constexpr float kPitchUpMinCar = 350;  // a car sees less sky
constexpr float kPitchUpMinDead = 340;
constexpr float kPitchWrap = 200;     // pitches from here on are upward ones
constexpr float kRescueHeight = -10;  // below this the player is put back on its last ground
constexpr float kLostHeight = -20;    // below this it is sent to a random place
constexpr float kFade = 0.3f;
constexpr float kRamLookRange = 100;  // the nearest character this far off is the one rammed
constexpr float kRamReach = 3;        // metres between roots that count as a hit

// The forced motions that go on while walking.
bool CarriedWhileWalking(const std::string& label) {
  static const char* const kLabels[] = {"bansyo",    "eat",       "drink",  "swim",  "liedown",
                                        "seiza",     "crawl",     "zombie", "mummy", "dance",
                                        "ballerina", "handstand", "scared", "plane"};
  for (const char* l : kLabels)
    if (label == l) return true;
  return false;
}

float ClampPitch(float pitch, float upMin) {
  pitch = std::fmod(std::fmod(pitch, 360.0f) + 360.0f, 360.0f);
  if (pitch < kPitchWrap) return std::min(pitch, kPitchDownMax);
  return std::max(pitch, upMin);
}

bool AnyDown() {
  using engine::input::Key;
  if (engine::input::PointerPressed()) return true;
  for (int k = int(Key::A); k < int(Key::Count); ++k)
    if (engine::input::Pressed(Key(k))) return true;
  return false;
}

}  // namespace

void Player::ReadStick() {
  auto gm = GameManager::_this;
  static bool wasHeld = false;
  bool held = gm && gm->movementJoystick && gm->movementJoystick->held();
  if (held) {
    if (!wasHeld) Sound::WalkStart();
    _stick = {true, gm->movementJoystick->value()};
  } else if (wasHeld) {
    _stick = {};
    Sound::WalkEnd();
  }
  wasHeld = held;
  _drag = gm && gm->_dragArea ? gm->_dragArea->delta() : engine::Vec2(0);
}

void Player::TurnCamera(engine::Vec2 drag, float stepSec) {
  engine::Quat fbxWorld = _fbx ? _fbx->rotation() : engine::Quat(1, 0, 0, 0);
  float yaw = _t->local_euler().y + drag.x * stepSec * movement::kDragTurnFactor;
  _t->set_local_euler({0, yaw, 0});
  // The avatar keeps its facing in the world while the camera swings round it.
  if (_fbx) _fbx->set_rotation(fbxWorld);
  _camera_rot_preb = _t->local_rotation();
  auto pivot = GameManager::_CameraPivot;
  if (!pivot) return;
  float pitch = pivot->local_euler().x + drag.y * stepSec * movement::kDragTurnFactor;
  pivot->set_local_euler({ClampPitch(pitch, _isCar ? kPitchUpMinCar : kPitchUpMin), 0, 0});
}

void Player::FaceStick(float frameSec) {
  if (!_fbx || _stick.value == engine::Vec2(0)) return;
  if (_isRagDoll && !(_isHuman && !_isFrogMan && !_isHumalLowPoly)) return;
  engine::Vec3 look{_stick.value.x * _kasoku, 0, _stick.value.y * _kasoku};
  engine::Quat target = engine::LookRotation(look);
  float f = std::min(1.0f, frameSec * kFaceTurnRate);
  _fbx->set_local_rotation(engine::SafeNormalize(glm::slerp(_fbx->local_rotation(), target, f)));
}

void Player::ChooseAnimation() {
  if (_isSitDown || _isDamage || _isDead || _isAnimeNow || _isJump || _isAttack || _isThrow || _isHug ||
      _isFollowMe || !_anime)
    return;
  const std::string& label = _anime_force_label;
  if (_isForceSeiza) {
    _isWalking = true;
    _anime->CrossFade("seiza", kFade);
  } else if (_stick.pressed) {
    _isWalking = !_isBike;
    if (CarriedWhileWalking(label))
      _anime->CrossFade(label, kFade);
    else
      _anime->CrossFade(_isBike ? "sitdown" : "run", kFade);
  } else {
    _isWalking = false;
    if (label == "crawl")
      _anime->CrossFade("crawl_pause", kFade);
    else
      _anime->CrossFade(label.empty() ? "idle" : label, kFade);
  }
}

void Player::RescueFall() {
  float y = _t->local_position().y;
  if (y < kLostHeight) {
    Warp::Show(true, true);
  } else if (y < kRescueHeight) {
    if (_fbx) _lastGround.z -= _fbx->forward().z;
    Warp(_lastGround);
  }
}

// A car or helicopter on the move knocks down who it drives into: the contact alone misses a
// character that stands in the open, so half of the frames also look for one at the bumper.
void Player::RamNearChara() {
  if (!(_isCar || _isHeri)) return;
  auto npc = Com::GetNearChara(kRamLookRange);
  if (!npc || !npc->_t || glm::distance(npc->_t->local_position(), _t->local_position()) >= kRamReach) return;
  // The coin is tossed only with someone at the bumper, so a drive past nobody draws nothing.
  if (engine::random::Int(0, 2) == 0) SetCarDamage(npc);
}

void Player::OnFrame() {
  float frameSec = float(engine::time::Delta());
  _mutekiTime -= frameSec;
  if (!_isInitEnd || _this.get_or_null() != this) return;
  if (_isSitDowning || !GameManager::_this || !_t) return;
  if (!_getItem && _anime_force_label.empty() && _BoxCollider && _BoxCollider->size() != _Collider_size) {
    SetCollisionShape(_Collider_center.y);
  }
  ReadStick();
  float stepSec = float(engine::time::FixedDelta());
  if (_isDead) {
    // Dead, the camera circles the body at the frame's pace.
    TurnCamera(_drag * (frameSec / stepSec), stepSec);
    if (auto pivot = GameManager::_CameraPivot)
      pivot->set_local_euler({ClampPitch(pivot->local_euler().x, kPitchUpMinDead), 0, 0});
    return;
  }
  CheckAddBtnThrow();
  float now = float(engine::time::Game());
  _pressSec = now - _moveStartSec;
  if (!_stick.pressed && AnyDown()) _moveStartSec = now;
  moveKeyboard();
  _isMove = false;
  if (_isJump || _stick.pressed) {
    _isMove = true;
    if (_charactorController && !_charactorController->enabled()) _charactorController->set_enabled(true);
    RamNearChara();
    FaceStick(frameSec);
    if (_stick.value != engine::Vec2(0)) TurnRideWheels();
    --_jumpFrameCount;
  } else {
    Sound::WalkEnd();
  }
  TurnCamera(_drag, stepSec);
  if (IsFlying() || _isHeri) {
    float dy = _drag.y;
    if ((dy < 0 && _jumpSpeed < 0) || (dy > 0 && _jumpSpeed > 0)) _jumpSpeed = 0;
    float k = dy > 0 ? 2.5f : 1.25f;
    float d = _isHeri ? 250.0f : 300.0f;
    _jumpSpeed -= k * dy / d;
  }
  ChooseAnimation();
  RescueFall();
}
