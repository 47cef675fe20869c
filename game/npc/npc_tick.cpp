// The behaviour tick: every 0.02 s of real time, the first rule that fits decides what the character
// does. Rules that compare times read the game clock, so while paused they stand still.
#include <cmath>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/npc/npc.h"
#include "game/npc/player_view.h"
#include "game/npc/serifu.h"
#include "game/npc/walking.h"
#include "game/player/player.h"
#include "game/shell/bubbles.h"
#include "game/shell/com.h"
#include "game/shell/nearest.h"
#include "game/npc/roster.h"

namespace {

constexpr float kTickSec = 0.02f;
constexpr int kSilentRuns = 3;     // the first runs only count
constexpr float kRangeHeight = 8;  // another floor is out of range
constexpr float kRange = 17;
constexpr float kLabelSec = 3;  // the name shows this long after a touch
constexpr float kBossLabelRange = 8;
constexpr float kNearLabelRange = 3;
constexpr float kBubbleShowSec = 3, kBubbleRestSec = 6;
constexpr float kBubbleRange = 3, kForcedBubbleRange = 7;
constexpr float kRoukaEndMaxZ = 70, kRoukaEndMinZ = -6;
constexpr float kChairReach = 2;
constexpr float kFollowSec = 10;
constexpr float kAttackReach = 12, kAttackHeight = 2.9f;
constexpr float kTouchRestSec = 2;
constexpr float kSitSec = 8;
const engine::Vec3 kGaugeOffset(0, 1.9f, 0);

float Now() { return static_cast<float>(engine::time::Game()); }
bool Paused() { return engine::time::Scale() <= 0; }

// A turn toward the player about the vertical axis; none while paused, where it would pile up.
void FacePlayer(engine::Ref<engine::Object> m) {
  if (!Paused() && Player::_t) Com::LookAt(Player::_t->position(), m, true);
}

}  // namespace

struct NPC::TickState {
  int count233 = 0;
  float nextLockAtSec = 0;
  std::string moveType = "move";
  float lastSitTime = 0;
  float sitCheckInterval = 10;
  bool isRoukaFront = true;
  std::optional<engine::Vec3> home;  // where the character stood at its first tick
};

namespace {

std::string DrawMoveType() { return engine::random::Float(0, 5) < 1 ? "stay" : "move"; }

// Below every floor of the campus: a body shoved through a wall falls here and on for ever.
constexpr float kFallOutY = -30;

void PutBackAtRest(const engine::Ref<engine::Object>& m, engine::Vec3 at) {
  m->set_position(at);
  if (auto body = m->Get<engine::Rigidbody>()) {
    body->set_velocity(engine::Vec3(0));
    body->set_angular_velocity(engine::Vec3(0));
  }
}

}  // namespace

std::string NPC::Forced(std::string_view motion) const {
  return _anime_force_label.empty() ? std::string(motion) : _anime_force_label;
}

void NPC::Play(std::string_view state, float fade) {
  if (_anime) _anime->CrossFade(state, fade);
}

void NPC::Push(engine::Vec3 force) {
  // While paused nothing may gather, or it would all be let go at once when play resumes.
  if (Paused() || !_m) return;
  if (auto mover = _m->Get<Walking::GroundMover>()) mover->Push(force);
}

void NPC::PlaceOnScreen(engine::Ref<engine::Object> ui, engine::Vec3 offset) {
  // The canvas hung under the model follows the point it stands on: that point goes above the body,
  // in the model's metres. What lies inside the canvas keeps its layout in canvas units.
  engine::Ref<engine::Object> anchor = ui;
  while (anchor && anchor->parent() && anchor->parent() != _m) anchor = anchor->parent();
  // Written only when it moves: every write dirties the transforms under it.
  if (anchor && anchor->parent() == _m && anchor->local_position() != offset)
    anchor->set_local_position(offset);
}

