// Throwing: the first carried thing leaves the avatar where the camera looks, and the player is on
// foot again. Each throw watches its own flight for a second.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/npc.h"
#include "game/characters/text_match.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/player/player_fusion.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/main.h"
#include "game/shell/sound.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace {

constexpr float kThrowSpeed = 16;     // m/s along the aim
constexpr float kLaunchAhead = 1.1f;  // m in front of the player
constexpr float kLaunchLift = 0.2f, kReleaseLift = 0.5f;
constexpr float kWallMargin = 0.3f;     // m kept from a wall between the player and the launch
constexpr float kChestHeight = 0.7f;    // m above the root, about where things leave the hands
constexpr float kLaunchRadius = 0.25f;  // m, a desk's half depth
constexpr int kWallTries = 4;
constexpr float kSwordMass = 1.5f, kThrownMass = 0.8f, kPlayerMass = 2;
constexpr float kFlightSec = 1, kCharacterLayerSec = 0.2f, kFreezeSec = 0.5f, kPlayerMassSec = 0.8f;
constexpr float kHitAgainSec = 3;  // a character hit this recently is passed by
constexpr int kOwnLayer = 28, kCharacterLayer = 31;

float Now() { return float(engine::time::Game()); }
void Label(const std::string& label) { Quest::SaveQuestData(label, 0); }
using chara_text::Has;

// One flight, shared by its timers and its contact relay.
struct Flight {
  engine::Ref<engine::Object> m;
  std::string name;
  engine::Ref<NPC> npc;
  engine::Ref<HitTest> relay;
};

// The character whose model holds o, walking up from the collider's object.
engine::Ref<NPC> CharacterOf(engine::Ref<engine::Object> o) {
  for (; o; o = o->parent())
    if (auto npc = GameManager::FindNPC(o)) return npc;
  return {};
}

void EndFlight(const std::shared_ptr<Flight>& f) {
  if (!f->relay) return;
  engine::Destroy(engine::Ref<engine::Component>(f->relay));
  f->relay = {};
  if (Player::_throwItem == f->m) Player::_throwItem = nullptr;
  if (!f->npc) return;
  auto& npc = *f->npc;
  npc._nextActionSec = Now();
  npc._isThrowing = false;
  if (npc._anime) {
    npc._anime->set_enabled(true);
    npc._anime->CrossFade(npc._now_walk_motion, 0.1f);
  }
}

void FireExtinguisherLabel(const NPC& c) {
  if (c._isBear)
    Label("throw_fireExtinguisher_bear");
  else if (c._isPanda)
    Label("throw_fireExtinguisher_panda");
  else if (c._isTiger)
    Label("throw_fireExtinguisher_tiger");
  else if (c._isOotokage)
    Label("throw_fireExtinguisher_comodo_dragon");
  else if (c._isBuffalo)
    Label("throw_fireExtinguisher_buffalo");
}

void OnHit(const std::shared_ptr<Flight>& f, const engine::Contact& c) {
  if (Player::_throwItem != f->m) return;
  Sound::SndSE_carHit(1);
  auto npc = CharacterOf(c.other);
  if (!npc || npc == f->npc) return;
  if (npc->_isAnimal) {
    Label("throw_toward_" + npc->_questKey);
    if (f->name == "FireExtinguisher") FireExtinguisherLabel(*npc);
  }
  if (Now() - npc->_lastDamageTime < kHitAgainSec) return;
  if (f->name == "densetu_sword") return Player::HitDensetuSword(npc, f->m);
  if (GameManager::_this && GameManager::_this->_isGekimuzu) npc->SetDamage(1);
  EndFlight(f);
}

void CollidersOn(engine::Ref<engine::Object> m) {
  for (auto& b : m->GetAll<engine::BoxCollider>()) b->set_enabled(true);
  for (auto& child : m->children())
    if (child)
      for (auto& b : child->GetAll<engine::BoxCollider>()) b->set_enabled(true);
  for (auto& s : m->GetAll<engine::SphereCollider>()) s->set_enabled(true);
  for (auto& s : m->GetAll<engine::CapsuleCollider>()) s->set_enabled(true);
  if (auto cube = m->Find("Cube"))
    if (auto b = cube->Get<engine::BoxCollider>()) b->set_enabled(true);
}

