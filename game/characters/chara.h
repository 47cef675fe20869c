// The base of the player and of every non-player character: its model, kind flags, colours and the
// attack routine shared by all of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/render/mesh_renderer.h"

class NPC;

class Chara : public engine::Component {
 public:
  using SkinnedMesh = engine::Ref<engine::render::SkinnedMeshRenderer>;

  std::string type_name() const override { return "Chara"; }
  void Load(const engine::Props&) {}

  // Stores the model's file name; a character that is not male is a girl.
  void InitChara(std::string prefabFileName);
  // Student name and model family mark from a model path; a path of no student changes nothing.
  void SetHumanType(std::string_view fbxName);
  void SetIsLargeMini();
  // The damage flash: every material of _smr shows flashCol and fades back over flashTime seconds to
  // the model's own colour, or to the colour the material had before the blow (a tinted outfit keeps it).
  void Flash(engine::Color flashCol, float flashTime);
  // Tints the non-player students' clothing ("_l_c" materials with a texture).
  void SetClothColor(engine::Ref<engine::Object> fbx, float r, float g, float b, SkinnedMesh smr0 = {});
  // The attack cube knocks over the desks and chairs it touches.
  void AddDeskHitTest(engine::Ref<engine::Object> attackCube);

  // Colours the hair of a model (every material of an animal) and returns the colour read back.
  // smr0 none: the first skinned mesh under fbx.
  static engine::Color SetHairColor(engine::Ref<engine::Object> fbx, bool isPlayer, engine::Color color,
                                    std::string_view type0 = "", SkinnedMesh smr0 = {});
  static void SaveHairColor(engine::Color c);
  // The avatar's stored hair colour (the student's own on first use), applied to m when given.
  static engine::Color LoadHairColor(engine::Ref<engine::Object> m, bool isInGamePlayer);
  // One attack: a state played on anime and the attack cube launched in front of chara.
  static void Attack(engine::Ref<engine::Object> chara, engine::Ref<engine::Object> fbx,
                     engine::Ref<engine::Animator> anime, engine::Ref<engine::Object> attackCube,
                     std::function<void()> startCallBack, std::function<void()> endCallBack,
                     engine::Ref<Chara> chara0, float endSec, engine::Ref<NPC> npc = {},
                     float shellScale0 = 0);

  engine::Color _defoColor{0, 0, 0, 0};  // the model's own colour; (0,0,0,0): none recorded
  bool _isHumalLowPoly = false;
  bool _isFrogMan = false;
  bool _isFly = false;
  bool _isPolice = false;
  bool _isAstronaut = false;
  bool _isClown = false;
  bool _isProfessor = false;
  engine::Ref<engine::Animator> _anime;
  bool _isStop = false;
  int _attack_index = 0;
  engine::Ref<engine::Object> _Wheel_Left_Back, _Wheel_Left_Font, _Wheel_Right_Back, _Wheel_Right_Front;
  bool _isWater = false;
  bool _isNormalCar = false, _isCardboardBox = false, _isTank = false;
  bool _isKoteiChara = false;  // placed by a prop: the far-character sweep leaves it
  std::string _humanType;      // "Vaz", "Roraru", "Zezive" or "Zadaza"
  std::string _humanID;        // "f02", "f01", "f05" or "m01"
  float _kataY = 1;            // shoulder height
  bool _isBike = false;
  bool _isMini = false, _isLarge = false;
  bool _isBus = false, _isHeri = false, _isPatoCar = false, _isAmbulance = false, _isCar = false;
  bool _isPlayer = false;
  bool _isHuman = false;
  bool _isMale = false;
  bool _isGirl = false;
  // Species: at most one is set.
  bool _isPanda = false, _isBear = false, _isTurtle = false, _isCamel = false, _isBuffalo = false,
       _isCattle = false, _isChick = false, _isChicken = false, _isOotokage = false, _isWani = false,
       _isDeer = false, _isGoat = false, _isHorse = false, _isElephant = false, _isLeopard = false,
       _isPenguin = false, _isPig = false, _isRabbit = false, _isRhino = false, _isSheep = false,
       _isAhiru = false, _isTiger = false, _isTucano = false, _isInosisi = false, _isWolf = false,
       _isZebra = false, _isHipo = false, _isRacoon = false, _isGiraffe = false;
  bool _isBoss = false;
  bool _isRagDoll = false;
  bool _isYandere = false;
  bool _isOchimusya = false;
  std::string _prefabFileName;
  SkinnedMesh _smr;
  engine::Color _hairColor{1, 1, 1, 1};
  // What a flash fades back to, taken while no flash runs so that a second blow does not keep the red.
  std::vector<engine::Color> _flashBack;
  SkinnedMesh _flashBackOf;
  double _flashEnd = 0;  // game time
};

// Component types that content may carry; they do nothing.
class CharaManager : public engine::Component {
 public:
  std::string type_name() const override { return "CharaManager"; }
  void Load(const engine::Props&) {}
};
class CharaParent : public engine::Component {
 public:
  std::string type_name() const override { return "CharaParent"; }
  void Load(const engine::Props&) {}
};
class CheckHitEnemy : public engine::Component {
 public:
  std::string type_name() const override { return "CheckHitEnemy"; }
  void Load(const engine::Props&) {}
};
