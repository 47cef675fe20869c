// The motions done together with the characters nearby: greeting, following, hugging, the blown kiss,
// sitting on a chair and the handshake. Partners are picked by distance from the player; the joint
// pose ends on timers in real time, so a paused game still ends it.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/hud/btn.h"
#include "game/npc/faces.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/nearest.h"
#include "game/shell/sound.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"
#include "game/world/layers.h"

namespace Btn {
namespace {

// Greeting and follow reach characters within 10, while the one the player turns to, like the
// handshake partner, may stand as far as 100 away.
constexpr int kNearRange = 10;
constexpr float kFarRange = 100, kChairRange = 10;
constexpr float kGreetDelayMin = 0.3f, kGreetDelayMax = 2, kGreetWithoutClipSec = 3;
constexpr float kHugSec = 6, kFaceTereSec = 3, kHandshakeSec = 2, kPartnerStillSec = 10;
constexpr float kHugMoveSec = 1, kChairMoveSec = 0.4f, kChairTurnSec = 0.2f, kChairYaw = 179;
constexpr float kFollowNear = 0.1f;
constexpr float kHugWidth = 0.001f, kHandshakeWidth = 0.7f;

// The timers of the player's joint poses.
engine::Timer _tmpMotionTween, _faceTween, _nearAnimeTween;

// A missing animator or label gives the fallback, so the caller decides what a missing clip means:
// a greeted partner gets 3 seconds, while the player's own motions pass 0 and end on a zero
// timeout.
float ClipLength(const engine::Ref<engine::Animator>& anime, std::string_view label, float fallback) {
  if (!anime) return fallback;
  auto state = anime->State(label);
  return state ? state->length() : fallback;
}

void KillTimer(engine::Timer& t) {
  if (t.alive()) t.Kill();
}

// The box narrows while two characters stand close, and the capsule rests with it; -1 brings back
// the standing box and the capsule.
void ResetRadius(float width) {
  auto& p = Player::_this;
  if (!p) return;
  if (width < 0) {
    if (p->_BoxCollider) p->_BoxCollider->set_size(p->_Collider_size);
    if (p->_charactorController) p->_charactorController->set_enabled(true);
    return;
  }
  // The height is kept; width and depth shrink. The test below is strict: a hug's 0.001 switches
  // the capsule off, while a handshake's 0.7 is not less than kHandshakeWidth and leaves it on.
  if (p->_BoxCollider) p->_BoxCollider->set_size({width, p->_Collider_size.y, width});
  if (width < kHandshakeWidth && p->_charactorController) p->_charactorController->set_enabled(false);
}

void TurnTo(engine::Ref<engine::Object> who, engine::Ref<engine::Object> to) {
  if (who && to) Com::LookAt(to->position(), who);
}

void AddSharedClip(const engine::Ref<engine::Animator>& anime, const char* label) {
  if (!anime || anime->State(label)) return;
  if (auto clip = Com::_clipMap[label]) anime->AddClip(clip, label);
}

void HugOrKiss(const char* label) {
  // Player::_this is dereferenced right after this call, so tInitMotion may answer true just when
  // a player exists.
  if (!tInitMotion(label, true, std::nullopt)) return;
  Player& p = *Player::_this;
  // _anime_hug marks that the hug clip has been added, so later hugs skip this step. The clip goes
  // in under the label held by _anime_force_label at that moment, which has to be set by then.
  if (std::string_view(label) == "hug" && !Player::_anime_hug && Com::_animeHug && p._anime) {
    Player::_anime_hug = Com::_animeHug;
    p._anime->AddClip(Com::_animeHug, Player::_anime_force_label);
  }
  if (p._anime)
    if (auto state = p._anime->State(Player::_anime_force_label)) state->set_time(0);
  GameManager::SetFace("Sleep", p);
  // Without this, a hug at 0 s and another at 2 s would bring the Tere face at 3 s, one second
  // into the second hug, instead of at 5 s.
  KillTimer(_faceTween);
  _faceTween = Com::SetTimeout(
      [] {
        if (Player::_this) GameManager::SetFace("Tere", *Player::_this);
      },
      kFaceTereSec);
  auto partner = GameManager::GetNearHuman();
  if (!partner) return;
  partner->KillTweens();
  AddSharedClip(partner->_anime, "kiss");
  AddSharedClip(partner->_anime, "hug");
  // A male partner always hugs back, whichever was asked.
  const char* answer = !partner->_isMale && engine::random::Value() < 0.5f ? "kiss" : "hug";
  partner->_anime_force_label = answer;
  if (partner->_anime) partner->_anime->CrossFade(answer, 0.3f);
  if (partner->_fukidasi) partner->_fukidasi->SetActive(false);
  GameManager::SetFace("Sleep", *partner);
  partner->_hitPlayerTime = float(engine::time::Game()) + kPartnerStillSec;
  // Both turns use the positions from before the move. The slide ends on the partner's own
  // position, where no direction between the two is left to turn to.
  TurnTo(partner->_t, Player::_t);
  TurnTo(Player::_fbx, partner->_t);
  if (Player::_t && partner->_t) engine::Move(Player::_t, partner->_t->position(), kHugMoveSec);
  ResetRadius(kHugWidth);
  // MotionGreet keeps its timer in the same variable. Killing it gives a repeated hug its full 6
  // seconds and also drops a greeting timer held there, which would clear the label forced for the
  // hug.
  KillTimer(_tmpMotionTween);
  _tmpMotionTween = Com::SetTimeout(
      [] {
        ResetRadius(-1);
        _tmpMotionTween = {};
      },
      kHugSec);
}

}  // namespace

// Marks the partner as greeting and takes the mark back on a timer of the clip's length, or 3
// seconds without a clip. The voice waits a random 0.3 to 2 seconds, so a group greeted in one
// loop does not speak in unison.
void MotionGreetNPC(engine::Ref<NPC> npc) {
  if (!npc) return;
  npc->_isGreeting = true;
  Com::SetTimeout(
      [npc] {
        if (npc) Sound::VO_greet(npc);
      },
      engine::random::Float(kGreetDelayMin, kGreetDelayMax));
  float greetSec = kGreetWithoutClipSec;
  if (npc->_anime && npc->_anime->State("greet")) {
    npc->_anime->CrossFade("greet", 0.1f);
    greetSec = ClipLength(npc->_anime, "greet", kGreetWithoutClipSec);
  }
  // A repeated greeting restarts the wait. With a 2 second clip and greetings at 0 and 1.5 s, the
  // flag falls at 3.5 s; the first timer left alive would drop it at 2 s.
  KillTimer(npc->_greetTween);
  npc->_greetTween = Com::SetTimeout(
      [npc] {
        // The partner may have been culled or defeated meanwhile.
        if (!npc) return;
        npc->_isGreeting = false;
        npc->_isRoukaWalker = false;
      },
      greetSec);
}

// A given target is the one greeted. Without one, everybody within 10 is greeted and the player
// turns to the nearest within 100, who at distance 50 is faced but not greeted.
void MotionGreet(engine::Ref<NPC> targetNpc) {
  if (Player::_this) Sound::VO_greet(Player::_this);
  Quest::SaveQuestData("greet");
  Player::_anime_force_label = "greet";
  AnimeFusionNPC("greet");
  auto near = Com::GetNearCharas(kNearRange);
  engine::Ref<NPC> target = targetNpc;
  if (target) {
    MotionGreetNPC(target);
  } else {
    for (auto& c : near) MotionGreetNPC(c);
    target = Com::GetNearChara(kFarRange);
  }
  if (target) TurnTo(Player::_fbx, target->_t);
  float sec = ClipLength(Player::_this ? Player::_this->_anime : engine::Ref<engine::Animator>{}, "greet", 0);
  // The previous greeting's timer is left running: it clears whatever motion is forced then.
  _tmpMotionTween = Com::SetTimeout([] { Player::_anime_force_label.clear(); }, sec);
}

void MotionFollow() {
  Com::_gameCameraNear = kFollowNear;
  if (Com::_camera) Com::_camera->near_plane = kFollowNear;
  Quest::SaveQuestData("followMe");
  AnimeFusionNPC("followMe");
  if (Player::_this) Sound::VO_greet(Player::_this);
  Player::_isFollowMe = true;
  engine::Ref<engine::Animator> anime =
      Player::_this ? Player::_this->_anime : engine::Ref<engine::Animator>{};
  if (anime) anime->CrossFade("followMe", 0.2f);
  for (auto& c : Com::GetNearCharas(kNearRange)) {
    Com::SetTimeout(
        [c] {
          if (c) Sound::VO_greet(c);
        },
        engine::random::Float(kGreetDelayMin, kGreetDelayMax));
    c->_follow = Player::_m;
    c->_followStartTime = float(engine::time::Game());
    c->_isRoukaWalker = false;
  }
  Com::SetTimeout([] { Player::_isFollowMe = false; }, ClipLength(anime, "followMe", 0));
  if (auto nearest = Com::GetNearChara(kFarRange)) TurnTo(Player::_fbx, nearest->_t);
}

void MotionHug() { HugOrKiss("hug"); }
void MotionKiss() { HugOrKiss("kiss"); }

void MotionSitDown() {
  AnimeFusionNPC("sitdown");
  if (Player::_isSitDown) {
    StandUp();
    return;
  }
  Quest::SaveQuestData("sit");
  Player::SetSitDown(true);
  if (Player::_this && Player::_this->_anime) Player::_this->_anime->CrossFade("sitdown", 0.3f);
  engine::Ref<engine::Object> chair =
      Com::GetNearGameObject(GameManager::_chairsList, Player::_t, kChairRange);
  // With no chair within 10 the player sits down on the spot, with the capsule left as it was.
  if (!chair) return;
  if (Player::_this && Player::_this->_charactorController)
    Player::_this->_charactorController->set_enabled(false);
  GameManager::SetLayer(chair, GameManager::kPlayerUnHitLayer);
  if (Player::_t) engine::Move(Player::_t, chair->position(), kChairMoveSec);
  if (Player::_fbx) engine::Rotate(Player::_fbx, {0, kChairYaw, 0}, kChairTurnSec);
}

void MotionHandshake() {
  if (!tInitMotion("handshake", true, "MotionHandshake")) return;
  Sound::VO_greet(Player::_this);
  engine::Ref<NPC> partner = Com::GetNearChara(kFarRange);
  if (!partner || !partner->_t) return;
  Sound::VO_greet(partner);
  TurnTo(partner->_t, Player::_t);
  TurnTo(Player::_fbx, partner->_t);
  partner->_isAutoRotate = true;
  partner->KillTweens();
  if (partner->_fukidasi) partner->_fukidasi->SetActive(false);
  partner->_hitPlayerTime = float(engine::time::Game()) + kPartnerStillSec;
  // The partner has already turned to the player, so one step along its forward lands on the
  // player's side, with the player still facing it: partner at z 0 and player at z 5 puts the
  // player at z 1. Warping before the turn would follow wherever the partner happened to look.
  Player::_this->Warp(partner->_t->position() + partner->_t->forward());
  if (partner->_isHuman || partner->_isFrogMan) {
    AddSharedClip(partner->_anime, "handshake");
    partner->_anime_force_label = "handshake";
    if (partner->_anime) partner->_anime->CrossFade("handshake", 0.2f);
    ResetRadius(kHandshakeWidth);
  }
  // The previous handshake's timer is left running, as a second press restarts the pose.
  _nearAnimeTween = Com::SetTimeout(
      [partner] {
        _nearAnimeTween = {};
        ResetRadius(-1);
        Player::_anime_force_label = "idle";
        // The partner may be gone by now; the player is restored all the same.
        if (!partner) return;
        partner->_anime_force_label = "idle";
        if (partner->_anime) partner->_anime->CrossFade("idle", 0.3f);
        partner->_isRoukaWalker = false;
        partner->_isAutoRotate = false;
        // Ends the hold early: a stamp of 60, set at game time 50, is cleared by this timer after
        // 2 seconds instead of 10.
        partner->_hitPlayerTime = 0;
        GameManager::SetFace("Idle", *partner);
      },
      kHandshakeSec);
}

}  // namespace Btn
