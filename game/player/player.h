// The player character. Most of its state is static, so every topic reads it without a reference.
// Its methods are spread over topic files: player.cpp (set-up and tables), player_frame.cpp
// (the frame handler and camera), player_move.cpp (movement, dash, jump and warp), player_keys.cpp
// (the keyboard standing in for the stick), player_contact.cpp (what touches mean), touch_menus.cpp,
// player_fusion.cpp and player_throw.cpp (taking and letting go), player_highlight.cpp (their looks),
// player_resize.cpp (sizes and formations), fusion_placement.cpp (where animals sit).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/timer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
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
  engine::Ref<engine::Object> _senaka;  // a student avatar's back bone
  // The clip a touched character borrows to copy the player's motion: the fighting clips by their
  // labels, else the shared clip map's; none when neither has it.
  engine::Ref<engine::Clip> GetAnimationClip(const std::string& label) const;

  // ---- Movement (player_move.cpp)
  void Move(float deltaTime);
  void BerserkSpin();
  static void Jump(bool isForce);
  // Puts the player at a world position.
  void Warp(engine::Vec3 pos);
  // Lets go of the stick and stops the footsteps: panels call it when they take over the screen.
  static void WalkEnd();

  // ---- Auto-walk and the forward ray check (player_auto.cpp)
  static void StartAuto();
  static void EndAuto();
  // One step of the walk: a random direction key, then the next step 0.3 s later.
  static void Auto(bool isStart);
  // Logs what the player's forward ray meets within 3 m.
  void RaycastFront();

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
  // The partner of one fusion, as the shared steps leave it for the carry or the ride path.
  struct FusionPartner {
    engine::Ref<engine::Object> p;
    std::string name;  // the object's name, or the character's prefab name
    engine::Ref<NPC> npc;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::BoxCollider> firstBox;  // the first box found in the partner, before it was disabled
    bool isHumanPassenger = false;
    bool isLegendSword = false;
    bool isGentuki = false;
  };
  // Records the berserk quest of a vehicle name (none: the last carried object's).
  void checkBerserkQuest(std::string name);
  // A character that knocks loose what it runs into.
  static bool IsHeavy(const Chara* m);
  static void SetColiiderSize(float x, float y, float z, std::string_view type);
  // The box's radius for riding; -1 gives the default box, below 0.01 turns the controller off.
  void ResetRadius(float scale);
  static void HideInnnerObj(engine::Ref<engine::Object> m, bool isHide);

  // The looks of a touched or fused object (player_highlight.cpp). Each object keeps its own
  // original shaders until it is dropped as a candidate or thrown.
  static void setShader_silhouette(engine::Ref<engine::Object> m, bool isGattai, bool isPreFusion,
                                   bool isEndFusion, bool isHuman);
  static void ResetSMR_pre(engine::Ref<engine::Object> m, bool isHuman = false);
  static void ResetSMR(engine::Ref<engine::Object> m);

  // Throwing (player_throw.cpp).
  void CheckAddBtnThrow();

  // Contacts (player_contact.cpp).
  void OnContactBegin(const engine::Contact& c) override;
  void OnContactEnd(const engine::Contact& c) override;
  static void AddHitCheck(const std::string& name, std::function<void()> callBack);
  static void EndHasigo();

  // Touch menus (touch_menus.cpp).
  static void ShowObjectMenu(engine::Ref<engine::Object> m);
  // m is the character's model; the character halts only when m itself was touched (isStop).
  static void ShowCharaMenu(engine::Ref<NPC> npc, engine::Ref<engine::Object> m, bool isStop = true);
  static void ShowLadderMenu(engine::Ref<engine::Object> m);
  // A ladder holds still while its menu is open; walking off it lets it go again.
  static void LetGoOfLadder(engine::Ref<engine::Object> m);
  static void ShowDrumBtn(engine::Ref<engine::Object> m);
  static void ShowPianoBtn(engine::Ref<engine::Object> m);

  // Sizes and formations (player_resize.cpp).
  static void AddSizeBtn(engine::Ref<engine::Object> m0);
  static void SetFormation(int i, bool isRenban);
  static void ShowFormation();

  // Where a ridden or riding animal sits, by the avatar's size class (fusion_placement.cpp).
  static void InitGattaiVerySmallChara(const std::string& type);
  static void InitGattaiSmallChara(const std::string& type, engine::Ref<NPC> npc);
  static void InitGattaiMiddleChara(const std::string& type);
  static void InitGattaiLargeChara(const std::string& type, bool isHuman);
  static void InitGattaiVeryLargeChara(const std::string& type, bool isHuman);

  std::vector<engine::Ref<engine::Object>> _rideList;  // carried, in fusion order
  std::map<uint64_t, engine::Ref<NPC>> _rideNPCMap;    // by the carried model's id
  bool _isOkTankOil = false;
  int _carDamageCount = 0;
  bool _isBerserk = false;
  float _mass = 0;  // the body's own mass, while the berserk spin makes it heavier
  engine::Ref<engine::Object> _nowHitObj, _Hasigo;
  engine::Ref<NPC> _hitNPC;
  std::map<std::string, std::function<void()>> _checkHitMap;
  static inline engine::Vec3 _defaultItemPos{0};
  static inline float _lastGetNearTime = 0;
  static inline int _formation_i = 0;

  // ---- Riding vehicles and animals (player_ride.cpp)
  // The rest of a fusion when a vehicle is involved or the scooter is boarded.
  static void RideFusion(const FusionPartner& f);
  // A ridden car's wheels turn while it drives.
  void TurnRideWheels();

  // ---- Combat, damage, HP, projectiles and the temporary save (player_combat.cpp)
  // Content may set "_isZyakey": the attack then never swings.
  void Load(const engine::Props& p) { _isZyakey = p.Bool("_isZyakey", false); }
  // The one attack: a tapioca shot while shots remain, the cannon when a tank, else a melee swing.
  void AttackPlayer();
  // Damage from the attack cube m; the cube's owner, or none when the cube did nothing.
  static engine::Ref<NPC> StartPlayerDamage(engine::Ref<engine::Object> m);
  // A blow of power atk by owner (none: nobody): HP, gauge, screen tint and, at 0, the fall.
  void TakeHit(engine::Ref<NPC> owner, int atk);
  // Refreshes the HP text and the red screen panel from _hp.
  static void setDamagePanel();
  // Ramming damage to npc while the player is a vehicle.
  static void SetCarDamage(engine::Ref<NPC> npc);
  // The legendary sword halves npc's HP and stays stuck in it.
  static void HitDensetuSword(engine::Ref<NPC> npc, engine::Ref<engine::Object> sword);
  // Adds to HP (never below 0) with a damage motion.
  void updateHP(int add);
  // A coloured pulse of the screen image m, with a red flash of the player.
  static void EffectDamage(engine::Ref<engine::Object> m, float sec, float alpha, float r, float g, float b);
  // The damage a cube of an owner with attack atk does, by what the player is now; roll is an integer
  // drawn from 0 to 9 (a tank's armour lets one hit in ten through).
  int CubeDamage(int atk, int roll) const;
  // The red panel's target opacity for hp out of maxHp.
  static float DamagePanelAlpha(int hp, int maxHp);

  // Finds the game screen's HP gauge and shows full HP on it, hidden until the first hit.
  static void InitHpGauge();

  engine::Ref<engine::Object> _tapiocaDrink;  // the cup in the hand
  int _tankShell = 25;
  engine::Timer _tmpMotionTween;
  bool _isZyakey = false;
  // The HP gauge: its bar, its "3/4" text and the object shown for a while after a hit.
  static inline engine::Ref<engine::ui::Slider> _slider;
  static inline engine::Ref<engine::ui::Text> _slider_txt;
  static inline engine::Ref<engine::Object> _sliderParent;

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
  int _tapiocaShell = 0;  // tapioca shots left
  int _updateCount = 0;
  float _jumpSpeed = 0;
  float gravity = movement::kGravity;
  engine::Vec3 moveDirection{0};
  // While the helicopter takes off its lift carries the player, and the walk and gravity stand aside.
  bool _isLifting = false;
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
  // The see-through-walls shader of the avatar, also given to the yandere girl; animals take the
  // same look, and a touched candidate for fusion glows.
  static inline std::string _shader_silhouette_toon = "silhouette";
  static inline std::string _shader_silhouette_MobileBumped = "silhouette";
  static inline std::string _shader_preFusion = "highlight";

 private:
  void FindRig();
  // The steps of Init: what the last game left, the avatar's kind from its model, the camera, the start.
  void ResetForNewGame();
  void ReadAvatarKind(const std::string& path);
  void SetAvatarCamera();
  void PlaceAtStart();
  // Gives a human avatar every shared clip it lacks, the greeting as "followMe" and the fighting clips.
  void AddClipHumans();
  // An animal avatar's stand-ins for the human motions it has no clip for.
  void AddAnimalAliases(bool isBear);
  // The hand bones of the avatar's rig (an empty object where the rig has none).
  void FindHands();
  void SetCollisionShape(float centreY);
  void ChooseAnimation();
  void TurnCamera(engine::Vec2 drag, float stepSec);
  void FaceStick(float frameSec);
  void RescueFall();
  void RamNearChara();
  bool IsFlying() const;
  void ReadStick();
};

void RegisterPlayer();