void NPC::Move() {
  float now = Now();
  auto s = std::make_shared<TickState>();
  s->nextLockAtSec = now + 0.5f;
  ChangeSpeed();
  _nextActionSec = now + 1 + engine::random::Float(0, 10);
  s->moveType = DrawMoveType();
  offset_fukidasi = engine::Vec3(0, _kataY + (_isHuman ? 0.9f : 0.4f), 0);
  offset_charaName = engine::Vec3(0, _isMale ? 1.8f : 1.7f, 0);
  std::string line = Serifu::GetRandomSerifu(_isAnimal, _isMale);
  if (_hasForceSerifu) line = Com::_isEn ? _forceSerifu_en : _forceSerifu_jp;
  if (_m) {
    _fukidasi = Com::InitFukidasi(line, _m);
    if (_fukidasi) _fukidasi->SetActive(false);
    std::string color = _isAnimal ? "<color=#FFFFFF>" : _isMale ? "<color=#4488FF>" : "<color=#FFAAAA>";
    _foverNameText = Com::InitFoverName(color + _charaName + "</color>", _m, _txtOutlineColor);
    if (_foverNameText) _foverNameText->set_enabled(false);
    PlaceOnScreen(_fukidasi, offset_fukidasi);
    if (_foverNameText) PlaceOnScreen(_foverNameText->object(), offset_charaName);
  }
  if (_bareCharaName.empty()) _bareCharaName = _charaName;
  s->lastSitTime = now;
  s->sitCheckInterval = engine::random::Float(10, 30);
  tickState_ = s;
  ArmTick(s);
}

void NPC::ArmTick(std::shared_ptr<TickState> s) {
  if (!_m) return;
  engine::Ref<NPC> self(this);
  // Bound to the model: the chain ends with it, whoever destroys it.
  _updateTween = engine::After(_m, kTickSec, [self, s] {
    if (!self || !self->_m) return;
    self->Tick(*s);
    self->ArmTick(s);
  });
}

// What one tick sees of the player from this character.
struct NPC::TickView {
  float now = 0;
  engine::Vec3 pos{0}, player{0};
  float d = 0;  // distance to the player
  bool ridden = false;
};

// Shown near the player (or while ridden, or as a boss), hidden beyond; false when out of range.
bool NPC::ShowInRange(const TickView& v) {
  float dy = v.player.y - v.pos.y;
  _lastDistance = v.d;
  _lastDistance_y = std::abs(dy);
  bool inRange = std::abs(dy) <= kRangeHeight && v.d < kRange;
  bool shown = inRange || v.ridden || _isBoss;
  if (_m->active_self() != shown) _m->SetActive(shown);
  return inRange;
}

// Carried in the player's hand: no label or bubble, and the player's own gait and heading.
void NPC::TickInHand() {
  if (_foverNameText) _foverNameText->set_enabled(false);
  if (_fukidasi) _fukidasi->SetActive(false);
  Play(PlayerView::Moves() ? (_now_walk_motion.empty() ? "run" : _now_walk_motion) : Forced("idle"), 0.3f);
  if (Player::_fbx) _m->set_rotation(Player::_fbx->rotation());
}

void NPC::TickFallen(float d) {
  if (_foverNameText) _foverNameText->set_enabled(d < (_isBoss ? kBossLabelRange : kNearLabelRange));
  if (_fukidasi) _fukidasi->SetActive(false);
  Play("dead", 0);
}

void NPC::TurnToPlayer(const TickView& v) {
  if (!_isAutoRotate || Paused()) return;
  engine::Vec3 to = v.player - v.pos;
  if (std::abs(to.x) + std::abs(to.z) > 1e-4f)
    _m->set_local_euler(engine::Vec3(0, glm::degrees(std::atan2(to.x, to.z)), 0));
}

// Frozen until touched, held by the player, or switched off: it stands (or does nothing) this tick.
bool NPC::TickStill() {
  auto parent = _m->parent();
  bool held = parent && (parent == Player::_t || parent == Player::_RightHand);
  if (_isFreezUntilTouch || held) {
    if (_foverNameText) _foverNameText->set_enabled(false);
    Play(Forced("idle"), 0.3f);
    return true;
  }
  if (!_m->active_in_hierarchy() || !_isActive) {
    if (_foverNameText) _foverNameText->set_enabled(false);
    return true;
  }
  return false;
}

