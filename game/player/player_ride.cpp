// Riding: what a fusion does when a vehicle is involved or a big animal is mounted. The player's model
// is raised above the root, the partner goes under or on it, the camera moves to a riding view, and
// speed, attack, loops and music change. Placements that depend on the avatar's own size are the
// fusion placement tables; everything else is here, as tables where it can be.
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/player/fusion_placement.h"
#include "game/player/ride_tables.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace {

using engine::Vec3;
using ride::Kind;

constexpr float kCameraSec = 0.4f;
constexpr float kRideWheelStepDeg = 10;  // per frame of driving
constexpr float kCarSpeed = 3;
constexpr float kLargeRideMass = 8;
constexpr float kToucanRideMass = 0.5f;
constexpr float kNearClipLargeRide = 0.01f;
constexpr float kLiftDelaySec = 0.5f, kLiftSec = 2.5f, kLiftHeight = 4;
constexpr Vec3 kLiftControllerCentre{0, -0.5f, 0};
constexpr Vec3 kCarBoxCentre{0, 1.5f, 0};
constexpr Vec3 kKitchenSeatPos{1.029978f, 2.35f, 3.210207f};
constexpr float kHeadCarryShare = 0.7f;            // of the avatar's height, for things carried on the head
constexpr float kBigHeadCarryChance = 0.33f;       // a big piece goes on the head only now and then
constexpr float kSmallAvatarHeadCarryFrom = 0.8f;  // a draw from here up puts it on a small avatar's head

struct CameraTarget {
  Vec3 pos, rot;
};

Player& Me() { return *Player::_this; }

void Label(const std::string& label) { Quest::SaveQuestData(label, 0); }

void SetModelHeight(float h) {
  if (Player::_fbx) Player::_fbx->set_local_position({0, h, 0});
}

void SetPartnerHeight(const engine::Ref<engine::Object>& p, float h) {
  if (p) p->set_local_position({0, h, 0});
}

void MoveCamera(Vec3 pos, std::optional<Vec3> rot) {
  if (!Com::_camera) return;
  auto cam = Com::_camera->object();
  engine::MoveLocal(cam, pos, kCameraSec);
  if (rot) engine::RotateLocal(cam, *rot, kCameraSec);
}

void SetNearClip(float nearClip) {
  Com::_gameCameraNear = nearClip;
  if (Com::_camera) Com::_camera->near_plane = nearClip;
}

engine::Ref<engine::Rigidbody> PlayerBody() {
  return Player::_player ? Player::_player->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
}

void SetControllerCentre(Vec3 c) {
  if (Me()._charactorController) Me()._charactorController->set_center(c);
}

// 1 for the flag, plus one per carried object of that name.
int CountOf(bool flag, bool (*named)(const std::string&)) {
  int n = flag ? 1 : 0;
  for (auto& o : Me()._rideList)
    if (o && named(o->name())) ++n;
  return n;
}

// Riding two vehicles together is a quest of its own.
void RecordPairQuests() {
  auto& pl = Me();
  int heri = CountOf(pl._isHeri, [](const std::string& n) { return n == "Helicopter"; });
  if (heri < 1) return;
  if (CountOf(pl._isPatoCar, [](const std::string& n) { return n == "PatoCar"; }) >= 1)
    Label("fusion_patocar_heri");
  if (CountOf(pl._isBus, [](const std::string& n) { return n == "SchoolBus"; }) >= 1)
    Label("fusion_bus_heri");
  if (CountOf(pl._isTank, [](const std::string& n) { return n.find("TankSensya") != std::string::npos; }) >=
      1)
    Label("fusion_tank_heri");
}

// Small animals ride on the shoulder or at the feet.
void RideSmallAnimal(Kind kind, const engine::Ref<engine::Object>& p, CameraTarget& cam) {
  auto& pl = Me();
  const float shoulder = 2 * (Player::_Collider ? Player::_Collider->center().y : pl._Collider_center.y);
  switch (kind) {
    case Kind::BoxTurtle:
    case Kind::Chick:
      Label(kind == Kind::BoxTurtle ? "gattai_box_turtle" : "gattai_chick");
      Player::_atk = 1;
      Player::_kasoku = kind == Kind::BoxTurtle ? 0.5f : 0.8f;
      SetPartnerHeight(p, shoulder);
      break;
    case Kind::Chicken:
      Label("gattai_chicken");
      break;
    case Kind::ComodoDragon:
      Label("gattai_comodo_dragon");
      cam = {{0.6f, -0.1f, -2}, {25, 0, 0}};
      if (pl._isHuman) Player::_isForceSeiza = true;
      Player::_kasoku = 0.8f;
      Player::_atk = 2 * Player::_BASE_ATK;
      SetPartnerHeight(p, 0);
      break;
    case Kind::Deer:
      Label("gattai_deer");
      cam = {{0, 0.4f, -2.5f}, {6, 0, 0}};
      SetPartnerHeight(p, 0);
      break;
    default:
      break;
  }
}

