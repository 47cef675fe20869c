// The record of a character that is not in the scene: culled because the player went away, or
// planned before it is first shown. The population check re-creates it with Repop.
#pragma once

#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

class NPC;

class CharaPopData {
 public:
  // From a live character (every other argument is then ignored), or from the values given.
  CharaPopData(engine::Ref<NPC> npc, std::string name = {}, std::string prefab = {},
               std::string charaName = {}, engine::Vec3 pos = engine::Vec3(0), std::string serifu = {},
               bool isAnimal = false, std::string motionName = {}, int layer = -1, int hp = 5,
               engine::Color hairColor = engine::Color(0, 0, 0, 0), bool isAttackMode = false,
               float scale = -1);

  // Creates the character of d; none while characters are switched off.
  static engine::Ref<NPC> Repop(const CharaPopData& d);
  // The default hair colour of a student model path (white for any other).
  static engine::Color DefaultHairColor(std::string_view prefab);

  std::string _name, _prefab, _charaName;
  engine::Vec3 _pos{0};
  int _hp = 0;
  bool _isDead = false;
  engine::Color _hairColor{0, 0, 0, 0};
  engine::Color _bodyColor{0, 0, 0, 0};  // (0,0,0,0): the template's own
  engine::Vec3 _clothColor{0};
  bool _isAnimal = false;
  bool _isAttackMode = false;
  std::string _serifu;  // one fixed line for both languages; empty: random lines
  std::string _motionName;
  int _layer = -1;
  bool _isFreezUntilTouch = false;
  engine::Vec3 _angle{0};
  bool _isAutoRotate = false;
  float _scale = -1;
  std::function<void()> _OnFirstHit;
  std::function<void(const engine::Contact&)> _OnCollisionEnter;
  std::function<void(engine::Ref<NPC>)> _OnFirstInit;
  bool _isMouzyuu = false;
  int _atk = -1;
  std::optional<engine::render::Material> _mate;  // replaces the skinned mesh's first material
  // The skinned mesh's materials as the character wore them (a culled character's colours).
  std::vector<engine::render::Material> _materials;
  // Kept through a cull, so the character comes back as it went: the corridor walker walks on, the
  // giant turtle stays giant, the fierce beast stays fierce.
  bool _isRoukaWalker = false;
  bool _isKoteiChara = false;
  int _maxHp = 0;
};