// The name label after a hit (or near a boss), and the speech bubble's show-and-rest cycle.
void NPC::UpdateLabelAndBubble(const TickView& v) {
  bool label = (v.now - _lastUserHitTime < kLabelSec || (_isBoss && v.d < kBossLabelRange)) && !v.ridden;
  if (_foverNameText) _foverNameText->set_enabled(label);
  if (_fukidasi) {
    bool bubble = _fukidasi->active_self();
    if (Player::_getItem == _m) {
      _fukidasi->SetActive(false);
    } else if (bubble && v.now - _fukidasiStartSec > kBubbleShowSec) {
      _fukidasi->SetActive(false);
    } else if (v.d > (_isForceFukidasi ? kForcedBubbleRange : kBubbleRange)) {
      _fukidasi->SetActive(false);
    } else if (v.now - _fukidasiStartSec > kBubbleRestSec && _isActive && !Com::_isHideUI) {
      _fukidasiStartSec = v.now;
      if (!Com::_isCameraMode) _fukidasi->SetActive(true);
    }
    if (_isAttackMode && !_isBoss) _fukidasi->SetActive(false);
    PlaceOnScreen(_fukidasi, offset_fukidasi);
  }
  if (label && _foverNameText) PlaceOnScreen(_foverNameText->object(), offset_charaName);
}

// A corridor walker paces the high school's corridor end to end.
void NPC::TickCorridorWalk(TickState& s, engine::Vec3 pos) {
  Play(Forced(_now_walk_motion), 0);
  if (pos.z > kRoukaEndMaxZ) s.isRoukaFront = false;
  if (pos.z < kRoukaEndMinZ) s.isRoukaFront = true;
  if (_isStop) return;
  Push(engine::Vec3(0, 0, s.isRoukaFront ? _speed : -_speed));
  _m->set_euler(engine::Vec3(0, s.isRoukaFront ? 0 : 180, 0));
}

// A human looks for a chair now and then; true while seated or when it just looked.
bool NPC::TickSitting(TickState& s, float now) {
  if (_isSitting) return true;
  if (now - s.lastSitTime <= s.sitCheckInterval) return false;
  auto chair = Com::GetNearGameObject(GameManager::_chairsList, _m, kChairReach);
  if (chair) SitDown(chair);
  s.lastSitTime = now;
  s.sitCheckInterval = engine::random::Float(10, 30);
  return true;
}

void NPC::TickFollow(float now, engine::Vec3 fwd) {
  FacePlayer(_m);
  Push(engine::Vec3(2 * _speed * fwd.x, 0, 2 * _speed * fwd.z));
  Play(Forced(_now_walk_motion), 0.3f);
  if (now - _followStartTime > kFollowSec) _follow = {};
}

void NPC::TurnEveryHalfSecond(TickState& s, float now) {
  if (now < s.nextLockAtSec) return;
  s.nextLockAtSec = now + 0.5f;
  setCharaMoveRotation();
}

void NPC::TickEscape(TickState& s, float now, engine::Vec3 fwd) {
  TurnEveryHalfSecond(s, now);
  Push(engine::Vec3(_speed * fwd.x, 0, _speed * fwd.z));
  Play("run", 0.3f);
}

// Every one to three seconds: stay or move next, a new pace, and an attacker's blow when in reach.
void NPC::NextAction(TickState& s, float d) {
  _nextActionSec = Now() + 1 + engine::random::Float(0, 2);
  s.moveType = DrawMoveType();
  ChangeSpeed();
  if (!_isAttackMode) return;
  if (d < kAttackReach && _lastDistance_y < kAttackHeight) AttackNPC(_m, _no, _anime);
  float attackSec = 1;
  if (_anime) {
    if (auto st = _anime->State("attack")) attackSec = st->length();
  }
  engine::Ref<NPC> self(this);
  engine::After(_m, attackSec, [self] {
    if (!self || !self->_m) return;
    self->_isActionNow = false;
    float t = Now();
    self->_nextActionSec = self->_isYandere   ? t + 0.25f
                           : self->_isMouzyuu ? t + engine::random::Float(0.7f, 1)
                                              : t + 1 + engine::random::Float(0, 4);
    // After the blow it may stand or walk again, as after any other action.
    if (self->tickState_) self->tickState_->moveType = DrawMoveType();
    self->ChangeSpeed();
  });
}

// Between actions: an attacker squares up and closes in; others walk on or stand.
void NPC::TickWander(TickState& s, float now, engine::Vec3 fwd) {
  TurnEveryHalfSecond(s, now);
  if (_isAttackMode) {
    Play("kamae", 0.3f);
    FacePlayer(_m);
    Push(engine::Vec3(_speed * fwd.x, 0, _speed * fwd.z));
    return;
  }
  if (s.moveType != "move") return Play(Forced("idle"), 0.3f);
  if (now - _hitPlayerTime > kTouchRestSec && !_isStop && !_isDontMove) {
    Push(engine::Vec3(_tx, 0, _tz));
    Play(Forced(_now_walk_motion), 0.3f);
  }
}

