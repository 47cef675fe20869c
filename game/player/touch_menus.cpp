// The rows of floating buttons that a touch opens: fuse or resize a thing, greet or move together
// with a character, climb or extend a ladder, play the drums or the piano.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "game/hud/btn.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/nearest.h"
#include "game/shell/sound.h"
#include "game/shell/timers.h"
#include "game/shell/number_text.h"
#include "game/world/game_manager.h"

namespace {

using ObjectRef = engine::Ref<engine::Object>;

constexpr float kFade = 0.1f;
constexpr float kSeatSec = 0.3f;
constexpr float kDrumRollSec = 6;
constexpr float kPianoRestSec = 0.5f;
constexpr float kLadderMaxY = 6, kLadderGrow = 1.1f, kLadderMetresPerUnit = 4.5f;
constexpr float kLadderClimbSec = 1, kLadderFreeSec = 1, kLadderSettleSec = 0.1f;
constexpr float kLadderHoldDrag = 100, kLadderFreeDrag = 0.2f;
// Under a standing ladder's foot (its rails and its middle) something lies within this much; a foot
// deeper in it than the sink is still bouncing off it.
constexpr float kFootProbeUp = 0.1f, kFootProbeDown = 0.2f, kFootSink = 0.02f;
constexpr float kFootProbeX[] = {-0.2f, 0, 0.2f};
// The space a player needs where the climb ends: a sphere at about the middle of the body.
constexpr float kLandingProbeUp = 0.8f, kLandingProbeRadius = 0.15f;
const engine::Vec3 kSeatYaw{0, 162, 0};

std::string Tr(const char* jp, const char* en) { return Com::_isEn ? en : jp; }
void Label(std::string_view label) { Quest::SaveQuestData(label, 0); }

bool CanFuseMore() {
  return Player::_this && int(Player::_this->_rideList.size()) < Player::_this->_maxRideCount;
}
bool CarriesAnything() { return Player::_this && !Player::_this->_rideList.empty(); }
bool IsCarriedNow(const ObjectRef& m) {
  return Player::_this && std::find(Player::_this->_rideList.begin(), Player::_this->_rideList.end(), m) !=
                              Player::_this->_rideList.end();
}

// The motion cycle of "motion together": each press runs the next entry, whoever is touched.
using Motion = void (*)();
const std::array<Motion, Player::kMotionCycleLength>& MotionCycle() {
  static const std::array<Motion, Player::kMotionCycleLength> cycle = {
      [] { Btn::MotionGreet(Player::_this ? Player::_this->_hitNPC : engine::Ref<NPC>{}); },
      Btn::MotionHug,
      Btn::MotionKiss,
      Btn::MotionHandshake,
      Btn::MotionPlane,
      Btn::MotionHandstand,
      Btn::MotionDance,
      Btn::MotionZombie,
      Btn::MotionMummy,
      Btn::MotionCrawl,
      Btn::MotionSeiza,
      Btn::MotionSwim,
      Btn::MotionBansyo,
  };
  return cycle;
}

// Short motions end by themselves and both go back to standing.
bool EndsByItself(const std::string& label) {
  return label == "kiss" || label == "hug" || label == "handshake" || label == "greet";
}

engine::Timer& PlayerMotionTimer() {
  static engine::Timer t;
  return t;
}
std::map<uint64_t, engine::Timer>& CharaMotionTimers() {
  static std::map<uint64_t, engine::Timer> timers;
  return timers;
}

void CopyMotion(engine::Ref<NPC> npc) {
  const std::string label = Player::_anime_force_label;
  GameManager::RemoveRagDoll(npc->_m, npc);
  if (npc->_m && Player::_fbx) Com::LookAt(npc->_m->local_position(), Player::_fbx, true);
  npc->_anime_force_label = label;
  npc->_now_walk_motion = label;
  if (!npc->_anime || label.empty()) return;
  if (!npc->_anime->State(label) && Player::_this)
    if (auto clip = Player::_this->GetAnimationClip(label)) npc->_anime->AddClip(clip, label);
  if (Player::_this && Player::_this->_isRagDoll) return GameManager::SetRagDoll(npc->_m, npc);
  auto state = npc->_anime->State(label);
  if (!state) return;
  npc->_anime->CrossFade(label, kFade);
  PlayerMotionTimer().Kill();
  CharaMotionTimers()[npc.id()].Kill();
  if (!EndsByItself(label)) return;
  float sec = state->clip() ? state->clip()->length : 0;
  CharaMotionTimers()[npc.id()] = Com::SetTimeout(
      [npc] {
        if (!npc) return;
        npc->_anime_force_label.clear();
        npc->_now_walk_motion = "walk";
        if (npc->_anime) npc->_anime->CrossFade("idle", kFade);
      },
      sec);
  PlayerMotionTimer() = Com::SetTimeout(
      [] {
        Player::_anime_force_label.clear();
        if (!Player::_this) return;
        if (Player::_this->_anime) Player::_this->_anime->CrossFade("idle", kFade);
        if (Player::_this->_BoxCollider) Player::_this->_BoxCollider->set_size(Player::_this->_Collider_size);
      },
      sec);
}

void MotionTogether(engine::Ref<NPC> npc) {
  Sound::SndSE("SE_pon");
  npc->_nowTween.Kill();
  MotionCycle()[size_t(Player::_randomMotionIndex) % MotionCycle().size()]();
  if (npc->_isHuman) CopyMotion(npc);
  Player::_randomMotionIndex = (Player::_randomMotionIndex + 1) % Player::kMotionCycleLength;
}

// A bumped ladder would go on turning, tip off the wall and out of reach: both stop dead.
void StopBoth(engine::Ref<engine::Rigidbody> a, engine::Ref<engine::Rigidbody> b) {
  for (auto& body : {a, b}) {
    if (!body) continue;
    body->set_velocity(engine::Vec3(0));
    body->set_angular_velocity(engine::Vec3(0));
  }
}

void ExtendLadder(ObjectRef m) {
  engine::Vec3 s = m->local_scale();
  if (s.y >= kLadderMaxY) {
    Com::AddAnimeTxt("<color=#FFFFFF>MAX!</color>", 0.16f, 4, 0, false, false, 0, 0.7f);
    return;
  }
  s.y *= kLadderGrow;
  m->set_local_scale(s);
  Label("extendHasigo");
  std::string metres = Com::GetRound(s.y * kLadderMetresPerUnit, 2);
  Com::AddAnimeTxt("<color=#FFFFFF>" + Tr("はしごをにしました", "Ladder ") + metres + "m" + "</color>", 0.16f,
                   4, 0, false, false, 0, 0.7f);
}

// Whether the ladder's foot rests on something other than the ladder and the player: the nearest
// thing under each probe, if any, decides.
bool Stands(ObjectRef ladder) {
  engine::physics::QueryOptions solid;
  solid.hit_triggers = false;
  bool rests = false;
  for (float x : kFootProbeX) {
    engine::Vec3 from = ladder->TransformPoint({x, 0, 0}) + engine::Vec3(0, kFootProbeUp, 0);
    for (auto& hit : engine::physics::RaycastAll(from, {0, -1, 0}, kFootProbeUp + kFootProbeDown, solid)) {
      if (!hit.object || engine::IsWithin(hit.object, ladder) || engine::IsWithin(hit.object, Player::_t))
        continue;
      if (hit.distance < kFootProbeUp - kFootSink) return false;
      rests = true;
      break;
    }
  }
  return rests;
}

// Where a climb up ends. The top end steps over onto what the ladder leans on; when the ladder is
// too short for that, the step would land inside the wall or under the roof, so the player stays at
// the top of the rungs on the climbing side instead, and drops back down.
engine::Vec3 TopLanding(ObjectRef ladder, engine::Vec3 top, engine::Vec3 bottom) {
  engine::physics::QueryOptions solid;
  solid.hit_triggers = false;
  for (auto& c : engine::physics::OverlapSphere(top + engine::Vec3(0, kLandingProbeUp, 0),
                                                kLandingProbeRadius, solid)) {
    ObjectRef o = c ? c->object() : ObjectRef{};
    if (o && !engine::IsWithin(o, ladder) && !engine::IsWithin(o, Player::_t))
      return {bottom.x, top.y, bottom.z};
  }
  return top;
}

// Climbs to the far end of the ladder.
void ClimbLadder(ObjectRef m) {
  Com::DeleteAddBtn();
  auto top = m->Find("posTop"), bottom = m->Find("posBottom");
  if (!top || !bottom || !Player::_this || !Player::_t) return;
  engine::Vec3 at = Player::_t->position();
  bool nearTop = glm::length(at - top->position()) < glm::length(at - bottom->position());
  engine::Vec3 goal = nearTop ? bottom->position() : TopLanding(m, top->position(), bottom->position());
  Player::_this->_Hasigo = m;
  auto body = Player::_t->Get<engine::Rigidbody>();
  ObjectRef mover = body ? body->object() : Player::_t;
  engine::TweenOptions arrive;
  arrive.on_complete = [goal, body] {
    engine::After(Player::_t, kLadderFreeSec, [] {
      if (Player::_this) Player::_this->_Hasigo = nullptr;
    });
    if (body) body->set_constraints(engine::kFreezeRotation);
    Com::DeleteAddBtn();
    if (Player::_this) Player::_this->Warp(goal);
  };
  engine::Move(mover, goal, kLadderClimbSec, arrive);
}

// The walk that opened the menu would go on shoving the ladder, into the wall it leans on, until the
// player touches the wall, and that contact closes the menu. Held still, it stops the player.
struct HeldLadder {
  engine::Ref<engine::Rigidbody> body;
  uint32_t constraints = engine::kFreezeNone;
};
HeldLadder _heldLadder;

void HoldLadder(engine::Ref<engine::Rigidbody> body) {
  if (!body || body == _heldLadder.body) return;
  if (_heldLadder.body) _heldLadder.body->set_constraints(_heldLadder.constraints);
  _heldLadder = {body, body->constraints()};
  body->set_constraints(engine::kFreezeAll);
}

void SitAt(engine::Vec3 seat) {
  if (!Player::_t) return;
  Player::_anime_force_label = "sitdown";
  engine::Vec3 p = Player::_t->local_position();
  engine::MoveLocal(Player::_t, {seat.x, p.y, seat.z}, kSeatSec);
  engine::RotateLocal(Player::_t, kSeatYaw, kSeatSec);
  if (Player::_fbx) engine::RotateLocal(Player::_fbx, engine::Vec3(0), kSeatSec);
}

}  // namespace

