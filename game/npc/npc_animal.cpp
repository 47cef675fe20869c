/*
 * Makes animal characters and gives them the traits of their kind. The static Add puts a component
 * on the script object, lets the member Add load the model and then places it, while Set takes
 * over a model that already exists. Both ways lead through InitCommon, which runs InitData for the
 * shared wiring, lays the kind's row from AnimalKinds over the defaults and starts the behaviour
 * with Move.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/npc/animal_kinds.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/npc/walking.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/templates.h"

namespace {

constexpr float kAnimalDrag = 0.01f;
constexpr float kLabelAboveCollider = 0.2f;
constexpr float kRhinoStartForce = 0.1f;
constexpr int kStaticFloorRoom = 100;

bool IsNoChara() { return GameManager::_this && GameManager::_this->_isNoChara; }

}  // namespace

engine::Ref<NPCAnimal> NPCAnimal::Add(std::string_view kind, std::string_view obj_name0, engine::Vec3 pos,
                                      engine::Vec3 rot) {
  auto script = GameManager::ScriptObject();
  if (IsNoChara() || !script) return {};
  auto npc = script->Add<NPCAnimal>();
  auto m = npc->Add(std::string(kind), false, kStaticFloorRoom, kStaticFloorRoom, obj_name0);
  if (!m) {
    // Without a model the new component is useless, so it is removed again and the caller gets an
    // empty reference.
    engine::Destroy(engine::Ref<engine::Component>(npc));
    return {};
  }
  m->set_local_position(pos);
  m->set_local_euler(rot);
  return npc;
}

engine::Ref<engine::Object> NPCAnimal::Add(std::string kind, bool isRandom, int floor, int room,
                                           std::string_view obj_name0) {
  // Nothing is made while characters are off: callers skip a missing model.
  if (IsNoChara()) return {};
  // A random pick replaces the kind passed in, so the object name and the traits below follow the
  // pick.
  if (isRandom) kind = AnimalManager::GetRandomAnimalPrefab();
  _m = Com::AddChild("Animal/Prefabs/" + kind, {},
                     "Animal_Room_F" + std::to_string(floor) + "R" + std::to_string(room) + "_" + kind);
  if (!_m) return {};
  if (!obj_name0.empty()) _m->set_name(std::string(obj_name0));
  InitCommon(_m, kind, "");
  // The label sits just above the box: a box 1.5 high puts it at 1.7.
  if (auto box = Main::GetAnimalBoxCollider(kind))
    offset_charaName = engine::Vec3(0, box->size.y + kLabelAboveCollider, 0);
  return _m;
}

void NPCAnimal::InitCommon(engine::Ref<engine::Object> m, std::string kind, std::string_view charaName0) {
  _prefabName = m->name();
  _isAnimal = true;
  _isHuman = false;
  AnimalManager::_animalCount++;
  if (kind.empty()) kind = m->name();
  _kind = kind;
  // This has to come before the kind's row: it adds the body fetched next and resets _hp, which
  // the row then overwrites.
  InitData(m, object() ? object()->name() : std::string(), "Animal", AnimalManager::_animalCount,
           AnimalKinds::ModelKey(kind), true);
  auto body = m->Get<engine::Rigidbody>();
  if (body) body->set_mass(AnimalKinds::kDefaultMass);
  _questKey = AnimalKinds::QuestKey(kind);
  // A kind without a row keeps the default mass, hp, attack and speeds.
  if (const AnimalKinds::Kind* k = AnimalKinds::Find(kind)) {
    if (body) body->set_mass(k->mass);
    _isMouzyuu = k->mouzyuu;
    _charaName_jp = std::string(k->jp);
    _charaName_en = std::string(k->en);
    _maxHp = _hp = k->hp;
    // The marker kNoAttack leaves _atk at its default of 1.
    if (k->atk != AnimalKinds::kNoAttack) _atk = k->atk;
    _speedMin = k->forceMin;
    _speedMax = k->forceMax;
    // The row holds a pointer to a member flag, so each kind can raise its own flag without a
    // branch here.
    this->*(k->flag) = true;
    if (kind == "rhinoceros") _tx = _tz = kRhinoStartForce;
  }
  if (body) {
    body->set_drag(kAnimalDrag);
    body->set_angular_drag(kAnimalDrag);
  }
  // A name given by the caller replaces the kind's name in both languages.
  if (!charaName0.empty()) _charaName_jp = _charaName_en = std::string(charaName0);
  _charaName = Com::_isEn ? _charaName_en : _charaName_jp;
  _bareCharaName = _charaName;
  SetIsLargeMini();
  // Scaled only now, because the row assigns both speeds afresh.
  _speedMin *= AnimalKinds::kForceMinScale;
  _speedMax *= AnimalKinds::kForceMaxScale;
  if (auto mover = m->Get<Walking::GroundMover>()) mover->gait = Walking::AnimalGait(kind);
  Move();
}

void NPCAnimal::Set(engine::Ref<engine::Object> m, std::string_view kind, bool isFreezUntilTouch,
                    std::string_view charaName) {
  _isKoteiChara = true;
  _m = m;
  InitCommon(m, std::string(kind), charaName);
  if (isFreezUntilTouch) _isFreezUntilTouch = true;
}
