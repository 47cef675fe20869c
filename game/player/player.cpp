// The player's set-up from the stored avatar, and the tables that depend on its species.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/random.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/characters/avatar.h"
#include "game/characters/data.h"
#include "game/characters/equipment.h"
#include "game/characters/motion.h"
#include "game/characters/text_match.h"
#include "game/player/hand_grip.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"
#include "game/world/layers.h"

namespace {

constexpr float kCentreY = 0.82f;  // box collider centre of a standing avatar
constexpr float kCentreYToucan = 0.32f;
constexpr float kControllerShare = 0.9f;  // the controller is this much of the box
constexpr float kControllerRadius = 0.1f;
constexpr float kMass = 2, kMassToucan = 0.5f;
const engine::Vec3 kCameraPos{0.609f, 0.23f, -1.894f};
const engine::Vec3 kCameraRot{7.56f, 0, 0};
const engine::Vec3 kCameraRotLarge{8, 0, 0};
const engine::Vec3 kCameraPosCamel{0.61f, 0, -3}, kCameraRotCamel{-3, 0, 0};
const engine::Vec3 kStartPos{-26.14171f, -1.3f, 30.69995f};
constexpr float kStartYaw = 101.12f;
constexpr float kLongBodyDepth = 1.5f;  // metres of body front to back that ask for a far near plane
constexpr float kLongBodyNear = 0.3f;
constexpr float kElephantNear = 0.03f;  // the elephant's head comes up close to the camera
// The clips every human avatar plays by state name, baked once for every student rig.
const char* const kHumanStates[] = {"idle",  "walk",  "run",    "jump",   "sitdown",
                                    "greet", "kamae", "attack", "damage", "dead"};
// The bone that holds what the hand carries, by rig.
constexpr std::string_view kStudentRightHand =
    "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm/RightArmRoll/RightForeArm/"
    "RightForeArmRoll/"
    "RightHand/RightHandIndex1/RightHandIndex2";
constexpr std::string_view kFrogManRightHand =
    "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/RightHandIndex1";
constexpr std::string_view kLowPolyRightHand =
    "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R/IndexFinger1_R";
constexpr std::string_view kStudentBack = "PelvisRoot/Hips/Spine/Spine1/Spine2/";
// An animal avatar has no clip for these motions and plays the nearest one it has.
struct ClipAlias {
  const char* state;
  const char* from;
};
constexpr ClipAlias kAnimalAliases[] = {{"seiza", "idle"}, {"sitdown", "idle"}, {"throw", "run"},
                                        {"kiss", "run"},   {"followMe", "run"}, {"greet", "run"}};
constexpr int kDateForRandomMotion = 2;  // from the second game on the motion cycle starts anywhere

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

using chara_text::Has;

// One row of the species table: camera rest pose, shoulder height and maximum HP.
struct Species {
  const char* name;
  bool anywhere;  // matches anywhere in the model's name, not the whole of it
  bool Player::*flag;
  bool keepsPose;
  engine::Vec3 pos, rot;
  float kataY;
  int maxHp;
};

const std::vector<Species>& SpeciesTable() {
  using V = engine::Vec3;
  static const std::vector<Species> table = {
      {"bear", false, &Player::_isBear, false, V{0, 0.6f, -2.6f}, V{15, 0, 0}, 1.2f, 7},
      {"panda", false, &Player::_isPanda, false, V{0, 0.1f, -2.6f}, V{15, 0, 0}, 1.2f, 7},
      {"box_turtle", false, &Player::_isTurtle, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.3f, 8},
      {"camel", false, &Player::_isCamel, true, V{0}, V{0}, 1.66f, 10},
      {"cape_buffalo", false, &Player::_isBuffalo, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 1.33f, 7},
      {"cattle", false, &Player::_isCattle, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 1.33f, 6},
      {"chick", false, &Player::_isChick, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.2f, 1},
      {"chicken", false, &Player::_isChicken, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.35f, 2},
      {"comodo_dragon", false, &Player::_isOotokage, false, V{0.6f, -0.1f, -2}, V{15, 0, 0}, 0.38f, 6},
      {"crocodile", false, &Player::_isWani, false, V{0, 0.5f, -2.5f}, V{8, 0, 0}, 0.4f, 8},
      {"deer", true, &Player::_isDeer, false, V{0, 0.4f, -2.5f}, V{6, 0, 0}, 0.7f, 4},
      {"goat", false, &Player::_isGoat, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.7f, 4},
      {"horse", false, &Player::_isHorse, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 1.59f, 5},
      {"indian_elephant", false, &Player::_isElephant, false, V{0, 0.4f, -3.43f}, V{13, 0, 0}, 2.3f, 16},
      {"leopard", false, &Player::_isLeopard, false, V{0.609f, 0.3f, -2}, V{13.11f, 0, 0}, 0.9f, 5},
      {"penguin", false, &Player::_isPenguin, false, V{0.609f, 0.09f, -2.21f}, V{4.08f, 0, 0}, 0.88f, 2},
      {"pig", false, &Player::_isPig, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.65f, 4},
      {"rabbit", false, &Player::_isRabbit, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.35f, 2},
      {"rhinoceros", false, &Player::_isRhino, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 1.6f, 10},
      {"sheep", false, &Player::_isSheep, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.7f, 3},
      {"swan_goose", false, &Player::_isAhiru, false, V{0.609f, -0.2f, -1.894f}, V{0, 0, 0}, 0.35f, 2},
      {"tiger", false, &Player::_isTiger, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 0.1f, 7},
      {"tucano_bird", false, &Player::_isTucano, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.25f, 2},
      {"boar", true, &Player::_isInosisi, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.65f, 5},
      {"wolf", false, &Player::_isWolf, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.8f, 5},
      {"zebra", false, &Player::_isZebra, false, V{0, 0.4f, -2.5f}, V{8, 0, 0}, 1.59f, 6},
      {"hipo", false, &Player::_isHipo, false, V{0, 0.4f, -3}, V{12, 0, 0}, 1.8f, 4},
      {"racoon", false, &Player::_isRacoon, false, V{0.61f, 0, -1.9f}, V{10, 0, 0}, 0.4f, 4},
      {"giraffe", false, &Player::_isGiraffe, false, V{0, 0.4f, -3.43f}, V{13, 0, 0}, 2, 4},
  };
  return table;
}

const Species* FindSpecies(const std::string& type) {
  std::string t = Lower(type);
  for (const auto& row : SpeciesTable())
    if (row.anywhere ? Has(t, row.name) : t == row.name) return &row;
  return nullptr;
}

constexpr int kHumanMaxHp = 4;

}  // namespace