void NPC::Tick(TickState& s) {
  if (_isThrowing) return;
  if (++s.count233 < kSilentRuns) return;
  if (!_m || !PlayerView::Exists()) return;
  if (!s.home) s.home = _m->position();
  // A boss knocked out of the world could never be beaten in this game: she goes back to her place.
  if (_isBoss && _m->position().y < kFallOutY) return PutBackAtRest(_m, *s.home);
  TickView v;
  v.now = Now();
  v.pos = _m->position();
  v.player = Player::_t->position();
  v.d = glm::distance(v.player, v.pos);
  v.ridden = PlayerView::Rides(_m);
  if (!ShowInRange(v)) return;
  if (_isAttackAnime) return Play("attack", 0.1f);
  if (_isPlayerHand) return TickInHand();
  if (_sliderParent) PlaceOnScreen(_sliderParent, kGaugeOffset);
  if (_hp <= 0) return TickFallen(v.d);
  TurnToPlayer(v);
  if (TickStill()) return;
  UpdateLabelAndBubble(v);
  if (_isRoukaWalker) return TickCorridorWalk(s, v.pos);
  if (_isActionNow) return;
  if (_isGreeting) return FacePlayer(_m);
  if (!_isAnimal && TickSitting(s, v.now)) return;
  engine::Vec3 fwd = _m->forward();
  if (_follow) TickFollow(v.now, fwd);
  if (_attackerType == "escaper") return TickEscape(s, v.now, fwd);
  if (v.now > _nextActionSec) return NextAction(s, v.d);
  TickWander(s, v.now, fwd);
}

void NPC::SitDown(engine::Ref<engine::Object> chair) {
  _isSitting = true;
  Play("sitdown", 0.3f);
  auto body = _m->Get<engine::Rigidbody>();
  if (body) body->set_use_gravity(false);
  if (_CapsuleCollider) _CapsuleCollider->set_enabled(false);
  engine::Ref<NPC> self(this);
  engine::TweenOptions moveDone;
  moveDone.on_complete = [self] {
    if (!self || !self->_m) return;
    if (self->_CapsuleCollider) self->_CapsuleCollider->set_enabled(true);
    if (auto b = self->_m->Get<engine::Rigidbody>()) b->set_use_gravity(true);
  };
  engine::Move(_m, chair->position(), 0.4f, moveDone);
  engine::Rotate(_m, engine::Vec3(0, 179, 0), 0.2f);
  engine::After(_m, kSitSec, [self] {
    if (!self || !self->_m || !self->tickState_) return;
    TickState* state = self->tickState_.get();
    self->_isSitting = false;
    state->lastSitTime = Now();
    state->sitCheckInterval = engine::random::Float(10, 20);
    self->Play(self->Forced(self->_now_walk_motion), 0.3f);
  });
}

void NPC::ChangeSpeed() {
  if (_isFreezUntilTouch || _isFreezUntilHit) return;
  _tx = engine::random::Float(_speedMin, _speedMax);
  _tz = engine::random::Float(_speedMin, _speedMax);
  if (engine::random::Float(0, 10) <= 6) (engine::random::Int(0, 2) == 0 ? _tx : _tz) = 0;
  if (engine::random::Int(0, 2) == 0) _tx = -_tx;
  if (engine::random::Int(0, 2) == 0) _tz = -_tz;
  setCharaMoveRotation();
}

void NPC::setCharaMoveRotation() {
  if (!_m || Paused()) return;
  if (PlayerView::CallsFollowers() || Player::_anime_force_label == "greet" || PlayerView::Rides(_m)) return;
  if (_isHitPlayer || Now() - _hitPlayerTime <= kTouchRestSec) return;
  if (!_isAttackMode) {
    engine::Vec3 dir(_tx, 0, _tz);
    if (std::abs(dir.x) + std::abs(dir.z) < 1e-4f) return;
    _nowTween.Kill();
    _nowTween = engine::Rotate(_m, engine::Vec3(0, glm::degrees(std::atan2(dir.x, dir.z)), 0), _rotateSec);
    return;
  }
  if (!Player::_t) return;
  engine::Vec3 to = Player::_t->position() - _m->position();
  if (_attackerType == "escaper") to = -to;
  if (glm::length(to) > 1e-4f) _m->set_local_rotation(engine::LookRotation(glm::normalize(to)));
}
