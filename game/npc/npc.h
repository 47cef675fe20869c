// A non-player character: one component per live character, kept apart from its model. Its topics:
// npc.cpp (set-up, label, bubble, contacts, removal), npc_tick.cpp (the behaviour tick),
// npc_damage.cpp (attacks, damage and defeat), npc_human.cpp and npc_animal.cpp (the two kinds).
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/characters/chara.h"

class NPC : public Chara {
 public:
  static constexpr float kFloatMax = std::numeric_limits<float>::max();
  std::string type_name() const override { return "NPC"; }
  void OnDestroy() override;

  // Set-up of a model: roster, relays, gauge; the subclass then calls Move.
  void InitData(engine::Ref<engine::Object> m, std::string_view name, std::string_view type, int count,
                std::string_view fileName, bool isRandom);
  // Starts the behaviour: bubble, name label and the 0.02 s tick.
  void Move();
  void ChangeSpeed();
  void setCharaMoveRotation();
  // A fixed line (null keeps the one held); without one, a random line.
  void ResetSerifu(const char* jp = nullptr, const char* en = nullptr);
  void ResetSerifu(const std::string& jp, const std::string& en) { ResetSerifu(jp.c_str(), en.c_str()); }
  void ShowFukidasi();
  void KillTweens();
  // Ends the model, its timers and whatever attack of it is still out.
  void Destroy();
  void SetDamage(int atkPow);
  void AttackNPC(engine::Ref<engine::Object> m, int charaNo, engine::Ref<engine::Animator> anime);
  void CheckHitAttack(const engine::Contact& c);
  // The touch count, once per character: the name gets "くま1匹目" / "1 Bear".
  void CountFirstTouch();
  // A fierce beast on the savanna may turn on the player who bumps into it.
  void MaybeAngerOnSavanna();
  // The label a touch count makes of a bare name.
  static std::string CountedName(std::string_view bareName, int count, bool isEn);

  bool _isMutekiNoAngry = false;
  bool _isThrowing = false;
  int _animalShellCount = 0;
  bool _isHitPlayer = false;
  bool _isDontMove = false;
  bool _isEternalAngry = false;
  std::function<void(engine::Ref<NPC>)> _OnFirstInit;
  std::function<void(const engine::Contact&)> _OnCollisionEnter, _OnCollisionExit;
  std::function<void()> _OnFirstHit;
  std::string _now_walk_motion = "walk";
  engine::Timer _isForceFukidasi_tween;
  bool _isForceFukidasi = false;
  bool _isFreezUntilHit = false;
  bool _isAutoRotate = false;
  engine::Vec3 offset_fukidasi{0}, offset_charaName{0};
  engine::Ref<engine::Collider> _CapsuleCollider;
  std::string _anime_force_label;
  std::string _questKey;
  std::string _forceSerifu_jp, _forceSerifu_en;
  bool _hasForceSerifu = false;
  float _lastDistance = kFloatMax, _lastDistance_y = kFloatMax;
  float _fukidasiStartSec = -10;
  float _lastDamageTime = 0;
  int _id = 0;
  engine::Ref<engine::Object> _fukidasi;
  engine::Timer _updateTween;
  engine::Tween _nowTween;  // the current turn
  bool _isAddCount = true;
  bool _isAttackAnime = false;
  float _hitPlayerTime = -kFloatMax;
  float _rotateSec = 2;
  float _speedMin = 150, _speedMax = 150, _speed = 150;
  float _rSpeedMin = 1, _rSpeedMax = 2;
  bool _isPlayerHand = false;
  bool _isFreezUntilTouch = false;
  bool _isSitting = false;
  int _maxHp = 3;
  int _hp = 3;
  int _atk = 1;
  bool _isMouzyuu = false;
  bool _isActive = false;
  float _followStartTime = kFloatMax;
  bool _isRoukaWalker = false;
  engine::Ref<engine::ui::Text> _slider_txt, _foverNameText;
  std::string _prefabName;
  bool _isSaveCount = false;
  bool _isAnimal = false;
  float _lastUserHitTime = -kFloatMax;
  engine::Ref<engine::Object> _follow;
  bool _isGreeting = false;
  engine::Timer _greetTween;  // ends the greeting
  bool _isSuspendNormalAnime = false;
  bool _isDead = false;
  engine::Ref<engine::Object> _sliderParent;
  int _no = 0;
  engine::Ref<engine::Object> _m;  // the model
  engine::Ref<engine::Object> _t;  // the model's transform (its object)
  float _tx = 1, _tz = 1;
  bool _isAttackMode = false;
  bool _isBeastMaster = false;  // the beast-master boss: its attack cube stays out after an attack
  bool _isActionNow = false;
  std::string _attackerType;
  std::string _name;
  std::string _charaName;
  std::string _charaName_jp, _charaName_en;
  // The name before any touch count: a re-created character counts again from it.
  std::string _bareCharaName;
  float _nextActionSec = 0;
  int _attackCount = 0;
  // The attack object in flight, if any: it goes when its attacker goes.
  engine::Ref<engine::Object> _attackCube;