void RegisterPlayer() {
  engine::RegisterComponentType<Player>("Player");
  // The player's own colliders, on their layer, pass through its rag doll. Set once before any
  // scene, as a project setting is: a change later sorts the whole world afresh.
  engine::physics::SetLayersCollide(GameManager::kPlayerLayer, GameManager::kPlayerUnHitLayer, false);
}

std::string Player::GetAvatarFbxPath() {
  const std::string start = Data::_VazPrefabP + "f02_blazer_000_l";
  std::string path = start;
  if (Com::Storage().Has("clothFbxPath")) path = Com::LoadLocal("clothFbxPath");
  std::string model = Com::LoadLocal("startModel");
  if (!model.empty()) path = model;
  // A stored name that no longer names a model (content renamed, a damaged store) plays the default.
  return Com::TemplateExists(path) ? path : start;
}

void Player::InitMaxHP() {
  _maxHp = kHumanMaxHp;
  for (const auto& row : SpeciesTable())
    if (this->*row.flag) _maxHp = row.maxHp;
}

void Player::UpdateCameraPos(std::string type) {
  if (!_this) return;
  Player& p = *_this;
  if (const Species* row = FindSpecies(type)) {
    p.*(row->flag) = true;
    p._kataY = row->kataY;
    if (!row->keepsPose) {
      _cameraPos_defo = row->pos;
      _cameraRot_defo = row->rot;
    }
  }
  if (!Com::_camera) return;
  auto cam = Com::_camera->object();
  cam->set_local_position(_cameraPos_defo);
  cam->set_local_euler(_cameraRot_defo);
  // A long body reaches back to the camera: a nearer plane would cut its rump open.
  if (p._smr) {
    engine::Vec3 lo, hi;
    p._smr->WorldBounds(lo, hi);
    if (hi.z - lo.z > kLongBodyDepth) Com::_camera->near_plane = kLongBodyNear;
  }
  if (Lower(type) == "indian_elephant") Com::_camera->near_plane = kElephantNear;
}

void Player::SetSitDown(bool isSet) {
  _isSitDown = isSet;
  if (_Collider) _Collider->set_enabled(!isSet);
}

void Player::FindRig() {
  _m = _player = engine::Find("/GameRoot/Player");
  _t = _player;
  if (!_player) return;
  _BoxCollider = _player->Get<engine::BoxCollider>();
  if (!_BoxCollider) _BoxCollider = _player->Add<engine::BoxCollider>();
  _Collider = _BoxCollider;
  _charactorController = _player->Get<engine::CharacterController>();
  if (!_charactorController) {
    engine::log::Trace("L610 if (_charactorController == null)");
    _charactorController = _player->Add<engine::CharacterController>();
  }
  // The box is a kinematic pusher that hears every touch, frozen and static things included: the
  // root itself follows the controller.
  auto body = _player->Get<engine::Rigidbody>();
  if (!body) body = _player->Add<engine::Rigidbody>();
  body->set_mass(kMass);
  body->set_kinematic(true);
  body->set_use_gravity(false);
  body->set_reports_all_contacts(true);
}

