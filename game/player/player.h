// The player character. Most of its state is static, so every topic reads it without a reference.
// Its methods are spread over topic files: player.cpp (set-up and tables), player_frame.cpp
// (the frame handler and camera), player_move.cpp (movement, dash, jump and warp), player_keys.cpp
// (the keyboard standing in for the stick).
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/tween/timer.h"
#include "game/characters/chara.h"
#include "game/player/movement.h"

class NPC;
namespace GameManager {
class Component;
}

class Player : public Chara {
 public:
  std::string type_name() const override { return "Player"; }

  void OnFrame() override;
  void OnStep() override;

  // ---- Set-up (player_setup.cpp)
  // Configures the player for this game scene; GameManager's first phase calls it once.
  void Init();
  static std::string GetAvatarFbxPath();
  void InitMaxHP();
  // Camera rest pose, shoulder height and species flag for an animal model named type.
  static void UpdateCameraPos(std::string type);
  static void SetSitDown(bool isSet);
  // Loads the avatar model under parent (the player when none), in place of the current one, keeping
  // its pose, and binds its motions and hand anchor: the stored outfit, or path's model when isForce.
  void LoadAvatar(const std::string& path, engine::Ref<engine::Object> parent = {}, bool isForce = false);
  static inline engine::Ref<engine::Object> _RightHand, _LeftHand;
  // The clip a touched character borrows to copy the player's motion: the fighting clips by their
  // labels, else the shared clip map's; none when neither has it.
  engine::Ref<engine::Clip> GetAnimationClip(const std::string& label) const;

  // ---- Movement (player_move.cpp)
  void Move(float deltaTime);
  static void Jump(bool isForce);
  // Puts the player at a world position.
  void Warp(engine::Vec3 pos);
  // Lets go of the stick and stops the footsteps: panels call it when they take over the screen.
  static void WalkEnd();

  // ---- Keyboard (player_keys.cpp)
  void moveKeyboard();
  static void OnW();
  static void OnA();
  static void OnS();
  static void OnD();
  static void UpW();
  static void UpA();
  static void UpS();
  static void UpD();

  // false: fuses with _preGetItem; true: throws the first carried object.
  static void GetAndThrow(bool isThrow);

  // ---- Fusion, carrying, throwing, formations and touch menus (player_fusion.cpp and neighbours)

  // ---- Riding vehicles and animals (player_ride.cpp)

  // ---- Combat, damage, HP, projectiles and the temporary save (player_combat.cpp)
  // ---- Campus shops (game/campus)
  // The tank was rented in this game scene: it boards like any vehicle.
  bool _isOkTankOil = false;
  // The tapioca cup in the hand, while tapioca shots remain.
  engine::Ref<engine::Object> _tapiocaDrink;

  // ---- Instance state
  int _maxRideCount = 10;
  bool _isDash = false;
  int _hitStayCount = 0;
  float _nowKasoku = 1;
  float _nowKasoku_jump = 1;
  float _pressSec = 0;
  engine::Ref<engine::CharacterController> _charactorController;
  engine::Ref<engine::BoxCollider> _BoxCollider;
  engine::Vec3 _Collider_size{0.4f, 1.64f, 0.4f};
  engine::Vec3 _Collider_center{0, 0.82f, 0};
  float _charactorController_height = 0;
  engine::Vec3 _charactorController_center{0};
  int _tapiocaShell = 0;
  int _updateCount = 0;
  float _jumpSpeed = 0;
  float gravity = movement::kGravity;
  engine::Vec3 moveDirection{0};
  engine::Vec2 _inputVector_preb{0};
  engine::Vec2 _cameraVector_preb{0};
  engine::Vec3 _lastGround{0};

  // ---- Shared state
  static inline engine::Ref<Player> _this;
  static inline engine::Ref<engine::Object> _player, _m;
  static inline engine::Ref<engine::Object> _t;    // the player's root
  static inline engine::Ref<engine::Object> _fbx;  // the avatar model, a child of the root
  static inline std::string _fbxName;
  // The player's own box: the touch relays that filter for the player compare against it.
  static inline engine::Ref<engine::Collider> _Collider;
  static inline engine::Ref<GameManager::Component> _GameManager;
  static inline bool _isInitEnd = false;
  static inline int _hp = 0, _maxHp = 0;
  static inline constexpr float _BASE_ATK = 1;
  static inline float _atk = _BASE_ATK;
  static inline float _mutekiTime = 0;
  static inline bool _isDead = false, _isAttack = false, _isJump = false, _isAnimeNow = false,
                     _isFollowMe = false, _isHug = false, _isThrow = false, _isDamage = false,
                     _isSitDown = false, _isSitDowning = false, _isMove = false, _isWalking = false,
                     _isForceSeiza = false;
  static inline std::string _anime_force_label;
  static inline engine::Ref<engine::Clip> _anime_liedown, _anime_hug;
  static inline int _randomMotionIndex = 0;
  static inline constexpr int kMotionCycleLength = 13;
  static inline float _speed = movement::kKeyDeflection;
  static inline float _speed_r_x = movement::kArrowTurnX, _speed_r_y = movement::kArrowTurnY;
  static inline float _speedRate = 1;
  static inline float _kasoku = 1;
  static inline float _moveStartSec = 0;
  static inline engine::Timer _jumpTween;
  static inline int _jumpFrameCount = 0;
  static inline bool _isAuto = false;
  static inline engine::Timer _autoTween;
  static inline engine::Quat _camera_rot_preb{0, 0, 0, 0};
  static inline engine::Vec3 _cameraPos_defo{0}, _cameraRot_defo{0};
  // Cleared at every scene start; nothing else uses it.
  static inline std::string _shader_fusion_temp;
  static inline engine::Ref<engine::Object> _preGetItem;  // the fusion candidate
  static inline engine::Ref<engine::Object> _getItem;     // the leading carried object
  static inline engine::Ref<NPC> _rideNPC;
  static inline engine::Ref<engine::Object> _throwItem;
  // The stick: the on-screen joystick, or the keys while it is not held.
  static inline movement::Stick _stick;
  // The drag delta of this frame: the drag area's, or the arrow keys'.
  static inline engine::Vec2 _drag{0};
  // The see-through-walls shader of the avatar, also given to the yandere girl.
  static inline std::string _shader_silhouette_toon = "silhouette";

 private:
  void FindRig();
  // Gives a human avatar every shared clip it lacks, the greeting as "followMe" and the fighting clips.
  void AddClipHumans();
  void SetCollisionShape(float centreY);
  void ChooseAnimation();
  void TurnCamera(engine::Vec2 drag, float stepSec);
  void FaceStick(float frameSec);
  void RescueFall();
  bool IsFlying() const;
  void ReadStick();
};

void RegisterPlayer();
