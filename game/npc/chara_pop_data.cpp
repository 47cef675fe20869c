/*
 * Converts characters to records and back, so that they can leave the scene and return much as
 * they were. The constructor either copies a live character and returns early, or stores the
 * values given. Repop creates an animal or a student from the record, then writes the recorded
 * state over whatever creation has set, and RestoreLook does the same for materials, colour and
 * scale. Several fields have a value for "not recorded", such as -1 for scale, layer and attack or
 * all zeros for a colour, and Repop then keeps what creation gave.
 */
#include "game/npc/chara_pop_data.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/text_match.h"
#include "game/npc/animal_kinds.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/shell/timers.h"

namespace {

constexpr float kScaleAgainSec = 0.1f;  // the model's own set-up may still change its scale
const engine::Color kNoColor(0, 0, 0, 0);

using chara_text::Has;

// A student as recorded: hair colour, place and the motion it was playing.
engine::Ref<NPC> AddHuman(const CharaPopData& d) {
  // The name is left empty because Repop sets the object name and the shown name for students and
  // animals alike.
  engine::Ref<NPC> npc = NPCManager::AddHuman(d._prefab, false, d._pos, "", true, true, "");
  if (!npc || !npc->_m) return npc;
  npc->_hairColor = d._hairColor;
  Chara::SetHairColor(npc->_m, false, d._hairColor, "Human");
  npc->_m->set_local_position(d._pos);
  if (!d._motionName.empty()) {
    // The clip is borrowed from the player's set and must be added under the same name that the
    // labels below use. Without a player or clip the labels are still set, so the motion is kept
    // for the next record.
    auto clip = Player::_this ? Player::_this->GetAnimationClip(d._motionName) : engine::Ref<engine::Clip>();
    if (clip && npc->_anime) npc->_anime->AddClip(clip, d._motionName);
    npc->_anime_force_label = npc->_now_walk_motion = d._motionName;
  }
  return npc;
}

// The recorded materials, body colour and scale.
void RestoreLook(NPC& npc, const CharaPopData& d) {
  // The list goes in before the body colour, because assigning it afterwards would overwrite the
  // coloured first material.
  if (npc._smr && !d._materials.empty()) npc._smr->materials = d._materials;
  if (d._bodyColor != kNoColor && npc._smr && !npc._smr->materials.empty())
    npc._smr->materials.front().color = d._bodyColor;
  if (d._scale == -1) return;
  // The timer may fire after the record is gone, so it captures a copy of the number and the
  // model, never d.
  float scale = d._scale;
  npc._m->set_local_scale(engine::Vec3(scale));
  auto m = npc._m;
  Com::SetTimeout(
      [m, scale] {
        if (m) m->set_local_scale(engine::Vec3(scale));
      },
      kScaleAgainSec);
}

}  // namespace

// The tests look for the family's prefix within the path, so "f02_swimwear_10_l" gives the blue of
// "f02_" with or without a folder in front.
engine::Color CharaPopData::DefaultHairColor(std::string_view prefab) {
  if (Has(prefab, "f02_")) return {0.32156864f, 0.69411767f, 0.90588236f, 1};
  if (Has(prefab, "f01_")) return {0.972549f, 0.2509804f, 0.2509804f, 1};
  if (Has(prefab, "f05_")) return {1.3882353f, 0.9098039f, 0.14117648f, 1};
  if (Has(prefab, "m01_")) return {0.5568628f, 0.4509804f, 0.29803923f, 1};
  return {1, 1, 1, 1};
}