void Player::LoadAvatar(const std::string& path, engine::Ref<engine::Object> parent, bool isForce) {
  if (!parent) parent = _player;
  engine::Vec3 pos{0}, scale{1};
  engine::Quat rot{1, 0, 0, 0};
  if (_fbx) {
    pos = _fbx->local_position();
    scale = _fbx->local_scale();
    rot = _fbx->local_rotation();
    engine::DestroyNow(_fbx);
  }
  _fbx = Com::loadAvatarCloth(path, parent, isForce ? std::optional<std::string_view>(path) : std::nullopt);
  if (!_fbx) _fbx = engine::CreateObject("Avatar", parent);  // a missing model still leaves a body
  _fbx->set_local_position(pos);
  _fbx->set_local_scale(scale);
  _fbx->set_local_rotation(rot);
  // An animal model brings the box its wild kin collide with; on the player it would push away what
  // the player's own box should touch (a chest, a prop), so only the player's box stays.
  for (auto holder : {_fbx, _fbx->Find("Cube")})
    if (holder)
      for (auto& box : holder->GetAll<engine::BoxCollider>()) box->set_enabled(false);
  // The face changer and the damage flash work on the first mesh, and a student's faces are named
  // for the student.
  _smr = _fbx->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
  SetHumanType(path);
  _anime = Motion::SetPlayerMotion(_fbx, path.substr(path.rfind('/') + 1));
  if (_isHuman || _isFrogMan)
    for (const char* state : kHumanStates)
      if (!_anime->State(state))
        if (auto clip = engine::LoadClip(std::string("Anime/Human/") + state)) _anime->AddClip(clip, state);
  if (_isHuman || _isFrogMan)
    AddClipHumans();
  else
    AddAnimalAliases(FindSpecies(path.substr(path.rfind('/') + 1)) == FindSpecies("bear"));
  _anime->CrossFade("idle", 0);
  FindHands();
  Com::EquipAll();
  // A new model must not be lost behind walls either.
  setShader_silhouette(_fbx, false, false, false, _isHuman);
}

// The hand is looked up on every new model: a handle to the old one's bones would be dead.
void Player::FindHands() {
  std::string_view hand = _isFrogMan        ? kFrogManRightHand
                          : _isHumalLowPoly ? kLowPolyRightHand
                                            : kStudentRightHand;
  bool rigged = _isHuman || _isFrogMan;
  _RightHand = rigged ? _fbx->Find(hand) : engine::Ref<engine::Object>{};
  if (_RightHand) HandGrip::Fit(_RightHand, _fbx);
  if (_isHumalLowPoly && !_isFrogMan) engine::log::Trace("rightHand= {}", bool(_RightHand));
  // With no hand bone (an animal) there is no hand: what it is given sits on its shoulders instead.
  _LeftHand = engine::CreateObject("LeftHand", _fbx);
  _senaka = _isHuman && !_isHumalLowPoly ? _fbx->Find(kStudentBack) : engine::Ref<engine::Object>{};
}

void Player::AddAnimalAliases(bool isBear) {
  for (const auto& [state, from] : kAnimalAliases) {
    // A bear waves with its paw up.
    bool paw = isBear && (std::string_view(state) == "followMe" || std::string_view(state) == "greet");
    if (auto source = _anime->State(paw ? "attack" : from)) _anime->AddClip(source->clip(), state);
  }
}

void Player::AddClipHumans() {
  for (const auto& [name, clip] : Com::_clipMap)
    if (clip && !_anime->State(name)) _anime->AddClip(clip, name);
  Com::_clipMap["followMe"] = Com::_clipMap["greet"];
  Com::_clipMap["hug"] = Com::_animeHug;
  for (const char* own : {"sitdown", "liedown"})
    if (auto state = _anime->State(own)) Com::_clipMap[own] = state->clip();
  engine::log::Trace("L6741 greet = {}", bool(Com::_clipMap["greet"]));
  engine::log::Trace("L6741 followMe = {}", bool(Com::_clipMap["followMe"]));
  if (!_anime->State("followMe") && Com::_clipMap["followMe"])
    _anime->AddClip(Com::_clipMap["followMe"], "followMe");
  auto gm = GameManager::_this;
  if (!gm) return;
  const std::pair<const engine::Ref<engine::Clip>*, const char*> fighting[] = {
      {&gm->_anime_punch, "punch"},   {&gm->_anime_punch2, "punch2"},     {&gm->_anime_kick2, "kick2"},
      {&gm->_anime_charge, "charge"}, {&gm->_anime_syouryuu, "syouryuu"}, {&gm->_anime_hadou, "hadou"}};
  for (const auto& [clip, name] : fighting)
    if (*clip) _anime->AddClip(*clip, name);
}