void StopVehicleSounds(const Player& pl) {
  Sound::Stop_SE_bus();
  Sound::Stop_SE_siren();
  Sound::Stop_SE_patocar();
  Sound::Stop_SE_bike();
  Sound::Stop_SE_tank();
  Sound::Stop_SE_car();
  if (pl._isHeri) {
    Sound::Stop_SE_heri();
    Sound::SndSE("SE_heri_end");
  }
  if (pl._isAmbulance || pl._isHeri || pl._isPatoCar) Sound::SndBGM("BGM_game");
}

// Back on foot: speed, attack, pose, camera and collider as a walking avatar's.
void BackOnFoot(Player& pl) {
  Player::_getItem = nullptr;
  Player::UpdateCameraPos(Player::_fbxName);
  if (Player::_fbx) Player::_fbx->set_local_position({0, 0, 0});
  pl._isNormalCar = pl._isTank = pl._isCar = false;
  Player::_kasoku = 1;
  Player::_atk = Player::_BASE_ATK;
  Player::_rideNPC = nullptr;
  Player::_isForceSeiza = false;
  Player::_defaultItemPos = engine::Vec3(0);
}

// Launched from in front of the player, or short of a wall that stands in between.
engine::Vec3 LaunchPoint(engine::Ref<engine::Object> m, engine::Vec3 wanted) {
  engine::Vec3 from = Player::_t->position() + engine::Vec3(0, kChestHeight, 0);
  engine::Vec3 d = wanted - from;
  float dist = glm::length(d);
  if (dist <= 0) return wanted;
  engine::physics::QueryOptions opt;
  opt.hit_triggers = false;
  // A sphere of about the thrown thing's size, so low rails and thin posts count as walls too.
  engine::physics::RaycastHit hit;
  engine::Vec3 dir = d / dist;
  engine::Vec3 start = from;
  for (int tries = 0; tries < kWallTries; ++tries) {
    float left = dist + kWallMargin - glm::length(start - from);
    if (left <= 0 || !engine::physics::SphereCast(start, kLaunchRadius, dir, &hit, left, opt)) return wanted;
    if (!engine::IsWithin(hit.object, Player::_t) && !engine::IsWithin(hit.object, m))
      return from + dir * std::max(0.0f, glm::length(start - from) + hit.distance - kWallMargin);
    start += dir * (hit.distance + kLaunchRadius);  // past the player's own parts
  }
  return wanted;
}

void Launch(Player& pl, engine::Ref<engine::Object> m, engine::Ref<engine::Rigidbody> body, bool isSword) {
  auto bodyObj = body->object();
  bodyObj->set_position(Player::_m->position() + kLaunchAhead * Player::_m->forward());
  bodyObj->Translate({0, kLaunchLift, 0});
  body->set_mass(isSword ? kSwordMass : kThrownMass);
  if (auto own = Player::_m->Get<engine::Rigidbody>()) {
    own->set_mass(kPlayerMass);
    own->set_use_gravity(true);
    engine::Ref<engine::Rigidbody> ownRef = own;
    Com::SetTimeout(
        [ownRef] {
          if (ownRef) ownRef->set_mass(kPlayerMass);
        },
        kPlayerMassSec);
  }
  float pitch = GameManager::_CameraPivot ? GameManager::_CameraPivot->local_euler().x : 0;
  engine::Vec3 d = Player::_t->local_rotation() * engine::Vec3(0, player_fusion::AimUp(pitch), 1);
  m->set_local_position(m->local_position() + d / 2.0f);
  m->Translate({0, kReleaseLift, 0});
  m->set_position(LaunchPoint(m, m->position()));
  // Fast things need continuous collision, or they pass through thin walls.
  body->set_continuous(true);
  body->set_velocity(kThrowSpeed * d);
  (void)pl;
}

void WatchFlight(const std::shared_ptr<Flight>& f) {
  if (f->npc) {
    f->npc->_isThrowing = true;
    f->npc->_nowTween.Kill();
    if (f->npc->_anime) f->npc->_anime->set_enabled(false);
    GameManager::SetLayer(f->m, kOwnLayer);
  }
  f->relay = Com::AddHitTest(f->m, [f](const engine::Contact& c) { OnHit(f, c); });
  Com::SetTimeout(
      [f] {
        if (f->npc && f->m) GameManager::SetLayer(f->m, kCharacterLayer);
      },
      kCharacterLayerSec);
  Com::SetTimeout([f] { EndFlight(f); }, kFlightSec);
}