// A big animal carries the player: one row of the riding table.
void RideLargeAnimal(Kind kind, const engine::Ref<engine::Object>& p, CameraTarget& cam) {
  auto& pl = Me();
  const ride::AnimalRide* row = ride::FindAnimalRide(kind);
  if (!row) {
    // Anything else big walks beside the player, who keeps a slim box to fit next to it.
    Player::SetColiiderSize(0.2f, 0, 0, "human");
    return;
  }
  Label(row->label);
  if (row->camPos) cam.pos = *row->camPos;
  if (row->camRot) cam.rot = *row->camRot;
  if (row->nearClip > 0) SetNearClip(row->nearClip);
  if (row->atkTimesBase > 0) Player::_atk = row->atkTimesBase * Player::_BASE_ATK;
  if (row->kasoku > 0) Player::_kasoku = row->kasoku;
  if (row->seizaForHuman && pl._isHuman) Player::_isForceSeiza = true;
  auto heights = ride::AnimalRideHeights(*row, pl._isHuman, pl._isPenguin || Player::_fbxName == "penguin",
                                         engine::random::Float(0, 1));
  if (heights.partnerAtZero) p->set_local_position({0, 0, 0});
  if (heights.model) SetModelHeight(*heights.model);
  if (heights.partner) SetPartnerHeight(p, *heights.partner);
}

// The helicopter takes off: after a moment the player rises, then stands where the body got to.
void LiftHelicopter() {
  auto body = PlayerBody();
  if (body) body->set_use_gravity(false);
  SetControllerCentre(kLiftControllerCentre);
  auto root = Player::_player;
  if (!root) return;
  Me()._isLifting = true;
  engine::TweenOptions o;
  o.delay = kLiftDelaySec;
  o.on_complete = [root] {
    if (!root || !Player::_this) return;
    Player::_this->_isLifting = false;
    Player::_this->Warp(root->position());
  };
  Vec3 to = root->local_position();
  to.y = kLiftHeight;
  engine::MoveLocal(root, to, kLiftSec, o);
}

bool IsLargeRide(const Player::FusionPartner& f, Kind kind) {
  auto& pl = Me();
  if (kind != Kind::ComodoDragon && f.firstBox) {
    Vec3 s = f.firstBox->size();
    if (s.y > 1 || s.z > 1) return true;
  }
  return pl._isHeri || pl._isCar || ride::IsBigAnimal(kind);
}

void RideBig(const Player::FusionPartner& f, Kind kind, CameraTarget& cam) {
  auto& pl = Me();
  if (kind == Kind::Wolf) Player::_atk = 2 * Player::_BASE_ATK;
  if (IsLargeRide(f, kind)) {
    SetNearClip(kNearClipLargeRide);
    if (auto body = PlayerBody()) body->set_mass(kLargeRideMass);
    if (f.npc && f.npc->_isAnimal) {
      RideLargeAnimal(kind, f.p, cam);
    } else if (!f.npc && pl._isCar) {
      Label("gattai_patocar");
      if (pl._BoxCollider) {
        pl._BoxCollider->set_center(kCarBoxCentre);
        pl._BoxCollider->set_size(pl._Collider_size);
      }
    } else if (!f.npc && pl._isHeri) {
      Label("gattai_heri");
    }
    if (pl._isHeri) LiftHelicopter();
  }
  if (Player::_fbxName == "penguin" && kind == Kind::Rabbit) cam = {{0.609f, 0.23f, -2}, {10, 0, 0}};
}