engine::Ref<engine::Clip> Player::GetAnimationClip(const std::string& label) const {
  if (auto gm = GameManager::_this) {
    if (label == "punch") return gm->_anime_punch;
    if (label == "punch2") return gm->_anime_punch2;
    if (label == "kick2") return gm->_anime_kick2;
  }
  auto it = Com::_clipMap.find(label);
  return it == Com::_clipMap.end() ? engine::Ref<engine::Clip>{} : it->second;
}

void Player::SetCollisionShape(float c) {
  _Collider_center = {0, c, 0};
  _Collider_size = {0.4f, 2 * c, 0.4f};
  if (_BoxCollider) {
    _BoxCollider->set_center(_Collider_center);
    _BoxCollider->set_size(_Collider_size);
  }
  _charactorController_height = kControllerShare * 2 * c;
  _charactorController_center = {0, kControllerShare * c, 0};
  if (_charactorController) {
    _charactorController->set_height(_charactorController_height);
    _charactorController->set_center(_charactorController_center);
    _charactorController->set_radius(kControllerRadius);
  }
}

void Player::Init() {
  engine::log::Trace("Player.Init");
  if (Com::LoadLocalInt("inGameDate", 0) >= kDateForRandomMotion)
    _randomMotionIndex = engine::random::Int(0, kMotionCycleLength);
  ResetForNewGame();
  _this = this;
  _isPlayer = true;
  FindRig();
  std::string path = GetAvatarFbxPath();
  ReadAvatarKind(path);
  // The model's file name names the avatar to the play quests and the equipment's table.
  InitChara(_fbxName);
  _humanID = _fbxName.substr(0, 3);
  LoadAvatar(path);
  setShader_silhouette(_m, false, false, false, _isHuman);
  if (!_isHuman && !_isFrogMan) UpdateCameraPos(_fbxName);
  SetIsLargeMini();
  _speedRate = (_isChick || _isTurtle) && !_getItem ? 0.5f : 1;
  InitMaxHP();
  _hp = _maxHp;
  InitHpGauge();
  _isDead = _isAttack = _isAnimeNow = _isJump = false;
  SetAvatarCamera();
  SetCollisionShape(_isTucano ? kCentreYToucan : kCentreY);
  if (auto body = _player ? _player->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{})
    body->set_mass(_isTucano ? kMassToucan : kMass);
  PlaceAtStart();
  _isInitEnd = true;
  engine::log::Trace("L220 END : Player _charactorController={}", bool(_charactorController));
}

// A game left while riding or carrying must not leak its speed, pose or load into the next one.
void Player::ResetForNewGame() {
  _cameraPos_defo = kCameraPos;
  _cameraRot_defo = kCameraRot;
  _hitStayCount = 0;
  _mutekiTime = 0;
  _isMove = _isWalking = false;
  for (const auto& row : SpeciesTable()) this->*row.flag = false;
  _rideNPC = nullptr;
  _throwItem = nullptr;
  _isSitDowning = _isSitDown = _isAuto = false;
  _autoTween.Kill();
  _kasoku = 1;
  _isForceSeiza = false;
  _atk = _BASE_ATK;
  _getItem = nullptr;
  _stick = {};
  _drag = engine::Vec2(0);
}

void Player::ReadAvatarKind(const std::string& path) {
  _isHuman = Has(path, "Students/");
  _isFrogMan = Has(path, "frogman");
  _isHumalLowPoly = Has(path, "PrefabHuman/");
  if (_isHumalLowPoly && !_isFrogMan) _isHuman = true;
  if (Com::_this) Com::_this->_isHuman = _isHuman;
  _fbxName = path.substr(path.rfind('/') + 1);
  _isMale = Has(_fbxName, "m01_") || Has(_fbxName, "man-");
}

void Player::SetAvatarCamera() {
  if (_isCamel) {
    _cameraPos_defo = kCameraPosCamel;
    _cameraRot_defo = kCameraRotCamel;
  } else if (_isLarge) {
    _cameraRot_defo = kCameraRotLarge;
  }
  if (!Com::_camera) return;
  auto cam = Com::_camera->object();
  cam->set_local_position(_cameraPos_defo);
  cam->set_local_euler(_cameraRot_defo);
}

void Player::PlaceAtStart() {
  if (_t) {
    _t->set_local_position(kStartPos);
    _t->set_local_euler({0, kStartYaw, 0});
    _camera_rot_preb = _t->local_rotation();
  }
  Warp(kStartPos);
  _lastGround = kStartPos;
}