void Unlist(Player& pl, engine::Ref<engine::Object> m) {
  auto it = std::find(pl._rideList.begin(), pl._rideList.end(), m);
  if (it != pl._rideList.end()) {
    if (auto e = pl._rideNPCMap.find(m.id()); e != pl._rideNPCMap.end()) {
      if (e->second) {
        e->second->_now_walk_motion = "walk";
        GameManager::_allNPCMap[m.id()] = e->second;
      }
      pl._rideNPCMap.erase(e);
    }
    pl._rideList.erase(it);
  }
  player_fusion::DropDestroyed(pl);
  if (pl._rideList.empty()) return;
  Player::_getItem = pl._rideList.front();
  if (auto e = pl._rideNPCMap.find(Player::_getItem.id()); e != pl._rideNPCMap.end())
    Player::_rideNPC = e->second;
}

// The thrown thing leaves the avatar where it stands, shown and solid again.
void TakeOutOfHands(engine::Ref<engine::Object> m) {
  m->set_rotation(Player::_fbx->rotation());
  m->set_local_position(Player::_fbx->local_position());
  m->SetParent(Main::_GameRoot, true);
  // Inside the cardboard box every part of the avatar was hidden, carried things too.
  m->SetActive(true);
  CollidersOn(m);
}

// A thrown character cries out and is the player's no longer; for half a second it keeps still
// until something touches it.
void LetGo(engine::Ref<NPC> npc) {
  Sound::VO_attack(npc);
  npc->_isPlayerHand = npc->_isStop = false;
  npc->_isFreezUntilTouch = true;
  Com::SetTimeout(
      [npc] {
        if (npc) npc->_isFreezUntilTouch = false;
      },
      kFreezeSec);
  npc->_lastDamageTime = Now();
}

}  // namespace

namespace player_fusion {

float AimUp(float pitch) {
  if (pitch == 0 || pitch == 360) pitch = 1;
  if (pitch > 200) pitch = (pitch - 360) * 3;  // looking up reads as a negative pitch, made steeper
  return pitch > 0 ? -0.01f : -0.01f * pitch;
}

void Throw(Player& pl) {
  auto m = Player::_getItem;
  auto f = std::make_shared<Flight>();
  f->m = m;
  f->name = m->name();
  // The thrown character is the thrown object's own, whichever was fused last.
  if (auto e = pl._rideNPCMap.find(m.id()); e != pl._rideNPCMap.end()) f->npc = e->second;
  Label("endRide");
  bool isSword = f->name == "densetu_sword";
  GameManager::ShowReleaseBtnIcon(false);
  bool alive = Player::_hp > 0 && !Player::_isDead;
  if (alive) {
    Sound::SndSE("SE_nage");
    Sound::VO_attack(Player::_this);
  }
  TakeOutOfHands(m);
  Player::SetColiiderSize(0.3f, 1.64f, 0, "human");
  auto body = m->GetInChildren<engine::Rigidbody>(true);
  if (!body) body = m->Add<engine::Rigidbody>();
  body->set_use_gravity(true);
  if (alive && pl._anime) pl._anime->CrossFade("throw", 0.1f);
  if (f->npc) LetGo(f->npc);
  bool countsHuman = Has(f->name, "Human") || (f->npc && f->npc->_isHuman);
  Player::ResetSMR(m);
  BackOnFoot(pl);
  StopVehicleSounds(pl);
  if (pl._isCardboardBox) Player::HideInnnerObj(Player::_fbx, false);
  pl._isAmbulance = pl._isBus = pl._isHeri = pl._isPatoCar = false;
  body->set_kinematic(false);
  body->set_constraints(countsHuman || Has(f->name, "Animal") ? engine::kFreezeRotation
                                                              : engine::kFreezeNone);
  Launch(pl, m, body, isSword);
  Player::_throwItem = m;
  WatchFlight(f);
  if (pl._charactorController) pl._charactorController->set_center(pl._charactorController_center);
  pl._isCardboardBox = pl._isBike = false;
  Unlist(pl, m);
}

void OfferThrow() {
  Com::AddBtn(
      {Com::_isEn ? "投掷" : "投げる"}, [](int) { Player::GetAndThrow(true); }, true);
}

}  // namespace player_fusion

void Player::CheckAddBtnThrow() {
  if (_isDead || GameManager::_isUI || Com::_addBtn || Com::_addBtn1) return;
  player_fusion::DropDestroyed(*this);
  if (_rideList.empty()) return;
  player_fusion::OfferThrow();
}