void Player::ShowObjectMenu(engine::Ref<engine::Object> m) {
  std::vector<std::string> labels = {Tr("サイズ", "大小")};
  if (CanFuseMore()) labels.push_back(Tr("合体", "融合"));
  Com::AddBtn(
      labels,
      [m](int i) {
        if (!m || m != _preGetItem) return;
        if (i == 0) return AddSizeBtn(m);
        GetAndThrow(false);
      },
      true);
}

void Player::ShowCharaMenu(engine::Ref<NPC> npc, engine::Ref<engine::Object> m, bool isStop) {
  if (!npc || !_this) return;
  if (isStop) npc->_isStop = true;
  _this->_hitNPC = npc;
  if (npc->_anime_force_label.empty() && npc->_fukidasi) {
    npc->_fukidasi->SetActive(true);
    npc->_fukidasiStartSec = -10;
  }
  int fusionIndex = -2, greetIndex = -3, sizeIndex = 1, motionIndex = npc->_isAnimal ? -1 : 0;
  std::vector<std::string> labels;
  if (!npc->_isDead && !npc->_isAnimal && _this->_isHuman) {
    labels = {Tr("<size=19>一緒に\nモーション</size>", "模仿"), Tr("サイズ", "大小")};
  } else if (!npc->_isDead) {
    labels = {Tr("あいさつ", "问候"), Tr("サイズ", "大小")};
    greetIndex = 0;
  }
  if (CanFuseMore()) {
    fusionIndex = int(labels.size());
    labels.push_back(Tr("合体", "融合"));
  }
  Com::AddBtn(
      labels,
      [=](int i) {
        if (!npc) return;
        if (i == fusionIndex) {
          _preGetItem = m;
          return GetAndThrow(false);
        }
        if (i == greetIndex) return Btn::MotionGreet(npc);
        if (i == sizeIndex) return AddSizeBtn(m);
        if (i == motionIndex) MotionTogether(npc);
      },
      true);
}