  static inline int _npcID = 0;
  static inline int _npcCount = 0;
  static inline engine::Color _txtOutlineColor{0, 0, 0, 188.0f / 255.0f};
  // Attack objects in flight, by object id, and the character that launched each.
  static inline std::map<uint64_t, engine::Ref<NPC>> _attackCubeList;

 protected:
  struct TickState;
  struct TickView;
  // One tick, as steps: each ends the tick where its comment says.
  void Tick(TickState& s);
  bool ShowInRange(const TickView& v);
  void TickInHand();
  void TickFallen(float d);
  void TurnToPlayer(const TickView& v);
  bool TickStill();
  void UpdateLabelAndBubble(const TickView& v);
  void TickCorridorWalk(TickState& s, engine::Vec3 pos);
  bool TickSitting(TickState& s, float now);
  void TickFollow(float now, engine::Vec3 fwd);
  void TurnEveryHalfSecond(TickState& s, float now);
  void TickEscape(TickState& s, float now, engine::Vec3 fwd);
  void NextAction(TickState& s, float d);
  void TickWander(TickState& s, float now, engine::Vec3 fwd);
  void ArmTick(std::shared_ptr<TickState> s);
  void OnTouch(const engine::Contact& c);
  void OnTouchEnd(const engine::Contact& c);
  void Push(engine::Vec3 force);
  void Play(std::string_view state, float fade);
  std::string Forced(std::string_view motion) const;
  void PlaceOnScreen(engine::Ref<engine::Object> ui, engine::Vec3 offset);
  void SitDown(engine::Ref<engine::Object> chair);
  std::shared_ptr<TickState> tickState_;
};

class NPCHuman : public NPC {
 public:
  std::string type_name() const override { return "NPCHuman"; }
  static void InitStatic();
  static std::string GetRandomHumanName(bool isMale, int floor, int room);
  static std::string GetRandomHumanPrefab();
  void Set(engine::Ref<engine::Object> m, std::string_view defaultPath, bool isFreezUntilTouch);
  void InitCommon(engine::Ref<engine::Object> m, std::string_view path, bool isRandom);
  engine::Ref<engine::Object> Add(std::string path, bool isStartAnime, int floor, int room, bool isMove,
                                  bool isRandom);

  static inline int _nameIndex_f = 0, _nameIndex_m = 0;
  static const std::vector<std::string>& NewHumanFileNames();
  engine::Ref<engine::Collider> _collider;
};

class NPCAnimal : public NPC {
 public:
  std::string type_name() const override { return "NPCAnimal"; }
  // A new animal on "Script"; none while characters are switched off.
  static engine::Ref<NPCAnimal> Add(std::string_view kind, std::string_view obj_name0, engine::Vec3 pos,
                                    engine::Vec3 rot);
  // The model of this component; none (nothing made) while characters are switched off.
  engine::Ref<engine::Object> Add(std::string kind, bool isRandom, int floor, int room,
                                  std::string_view obj_name0);
  void Set(engine::Ref<engine::Object> m, std::string_view kind, bool isFreezUntilTouch,
           std::string_view charaName);
  void InitCommon(engine::Ref<engine::Object> m, std::string kind, std::string_view charaName0);
  engine::Ref<engine::Collider> _collider;
  std::string _kind;
};