// Each vehicle sounds its own way and counts as its own ride.
void StartVehicleSounds(const engine::Ref<engine::Object>& p) {
  auto& pl = Me();
  if (pl._isAmbulance) {
    Sound::SndSE_siren();
    Sound::SndSE_bus();
    Label("rideAmbulance");
  } else if (pl._isBus) {
    Sound::SndSE_bus();
    Label("rideSchoolBus");
  } else if (pl._isNormalCar) {
    Sound::SndSE_car();
    Sound::SndSE("SE_patocar_start");
    Label("rideNormalCar");
    // The wheels sit under the car's body, not on the car itself.
    if (auto lb = Com::FindChild(p, "Wheel_Left_Back")) {
      pl._Wheel_Left_Back = lb;
      pl._Wheel_Left_Font = Com::FindChild(p, "Wheel_Left_Font");
      pl._Wheel_Right_Back = Com::FindChild(p, "Wheel_Right_Back");
      pl._Wheel_Right_Front = Com::FindChild(p, "Wheel_Right_Front");
    }
  } else if (pl._isPatoCar) {
    Sound::StopBGM();
    Sound::SndSE_patocar();
    Sound::SndSE("SE_patocar_start");
    Label("ridePatoCar");
  } else if (pl._isHeri) {
    Sound::StopBGM();
    Sound::SndSE_heri();
    Sound::SndSE("SE_heri_start");
    Label("rideHelicopter");
  }
}

// Where the player sits in a car or hangs under the helicopter.
void PlaceInVehicle(const engine::Ref<engine::Object>& p, CameraTarget& cam) {
  auto& pl = Me();
  if (pl._isCar) {
    SetModelHeight(pl._isHuman ? 1.4f : 1.6f);
    if (pl._isBus)
      cam = {{0.6f, 1.4f, -8.8f}, {6.33f, 0, 0}};
    else if (pl._isAmbulance)
      cam = {{0, 2, -9}, {19.6f, 0, 0}};
    else
      cam = {{0, 2.48f, -6.3f}, {25, 0, 0}};
    if (pl._isPatoCar) {
      SetPartnerHeight(p, pl._isHipo ? -0.5f : pl._isHuman ? -1.3f : -1);
      return;
    }
    SetPartnerHeight(p, -0.95f);
    if (!pl._isHipo)
      SetModelHeight(0.9f);
    else if (pl._isBus)
      SetModelHeight(1.2f);
    else
      SetPartnerHeight(p, pl._isAmbulance ? -0.13f : -0.5f);
  } else if (pl._isHeri) {
    cam = {{0, 0.87f, -6.93f}, {12.8f, 0, 0}};
    p->set_local_position({0, -0.8088317f, 1.610048f});
  }
}

// A rider that is an animal itself sits by its own size.
void PlaceByOwnSize(const Player::FusionPartner& f) {
  auto& pl = Me();
  const std::string& n = f.name;
  switch (fusion_placement::ClassOf(pl)) {
    case fusion_placement::SizeClass::kVerySmall:
      Player::InitGattaiVerySmallChara(n);
      break;
    case fusion_placement::SizeClass::kSmall:
      Player::InitGattaiSmallChara(n, f.npc);
      break;
    case fusion_placement::SizeClass::kMiddle:
      Player::InitGattaiMiddleChara(n);
      break;
    case fusion_placement::SizeClass::kLarge:
      Player::InitGattaiLargeChara(n, f.isHumanPassenger);
      break;
    case fusion_placement::SizeClass::kVeryLarge:
      Player::InitGattaiVeryLargeChara(n, f.isHumanPassenger);
      break;
    case fusion_placement::SizeClass::kNone:
      break;
  }
  if (n.find("SchoolKitchenSeats") != std::string::npos) f.p->set_local_position(kKitchenSeatPos);
}

float AvatarHeight() {
  auto mesh = Player::_fbx ? Player::_fbx->GetInChildren<engine::render::MeshRenderer>(true)
                           : engine::Ref<engine::render::MeshRenderer>{};
  if (!mesh) return 0;
  Vec3 lo, hi;
  mesh->WorldBounds(lo, hi);
  return hi.y - lo.y;
}

// Desks, chairs, bags and balls sometimes go on the head.
void MaybeCarryOnHead(const Player::FusionPartner& f) {
  if (!ride::IsHeadCarried(f.name)) return;
  const bool big = f.name.find("_big") != std::string::npos;
  if (big && !(engine::random::Float(0, 1) < kBigHeadCarryChance)) return;
  if (!Me()._isLarge && engine::random::Float(0, 1) < kSmallAvatarHeadCarryFrom) return;
  SetPartnerHeight(f.p, kHeadCarryShare * AvatarHeight());
}