void Player::ShowLadderMenu(engine::Ref<engine::Object> m) {
  if (!_this || !m) return;
  auto ladder = m->Get<engine::Rigidbody>();
  // One that appears beside the player, or bounces off what it landed on, is no ladder to climb
  // yet: held now, it would hang in the air. The next touch, once it stands, opens the menu.
  if (!Stands(m)) return;
  Label("findLadder");
  auto own = _t ? _t->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
  StopBoth(own, ladder);
  HoldLadder(ladder);
  if (own) own->set_drag(kLadderHoldDrag);
  // The walk would push the ladder on and out of reach, which closes its menu: the player stops.
  WalkEnd();
  engine::After(m, kLadderSettleSec, [own, ladder] {
    StopBoth(own, ladder);
    if (own) own->set_drag(kLadderFreeDrag);
  });
  std::vector<std::string> labels = {Tr("移動", "Move"), Tr("伸ばす", "Extend")};
  bool carrying = CarriesAnything();
  if (CanFuseMore()) labels.push_back(carrying ? Tr("投げる", "投掷") : Tr("合体", "融合"));
  Com::AddBtn(
      labels,
      [m, carrying](int i) {
        Sound::SndSE("SE_pon");
        if (!m) return;
        if (i == 2) {
          // The button does what it says: it throws while something is carried.
          GetAndThrow(carrying);
          return Com::DeleteAddBtn();
        }
        if (i == 1) return ExtendLadder(m);
        ClimbLadder(m);
      },
      false);
}

