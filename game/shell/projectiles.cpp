/*
 * Spawns shots, fire bursts and held objects from templates, and applies blasts to the physics
 * bodies around a point. AddShell places and launches a shot, then leaves it to two callbacks: a
 * timer that ends its life and a contact test that runs ShotHit. AddExplosionWind passes each
 * collider in reach to BlastOne. Both damage paths find their character through CharacterOf, which
 * relies on GameManager's map.
 */
#include "game/shell/projectiles.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"
#include "game/world/layers.h"

namespace Com {
namespace {

constexpr float kShotRise = 0.6f;
// The shot leaves 0.6 m ahead of the shooter and 0.16 m up, and flies along that line.
const engine::Vec3 kMuzzle{0, 0.16f, 0.6f};
constexpr float kBlastCharaMass = 1, kBlastLooseMass = 0.5f, kBlastLooseAngularDrag = 0.01f;
constexpr std::string_view kFireTemplate = "Prefab/Fx_FireBom";

engine::Ref<NPC> CharacterOf(engine::Ref<engine::Object> o) {
  // The lookup uses this object's own id and does not climb to its parents, so a part of a
  // character counts only if it is itself a key in the map.
  if (!o) return {};
  auto it = GameManager::_allNPCMap.find(o.id());
  return it == GameManager::_allNPCMap.end() ? engine::Ref<NPC>{} : it->second;
}

// A shot hurts the first character it touches and is gone; walls and floors it flies past.
void ShotHit(engine::Ref<engine::Object> shot, int atk, const engine::Contact& c) {
  auto npc = CharacterOf(c.other);
  if (!npc) return;
  npc->SetDamage(atk);
  Sound::SndSE("SE_car_hit2", 1);
  // Only animals are recorded for quests, each under a key built from its own quest key.
  if (npc->_isAnimal) Quest::SaveQuestData("tapioka_hit_" + npc->_questKey);
  if (shot) engine::DestroyNow(shot);
}

// What the blast does to one collider in its reach.
void BlastOne(const engine::Ref<engine::Collider>& col, engine::Vec3 pos) {
  if (!col) return;
  auto o = col->object();
  auto rb = o ? o->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
  if (!rb) return;
  // These leave before the mass is touched, so the blast neither hurts nor pushes them.
  if (o == Player::_m || o->name() == "TankSensya") return;
  if (auto npc = CharacterOf(o)) {
    rb->set_mass(kBlastCharaMass);
    npc->SetDamage(1);
  } else if (o->name() != "Human_yandere") {
    // Loose things are made light and freed of their constraints before the push, so that ones
    // held in place can fly. The changes stay after the blast. Human_yandere, when not in the
    // character map, is pushed with its body settings unchanged.
    rb->set_mass(kBlastLooseMass);
    rb->set_angular_drag(kBlastLooseAngularDrag);
    rb->set_constraints(engine::kFreezeNone);
  }
  rb->AddExplosionForce(kBlastForce, pos, kBlastRadius);
}

}  // namespace

engine::Ref<engine::Object> AddShell(std::string_view path, int atk, float speed, float endSec,
                                     engine::Ref<engine::Object> t, engine::Ref<engine::Object> fbx) {
  auto shot = AddChild(path);
  if (!shot) return {};
  auto origin = t ? t : Player::_t;
  if (origin) shot->set_position(origin->local_position() + engine::Vec3(0, kShotRise, 0));
  auto shooter = fbx ? fbx : Player::_fbx;
  // The shooter must turn before its rotation is read below, since the shot's direction comes from
  // it. The camera's full rotation is copied, pitch included.
  if (shooter && _camera) shooter->set_rotation(_camera->object()->rotation());
  engine::Quat turn = shooter ? shooter->rotation() : engine::Quat(1, 0, 0, 0);
  // v is both the muzzle offset and the direction of flight, and is not normalised. Its length is
  // about 0.62, so a speed of 30 launches the shot at about 18.6 m/s.
  engine::Vec3 v = turn * kMuzzle;
  shot->set_position(shot->position() + v);
  if (auto body = shot->Get<engine::Rigidbody>()) {
    // A shot at 20 m/s crosses a thin wall within one step: sweep it.
    body->set_continuous(true);
    body->set_velocity(v * speed);
  }
  // Shots that never touch a character are removed by this timer.
  engine::After(shot, endSec, [shot] { engine::Destroy(shot); });
  GameManager::SetLayer(shot, GameManager::kPlayerUnHitLayer);
  AddHitTest(shot, [shot, atk](const engine::Contact& c) { ShotHit(shot, atk, c); });
  return shot;
}

engine::Ref<engine::Object> AddEffectFire(engine::Vec3 pos, float scale, float destroySec) {
  auto fire = AddChild(kFireTemplate, {}, {}, pos);
  if (!fire) return {};
  // Multiplies the template's own scale, so 1 keeps its authored size.
  fire->set_local_scale(fire->local_scale() * scale);
  for (auto& fx : fire->GetAllInChildren<engine::render::ParticleEmitter>(true)) fx->emitting = true;
  engine::After(fire, destroySec, [fire] { engine::Destroy(fire); });
  return fire;
}

void AddExplosionWind(engine::Vec3 pos) {
  for (const auto& col : engine::physics::OverlapSphere(pos, kBlastRadius)) BlastOne(col, pos);
}

engine::Ref<engine::Object> AddHand(std::string_view path) {
  auto obj = AddChild(path);
  PutInHand(obj);
  return obj;
}

}  // namespace Com

void EffectManager::OnCreated() { ShootCanon(object()); }

// The argument is ignored: the burst appears wherever AddChild puts it by default, and no removal
// is scheduled here, unlike in AddEffectFire.
void EffectManager::ShootCanon(engine::Ref<engine::Object> /*p*/) {
  engine::log::Trace("L15 大砲発射！");
  Com::AddChild("Prefab/Fx_FireBom");
}