void BoardScooterOrTank(const Player::FusionPartner& f) {
  auto& pl = Me();
  if (pl._isHeri) return;
  if (f.name == "Gentuki") {
    pl._isBike = true;
    SetPartnerHeight(f.p, -0.2f);
    SetModelHeight(0.2f);
    if (Com::_camera) engine::RotateLocal(Com::_camera->object(), {7.36f, 0, 0}, kCameraSec);
    Sound::SndSE_bike();
    Sound::WalkEnd();
  } else if (pl._isTank) {
    MoveCamera({0.609f, 1.66f, -6.76f}, Vec3{5.92f, 0, 0});
    SetPartnerHeight(Player::_getItem, pl._isHipo ? -1.46f : -1.6f);
    SetModelHeight(pl._isHipo ? 2.4f : 1.6f);
    pl._isCar = true;
    Sound::SndSE_tank();
    Sound::WalkEnd();
  }
}

// Inside the cardboard box nobody sees the player: the avatar vanishes and every character calms down.
void HideInCardboardBox(const engine::Ref<engine::Object>& p) {
  Player::HideInnnerObj(Player::_fbx, true);
  p->SetActive(true);
  p->set_local_position({0, 0, 0});
  SetModelHeight(0.93f);
  p->set_local_euler({0, 180, 180});
  MoveCamera({0.609f, 0.23f, -2}, Vec3{17, 0, 0});
  Label("fusionCardboardBox");
  GameManager::EndAllAngry(true);
  GameManager::_isYandereMode = false;
  Sound::SndBGM("BGM_game");
}

void QuietInnerCube(const engine::Ref<engine::Object>& p) {
  if (auto cube = p->Find("Cube"))
    if (auto box = cube->Get<engine::BoxCollider>()) box->set_enabled(false);
}

}  // namespace

void Player::RideFusion(const FusionPartner& f) {
  if (!_this || !f.p) return;
  auto& pl = *_this;
  const Kind kind = f.npc && f.npc->_isAnimal ? ride::KindOf(f.name, f.npc->_isHipo) : Kind::None;
  if (pl._isHeri || pl._isCar) {
    _kasoku = kCarSpeed;
    SetColiiderSize(0.2f, 1.64f, 0, pl._isHeri ? "Helicopter" : "PatoCar");
  }
  RecordPairQuests();
  CameraTarget cam{_cameraPos_defo, _cameraRot_defo};
  if (kind == Kind::Crocodile || kind == Kind::ComodoDragon) cam.rot.x = 25;
  if (_fbxName == "penguin") cam = {{0.609f, 0.23f, -1.894f}, {25, 0, 0}};
  RideSmallAnimal(kind, f.p, cam);
  QuietInnerCube(f.p);
  if (!f.isHumanPassenger) RideBig(f, kind, cam);
  StartVehicleSounds(f.p);
  _getItem = f.p;
  PlaceInVehicle(f.p, cam);
  MoveCamera(cam.pos, cam.rot);
  if (!pl._isHeri && !pl._isCar) PlaceByOwnSize(f);
  MaybeCarryOnHead(f);
  BoardScooterOrTank(f);
  _defaultItemPos = f.p->local_position();
  _preGetItem = {};
  if (_getItem && _fbx) _getItem->set_rotation(_fbx->rotation());
  if (pl._isCardboardBox) {
    HideInCardboardBox(f.p);
  } else if (f.isLegendSword && _getItem) {
    _getItem->set_local_position({0.2f, 1, 0});
    _getItem->set_euler({45, 0, 0});
  }
  if (pl._isNormalCar) SetControllerCentre(pl._isTucano ? Vec3{0, 0, 0} : Vec3{0, 0.4f, 0});
  if (pl._isPatoCar) SetControllerCentre({0, 0.9f, 0});
  if (kind == Kind::Toucan)
    if (auto body = PlayerBody()) body->set_mass(kToucanRideMass);
  if (_fbx) _fbx->set_local_position({0, _fbx->local_position().y, 0});
}

void Player::TurnRideWheels() {
  if (!_isNormalCar || !_Wheel_Left_Back) return;
  for (auto& w : {_Wheel_Left_Back, _Wheel_Left_Font, _Wheel_Right_Back, _Wheel_Right_Front})
    if (w) w->Rotate({kRideWheelStepDeg, 0, 0});
}