void Player::LetGoOfLadder(engine::Ref<engine::Object> m) {
  auto body = m ? m->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
  if (!body || body != _heldLadder.body) return;
  // Fused meanwhile, it hangs frozen under the player until the throw frees it.
  if (!IsCarriedNow(m)) body->set_constraints(_heldLadder.constraints);
  _heldLadder = {};
}

void Player::ShowDrumBtn(engine::Ref<engine::Object> m) {
  Com::AddBtn(
      Tr("たたく", "Play"),
      [m] {
        if (!m) return;
        SitAt(m->position() + engine::Vec3(0, 0, 0.2f));
        Sound::SndSE("SE_drum_roll");
        Sound::StopBGM();
        // Bound to the player, so it ends with the scene.
        engine::After(_t, kDrumRollSec, [] { Sound::SndBGM("BGM_game"); });
        Label("playDrum");
      },
      1, true);
}

void Player::ShowPianoBtn(engine::Ref<engine::Object> m) {
  Com::AddBtn(
      Tr("弾く", "翻转"),
      [m] {
        if (!m) return;
        SitAt(m->position() - engine::Vec3(0, 0, 0.4f));
        auto music = Sound::SndBGM("BGM_piano_music");
        if (music) music->set_loop(false);
        float sec = music && music->clip() ? float(music->clip()->length()) : 0;
        auto box = m->Get<engine::BoxCollider>();
        if (box) box->set_enabled(false);
        engine::After(_t, sec + kPianoRestSec, [box, music] {
          if (box) box->set_enabled(true);
          bool pianoOver = Sound::_BGM_AudioClip && Sound::_BGM_AudioClip->name() == "BGM_piano_music" &&
                           !(music && music->is_playing());
          if (pianoOver) Sound::SndBGM("BGM_game");
          if (_anime_force_label == "sitdown") _anime_force_label.clear();
        });
        Label("playPiano");
      },
      1, true);
}