CharaPopData::CharaPopData(engine::Ref<NPC> npc, std::string name, std::string prefab, std::string charaName,
                           engine::Vec3 pos, std::string serifu, bool isAnimal, std::string motionName,
                           int layer, int hp, engine::Color hairColor, bool isAttackMode, float scale) {
  if (npc) {
    _name = npc->_m ? npc->_m->name() : std::string();
    // For an animal, _prefab must hold its kind, since Repop hands it to NPCAnimal::Add. A kind
    // stored on the animal itself takes precedence over the one derived from the model key.
    _prefab = npc->_isAnimal ? AnimalKinds::KindOfModelKey(npc->_prefabFileName) : npc->_prefabFileName;
    if (auto* animal = dynamic_cast<NPCAnimal*>(npc.get()); animal && !animal->_kind.empty())
      _prefab = animal->_kind;
    // The bare name: a touch count is added again from it at the next first touch.
    _charaName = npc->_bareCharaName.empty() ? npc->_charaName : npc->_bareCharaName;
    _pos = npc->_m ? npc->_m->local_position() : engine::Vec3(0);
    _hp = npc->_hp;
    _maxHp = npc->_maxHp;
    _isDead = npc->_isDead;
    _isAnimal = npc->_isAnimal;
    _hairColor = npc->_hairColor;
    _isAttackMode = npc->_isAttackMode;
    _layer = npc->_m ? npc->_m->layer() : -1;
    _motionName = npc->_anime_force_label;
    _isFreezUntilTouch = npc->_isFreezUntilTouch;
    // Only a fixed line is kept, in the language active now. Repop uses it for both languages, so
    // a later language switch doesn't translate it.
    if (npc->_hasForceSerifu) _serifu = Com::_isEn ? npc->_forceSerifu_en : npc->_forceSerifu_jp;
    _isAutoRotate = npc->_isAutoRotate;
    _OnFirstInit = npc->_OnFirstInit;
    // What made the character what it was, so it does not come back as something else.
    if (npc->_m) {
      engine::Vec3 s = npc->_m->local_scale();
      // A model at scale 1 on all axes leaves _scale at -1, which spares Repop both the scaling
      // and its timer.
      if (s.x != 1 || s.y != 1 || s.z != 1) _scale = s.x;
    }
    if (npc->_smr) _materials = npc->_smr->materials;
    _isMouzyuu = npc->_isMouzyuu;
    _atk = npc->_atk;
    _OnFirstHit = npc->_OnFirstHit;
    _OnCollisionEnter = npc->_OnCollisionEnter;
    _isRoukaWalker = npc->_isRoukaWalker;
    return;
  }
  _serifu = std::move(serifu);
  _isAnimal = isAnimal;
  _name = std::move(name);
  _prefab = std::move(prefab);
  _charaName = std::move(charaName);
  _pos = pos;
  _hp = hp;
  // This reads the member, since the parameter was moved from above. _maxHp stays 0 on this path;
  // Repop takes the largest of the kind's maximum, the HP and this 0, so 5 HP on a kind with 10
  // shows 5/10.
  _hairColor = hairColor == kNoColor ? DefaultHairColor(_prefab) : hairColor;
  _isAttackMode = isAttackMode;
  _motionName = std::move(motionName);
  _layer = layer;
  if (scale != -1) _scale = scale;
}

engine::Ref<NPC> CharaPopData::Repop(const CharaPopData& d) {
  engine::Ref<NPC> npc;
  if (d._isAnimal) {
    npc = NPCAnimal::Add(d._prefab, d._name, d._pos, d._angle);
  } else {
    npc = AddHuman(d);
  }
  if (!npc || !npc->_m) return {};
  npc->_hp = d._hp;
  // A record's HP may exceed the kind's own (a boss, the giant turtle): the gauge must not read 29/10.
  npc->_maxHp = std::max({npc->_maxHp, d._hp, d._maxHp});
  npc->_isDead = d._isDead;
  npc->_charaName = npc->_bareCharaName = d._charaName;
  npc->_isAttackMode = d._isAttackMode;
  npc->_m->set_name(d._name);
  npc->_isFreezUntilTouch = d._isFreezUntilTouch;
  npc->_isAutoRotate = d._isAutoRotate;
  npc->_isMouzyuu = d._isMouzyuu;
  npc->_isRoukaWalker = d._isRoukaWalker;
  // Only true is applied, so a flag that creation has already set is not cleared by a record
  // without it.
  if (d._isKoteiChara) npc->_isKoteiChara = true;
  if (d._atk != -1) npc->_atk = d._atk;
  if (d._OnFirstHit) npc->_OnFirstHit = d._OnFirstHit;
  if (d._OnCollisionEnter) npc->_OnCollisionEnter = d._OnCollisionEnter;
  // The callback runs after the basic state and before the look, line, angle and layer, so it may
  // change HP or names, while the recorded look still wins. The gauge text below is built
  // afterwards and shows the HP it leaves behind.
  if (d._OnFirstInit) {
    npc->_OnFirstInit = d._OnFirstInit;
    d._OnFirstInit(npc);
  }
  RestoreLook(*npc, d);
  if (npc->_slider_txt)
    npc->_slider_txt->set_text(std::to_string(npc->_hp) + "/" + std::to_string(npc->_maxHp));
  if (!d._serifu.empty()) npc->ResetSerifu(d._serifu, d._serifu);
  if (d._angle != engine::Vec3(0)) npc->_m->set_local_euler(d._angle);
  if (d._layer != -1) GameManager::SetLayerTree(npc->_m, d._layer);
  // Comes after RestoreLook so that this single material replaces the first one of the restored
  // list.
  if (d._mate && npc->_smr && !npc->_smr->materials.empty()) npc->_smr->materials.front() = *d._mate;
  return npc;
}
