#include "game/characters/chara.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/characters/text_match.h"
#include "game/npc/npc.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/shell/object_names.h"

namespace {

using chara_text::Has;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kNoColor{0, 0, 0, 0};

// The attack's moments after it starts (s).
constexpr float kKickSoundDelay = 0.2f;
constexpr float kLaunchDelay = 0.1f;
// The end callback waits a little past the clip, so the next attack never cuts the last one short.
constexpr float kAttackEndMargin = 1.1f;
// The cube flies 0.8 m ahead of the model and on at 16 times that a second (12.8 m/s).
constexpr float kLaunchOffset = 0.8f;
constexpr float kLaunchSpeedFactor = 16;
constexpr float kNpcLaunchOffsetShare = 0.5f;  // of the offset, for a character's own cube
constexpr float kPlayerCubeSize = 1, kNpcCubeSize = 0.7f;
// A kicked desk or chair flies off the way the blow went: freed alone it would only settle where it
// stood, since the cube has passed through it by the time it may move.
constexpr float kDeskKickSpeed = 5;  // m/s along the blow
constexpr float kDeskKickLift = 3;   // m/s upward

constexpr std::array<const char*, 4> kHumanAttackStates = {"punch", "attack", "punch2", "kick2"};

Chara::SkinnedMesh FirstSkinnedMesh(const engine::Ref<engine::Object>& fbx) {
  if (!fbx) return {};
  return fbx->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
}

std::string ColorText(engine::Color c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

// Heavy attackers hit with a heavy cube; the rest leave the cube's mass as the last one set it.
void SetCubeMass(engine::Rigidbody& body, const Chara& c) {
  if (c._isHipo || c._isElephant)
    body.set_mass(10);
  else if (c._isRhino || c._isWani || c._isBuffalo || c._isBear || c._isTiger)
    body.set_mass(3);
  else if (c._isChick)
    body.set_mass(0.5f);
}

void LaunchCube(engine::Ref<engine::Object> chara, engine::Ref<engine::Object> fbx,
                engine::Ref<engine::Object> cube, engine::Ref<Chara> chara0, engine::Ref<NPC> npc,
                float shellScale0) {
  if (!chara || !cube || !chara0) return;
  const bool hasOverride = shellScale0 > 0;
  const float k = chara0->_kataY > 0 ? chara0->_kataY : 1;
  const float base = hasOverride ? shellScale0 : (chara0->_isPlayer ? kPlayerCubeSize : kNpcCubeSize);
  const float size = (hasOverride || chara0->_isPlayer) ? base : kNpcCubeSize * k;
  engine::Vec3 s(size);
  if (npc && npc->_t && npc->_t->local_scale().x > 1) s *= npc->_t->local_scale().x;
  cube->set_position(chara->position() + chara->forward() * s.z * (chara0->_isLarge ? 1.0f : 0.5f));
  cube->set_local_scale(s);
  auto body = cube->Get<engine::Rigidbody>();
  if (body) SetCubeMass(*body, *chara0);
  cube->Translate({0, base * 0.5f * s.y, 0});
  cube->SetActive(true);
  const engine::Vec3 offset = (fbx ? fbx->rotation() : chara->rotation()) * engine::Vec3(0, 0, kLaunchOffset);
  // A character that has caught the player stands closer than the full offset: a cube put there would
  // start past the player and fly away, so its blows never landed. Its cube starts nearer and flies on.
  cube->Translate(npc ? offset * kNpcLaunchOffsetShare : offset, true);
  if (body) body->set_velocity(offset * kLaunchSpeedFactor);
}

void KickAway(engine::Rigidbody& desk, const engine::Contact& c) {
  auto cube = c.own_collider ? c.own_collider->object() : engine::Ref<engine::Object>{};
  auto cubeBody = cube ? cube->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{};
  engine::Vec3 blow = cubeBody ? cubeBody->velocity() : -c.normal;
  blow.y = 0;
  blow = engine::SafeNormalize(blow);
  desk.set_velocity(blow * kDeskKickSpeed + engine::Vec3(0, kDeskKickLift, 0));
}

// Knocks over a desk or chair the attack cube touches.
void HitDesk(const engine::Contact& c, const engine::Ref<Chara>& attacker) {
  if (!c.other || !c.other_collider.As<engine::BoxCollider>() || !Com::isDeskChair(c.other->name())) return;
  // Scenery without a body of its own cannot tip: nothing to knock over.
  auto body = c.other->Get<engine::Rigidbody>();
  if (!body) return;
  body->set_constraints(engine::kFreezeNone);
  KickAway(*body, c);
  Sound::SndSE("SE_desk");
  if (attacker && attacker->_isPlayer) Quest::SaveQuestData("attackDesk", 0);
}

}  // namespace

void Chara::InitChara(std::string prefabFileName) {
  _prefabFileName = std::move(prefabFileName);
  _isGirl = !_isMale;
}

void Chara::SetHumanType(std::string_view fbxName) {
  struct Row {
    const char *folder, *mark, *type;
  };
  static constexpr Row kRows[] = {{"/Vaz/", "f02", "Vaz"},
                                  {"/Roraru/", "f01", "Roraru"},
                                  {"/Zezive/", "f05", "Zezive"},
                                  {"/Zadaza/", "m01", "Zadaza"}};
  for (const auto& r : kRows) {
    if (Has(fbxName, r.folder) || Has(fbxName, r.mark)) {
      _humanType = r.type;
      _humanID = r.mark;
      return;
    }
  }
}

void Chara::SetIsLargeMini() {
  _isLarge = _isBear || _isCamel || _isBuffalo || _isCattle || _isWani || _isHorse || _isElephant ||
             _isRhino || _isZebra;
  _isMini = _isTurtle || _isChick || _isChicken || _isPenguin || _isPig || _isRabbit || _isAhiru || _isTucano;
}

void Chara::Flash(engine::Color flashCol, float flashTime) {
  if (!_smr) return;
  auto smr = _smr;
  double now = engine::time::Game();
  if (now >= _flashEnd || _flashBackOf != smr || _flashBack.size() != smr->materials.size()) {
    _flashBack.clear();
    for (const auto& mat : smr->materials) _flashBack.push_back(mat.color);
    _flashBackOf = smr;
  }
  _flashEnd = now + flashTime;
  for (size_t i = 0; i < smr->materials.size(); ++i) {
    auto& mat = smr->materials[i];
    mat.color = flashCol;
    engine::Color back = _flashBack[i];
    engine::log::Trace("L122 _defoColor={} / {}", ColorText(_defoColor), _prefabFileName);
    if (!(_defoColor == kNoColor)) {
      back = _defoColor;
      engine::log::Trace("L123 _defoColor={} / {}", ColorText(_defoColor), _prefabFileName);
    }
    auto get = [smr, i]() -> engine::Vec4 {
      if (!smr || i >= smr->materials.size()) return engine::Vec4(1);
      const auto& c = smr->materials[i].color;
      return {c.r, c.g, c.b, c.a};
    };
    auto set = [smr, i](engine::Vec4 v) {
      if (smr && i < smr->materials.size()) smr->materials[i].color = {v.x, v.y, v.z, v.w};
    };
    engine::Value(smr->object(), fmt::format("material_color_{}", i), get, set,
                  {back.r, back.g, back.b, back.a}, flashTime);
  }
}

void Chara::SetClothColor(engine::Ref<engine::Object> fbx, float r, float g, float b, SkinnedMesh smr0) {
  auto smr = smr0 ? smr0 : FirstSkinnedMesh(fbx);
  if (!smr) return;
  for (auto& mat : smr->materials)
    if (mat.texture && Has(mat.name, "_l_c")) mat.color = {r, g, b, 1};
}

void Chara::AddDeskHitTest(engine::Ref<engine::Object> attackCube) {
  if (!attackCube) return;
  engine::Ref<Chara> self(this);
  // A relay of its own: the beast master attacks with an animal, whose model already carries the
  // animal's contact relay, and that one must keep reporting. Every attack makes a fresh cube.
  Com::AddHitTest(attackCube, [self](const engine::Contact& c) { HitDesk(c, self); });
}

engine::Color Chara::SetHairColor(engine::Ref<engine::Object> fbx, bool /*isPlayer*/, engine::Color color,
                                  std::string_view type0, SkinnedMesh smr0) {
  auto smr = smr0 ? smr0 : FirstSkinnedMesh(fbx);
  // A model without a mesh has no hair to colour: it keeps what it had.
  if (!smr || smr->materials.empty()) return color;
  auto& mats = smr->materials;
  const bool isAnimal = type0 != "Human" && !Com::IsHuman(fbx);
  if (isAnimal) {
    for (size_t i = 0; i < mats.size(); ++i) {
      mats[i].color = color;
      engine::log::Trace("L95 smr.materials[{}].color = {}", i, ColorText(mats[i].color));
    }
    mats[0].color = color;
    return mats[0].color;
  }
  for (auto& mat : mats) {
    if (Has(mat.name, "_hair_")) {
      mat.color = color;
      return mat.color;
    }
  }
  mats[0].color = color;
  return mats[0].color;
}

void Chara::SaveHairColor(engine::Color c) {
  auto& store = Com::Storage();
  store.SetFloat("hairColor_r", c.r);
  store.SetFloat("hairColor_g", c.g);
  store.SetFloat("hairColor_b", c.b);
  store.SetFloat("hairColor_a", c.a);
  Com::SaveStore();
}

namespace {

// The student's own hair colour, given on first use; white for everyone else.
engine::Color StudentDefaultHair(const Com::Component& com) {
  if (com._isVaz) return engine::Color::Bytes(82, 177, 231);
  if (com._isRoraru) return engine::Color::Bytes(248, 64, 64);
  // Zezive's red is above 1 (354/255): her orange glows.
  if (com._isVadude) return {354 / 255.0f, 232 / 255.0f, 36 / 255.0f, 1};
  if (com._isZadaza) return engine::Color::Bytes(142, 115, 76);
  return kWhite;
}

}  // namespace

engine::Color Chara::LoadHairColor(engine::Ref<engine::Object> m, bool isInGamePlayer) {
  if (!Com::_this || !Com::_this->_isHuman) return kWhite;
  auto& store = Com::Storage();
  engine::Color c{store.GetFloat("hairColor_r", 1), store.GetFloat("hairColor_g", 1),
                  store.GetFloat("hairColor_b", 1), store.GetFloat("hairColor_a", 1)};
  if (!store.Has("EndInitHairColorSetting")) {
    store.SetBool("EndInitHairColorSetting", true);
    if (c.r == 1 && c.g == 1 && c.b == 1) {
      const engine::Color d = StudentDefaultHair(*Com::_this);
      c = {d.r, d.g, d.b, c.a};
      store.SetFloat("hairColor_r", c.r);
      store.SetFloat("hairColor_g", c.g);
      store.SetFloat("hairColor_b", c.b);
    }
    Com::SaveStore();
  }
  if (m) SetHairColor(m, isInGamePlayer, c, "Human");
  return c;
}

void Chara::Attack(engine::Ref<engine::Object> chara, engine::Ref<engine::Object> fbx,
                   engine::Ref<engine::Animator> anime, engine::Ref<engine::Object> attackCube,
                   std::function<void()> startCallBack, std::function<void()> endCallBack,
                   engine::Ref<Chara> chara0, float endSec, engine::Ref<NPC> npc, float shellScale0) {
  if (startCallBack) startCallBack();
  Com::SetTimeout([] { Sound::SndSE("SE_middle_kick"); }, kKickSoundDelay);

  std::string state = "attack";
  if (chara0) {
    if (chara0->_isHuman)
      state = kHumanAttackStates[size_t(chara0->_attack_index) % kHumanAttackStates.size()];
    chara0->_attack_index++;
  }
  float clipLength = 0;
  if (anime) {
    anime->Stop();
    anime->CrossFade(state, 0);
    if (auto s = anime->State(state)) clipLength = s->length();
  }
  if (attackCube) attackCube->SetActive(false);

  Com::SetTimeout([=] { LaunchCube(chara, fbx, attackCube, chara0, npc, shellScale0); }, kLaunchDelay);
  Com::SetTimeout(
      [attackCube, npc] {
        if (npc && npc->_isBeastMaster) return;
        if (!attackCube) return;
        attackCube->SetActive(false);
        attackCube->set_local_scale(engine::Vec3(0));
      },
      endSec);
  // A state without a clip has no length: the attack still lasts until its cube is taken away, or
  // the end would destroy the cube before it is launched and the blow would never land.
  Com::SetTimeout(
      [endCallBack] {
        if (endCallBack) endCallBack();
      },
      std::max(clipLength * kAttackEndMargin, endSec));
}
