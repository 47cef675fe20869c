/*
 * Wires a character to its model, answers its contacts, handles its speech line and takes it down
 * again. InitData adds the body, the gauge and a contact relay, then enters the character in the
 * roster; the relay feeds OnTouch and OnTouchEnd. A bump from the player breaks off running
 * tweens, lifts the freeze and leads on to the touch count and the savanna anger. Callbacks and
 * timers hold a reference to the character and test it first, since it may be gone when they fire.
 * Destroy ends the timers, the attack, the model and last the component.
 */
#include "game/npc/npc.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/characters/data.h"
#include "game/characters/motion.h"
#include "game/characters/text_match.h"
#include "game/npc/player_view.h"
#include "game/npc/roster.h"
#include "game/npc/serifu.h"
#include "game/npc/walking.h"
#include "game/shell/bubbles.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/main.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/object_names.h"

namespace {

constexpr int kCharaLayer = 31;
constexpr float kInvisibleFarAway = 10;  // beyond this an unseen character stops acting
constexpr int kGaugeX = -120;
// On the savanna a fierce beast the player bumps into may turn on it, at most once a minute.
constexpr float kSavannaCalmSec = 60;
constexpr float kSavannaAngerChance = 0.5f;
constexpr int kBattleMusicSec = 15;

using chara_text::Has;

float Now() { return static_cast<float>(engine::time::Game()); }

// A body that falls and is pushed but never tips over, moved over the ground by its walker.
void AddBody(engine::Ref<engine::Object> m) {
  // A model that brings its own body keeps it, so there is never a second one from here.
  auto body = m->Get<engine::Rigidbody>();
  if (!body) body = m->Add<engine::Rigidbody>();
  body->set_use_gravity(true);
  body->set_constraints(engine::kFreezeRotation);
  body->set_continuous(true);
  // The subclasses fetch this mover after InitData to set its gait, so it has to be added during
  // InitData.
  m->Add<Walking::GroundMover>();
}

// The HP gauge over the character, hidden until it is hit.
void AddHpGauge(NPC& npc, engine::Ref<engine::Object> m) {
  auto [slider, text] = Com::InitGauge("Gauge_" + npc._name, m, kGaugeX);
  npc._slider_txt = text;
  // Animals get the hp of their kind only after this text is written; SetDamage rewrites it before
  // the gauge is first shown.
  if (npc._slider_txt) npc._slider_txt->set_text(std::to_string(npc._hp) + "/" + std::to_string(npc._maxHp));
  if (!slider) return;
  // ShowHpGauge switches this parent on and off. Without a slider it stays empty and no gauge
  // appears.
  npc._sliderParent = slider->object()->parent();
  if (npc._sliderParent) npc._sliderParent->SetActive(false);
}

// Seen, the character wakes; out of sight and far from the player, it rests.
void WakeWhenSeen(engine::Ref<NPC> self, engine::Ref<engine::Object> mesh) {
  auto seen = mesh->Add<BasicEvent>();
  seen->_callBack_OnBecameVisible = [self] {
    if (self) self->_isActive = true;
  };
  seen->_callBack_OnBecameInvisible = [self] {
    // Outside a running game, or without a model or a player, the flag stays as it was. An unseen
    // character 8 units away goes on acting, one at 12 rests, and a resting one ignores new
    // contacts in OnTouch.
    if (!self || !Main::_isGame || !self->_m || !PlayerView::Exists()) return;
    if (glm::distance(self->_m->local_position(), PlayerView::Position()) > kInvisibleFarAway)
      self->_isActive = false;
  };
}

}  // namespace

std::string NPC::CountedName(std::string_view bareName, int count, bool isEn) {
  // The English name stays singular whatever the count: 3 gives "3 Bear".
  if (isEn) return std::to_string(count) + " " + std::string(bareName);
  return std::string(bareName) + std::to_string(count) + "匹目";
}

// The subclass must set _isAnimal and _isHuman before this call, because the run clip and the hair
// colour depend on them. The model must not be null, and count ends up in _no.
void NPC::InitData(engine::Ref<engine::Object> m, std::string_view name, std::string_view /*type*/, int count,
                   std::string_view fileName, bool isRandom) {
  InitChara(std::string(fileName));
  _isEternalAngry = _isMutekiNoAngry = false;
  // Hard mode starts every character in attack mode, and _isEternalAngry keeps AttackNPC from
  // dropping that mode by chance.
  if (GameManager::IsHardMode()) _isEternalAngry = _isAttackMode = true;
  _isFrogMan = Has(fileName, "frogman");
  _isPolice = Has(fileName, "police");
  _isAstronaut = Has(fileName, "astronaut");
  _isClown = Has(fileName, "clown");
  _isProfessor = Has(fileName, "doctor");
  GameManager::SetLayerTree(m, kCharaLayer);
  // The counter is raised before it is read, so the first id is 1 and 0 means not yet set up.
  _id = ++_npcID;
  _rotateSec = engine::random::Float(2, 3);
  _smr = m->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
  _name = std::string(name);
  _no = count;
  _hp = _maxHp;
  _m = _t = m;
  _isGreeting = _isSuspendNormalAnime = false;
  _anime = Motion::SetPlayerMotion(m, _prefabFileName, m->Get<engine::Animator>());
  if (_anime && (_isHuman || _isFrogMan) && !_anime->State("run")) {
    // Looked up with find, so a missing shared clip does not leave an empty entry in the map.
    if (auto run = Com::_clipMap.find("run"); run != Com::_clipMap.end()) _anime->AddClip(run->second, "run");
  }
  AddBody(m);
  AddHpGauge(*this, m);
  // An animal, a model under PrefabHuman/ or a non-random character keeps its own colours. The
  // check for an empty list protects the random index below.
  if (!_isAnimal && isRandom && !Has(_prefabFileName, "PrefabHuman/") && !Data::_hairColors.empty()) {
    engine::Color c = Data::_hairColors[static_cast<size_t>(
        engine::random::Int(0, static_cast<int>(Data::_hairColors.size())))];
    _hairColor = SetHairColor(m, false, c, "Human", _smr);
  }
  if (_isFreezUntilTouch) {
    m->Rotate(engine::Vec3(0, static_cast<float>(engine::random::Int(0, 360)), 0));
    Play("idle", 0.3f);
  }
  engine::Ref<NPC> self(this);
  // The character's contacts come through a relay on its object; a character already gone hears none.
  auto relay = m->Add<HitTest>();
  relay->_callBack = [self](const engine::Contact& c) {
    if (self) self->OnTouch(c);
  };
  relay->_callBack2 = [self](const engine::Contact& c) {
    if (self) self->OnTouchEnd(c);
  };
  GameManager::AddToRoster(self);
  // Visibility events come from the mesh object, so a model without a skinned mesh is neither
  // woken nor rested by them.
  if (_smr) WakeWhenSeen(self, _smr->object());
}

void NPC::ResetSerifu(const char* jp, const char* en) {
  // Once a Japanese line is given, _hasForceSerifu stays set and later calls without arguments
  // show the fixed line again. The overload for strings never passes null, so even an empty string
  // counts as a line.
  if (jp) {
    _forceSerifu_jp = jp;
    _hasForceSerifu = true;
  }
  if (en) _forceSerifu_en = en;
  std::string text = !_hasForceSerifu ? Serifu::GetRandomSerifu(_isAnimal, _isMale)
                     : Com::_isEn     ? _forceSerifu_en
                                      : _forceSerifu_jp;
  Com::SetFukidasiText(_fukidasi, text);
}

void NPC::ShowFukidasi() {
  if (_fukidasi) _fukidasi->SetActive(true);
  _isForceFukidasi = true;
  _fukidasiStartSec = Now() - 10;
  // The older timer must go first, or it would clear the flag too early: with calls at 0 s and 6
  // s, the flag would drop at 10 s instead of 16 s.
  _isForceFukidasi_tween.Kill();
  engine::Ref<NPC> self(this);
  _isForceFukidasi_tween = engine::After(_m, 10, [self] {
    if (self) self->_isForceFukidasi = false;
  });
}

void NPC::KillTweens() {
  // OnTouch relies on this as well, to stop a turn when the player bumps into the character.
  if (_m) engine::KillTweens(_m);
  _nowTween.Kill();
}

void NPC::Destroy() {
  // Timers end before the model does, so that none of them fires on a character half taken down.
  KillTweens();
  _updateTween.Kill();
  _isForceFukidasi_tween.Kill();
  // An attack still out goes with its attacker, or it would hurt the player from nowhere.
  if (_attackCube) {
    _attackCubeList.erase(_attackCube.id());
    // The beast master's attack object is left standing, as it can be an animal that is a
    // character in its own right.
    if (!_isBeastMaster) engine::DestroyNow(_attackCube);
    _attackCube = {};
  }
  if (_m) engine::DestroyNow(_m);
  _m = _t = {};
  // A culled character comes back as a new component from its record: this one is freed, so that
  // walking about for long keeps memory flat.
  engine::Destroy(engine::Ref<engine::Component>(this));
}

void NPC::OnDestroy() {
  // A component removed without a call to Destroy still has to stop its timers.
  _updateTween.Kill();
  _isForceFukidasi_tween.Kill();
}

void NPC::CountFirstTouch() {
  // Only animals are counted, and _isSaveCount lets each one count once, however often it is
  // touched.
  if (!_isAnimal || _isSaveCount) return;
  _isSaveCount = true;
  int n = Com::AddLocal(_prefabName + "_AppearCount", 1);
  if (_isAddCount) {
    // The label is built from the bare name, so a count is never appended to a name that already
    // carries one.
    if (_bareCharaName.empty()) _bareCharaName = _charaName;
    _charaName = CountedName(_bareCharaName, n, Com::_isEn);
  }
  if (!GameManager::_isUI && _foverNameText) _foverNameText->set_text("<size=15>" + _charaName + "</size>");
}

void NPC::OnTouch(const engine::Contact& c) {
  // A resting character ignores every new contact, the player's blows included. OnTouchEnd has no
  // such test, so _isHitPlayer is cleared even after the character went to rest.
  if (!_isActive || _isSuspendNormalAnime || !_m) return;
  if (_OnCollisionEnter) _OnCollisionEnter(c);
  std::string other = c.other ? c.other->name() : std::string();
  if (Com::isDeskChair(other) && _follow) {
    // With its constraints lifted, a chair hit by a following character can tip over. The early
    // return skips the speed change below.
    if (auto body = c.other->Get<engine::Rigidbody>()) body->set_constraints(engine::kFreezeNone);
    Sound::SndSE_carHit();
    return;
  }
  if (other == "Player") {
    KillTweens();
    _isHitPlayer = true;
    MaybeAngerOnSavanna();
    _isFreezUntilTouch = false;
    _lastUserHitTime = _fukidasiStartSec = Now();
    CountFirstTouch();
  } else if (Com::isDeskChair(other) && _isLarge && _lastDistance < 3 && _lastDistance_y < 1) {
    // Both distances start at the largest float, so a character that has not measured them yet
    // makes no sound here.
    Sound::SndSE_carHit();
  }
  CheckHitAttack(c);
  if (!_isRoukaWalker) ChangeSpeed();
}

void NPC::MaybeAngerOnSavanna() {
  // Beasts the player holds are left out, and so is a player hidden in the box.
  if (!GameManager::_isSavanna || !_isMouzyuu || PlayerView::Holds(_m) || PlayerView::InCardboardBox())
    return;
  // Exactly 60 seconds still counts as calm. After that, a roll of 0.3 angers the beast and one of
  // 0.5 does not.
  if (Now() - GameManager::_mouzyuuCheckTime <= kSavannaCalmSec) return;
  if (engine::random::Float(0, 1) >= kSavannaAngerChance) return;
  _isAttackMode = true;
  Sound::StartBattleBGM(kBattleMusicSec);
}

void NPC::OnTouchEnd(const engine::Contact& c) {
  if (_OnCollisionExit) _OnCollisionExit(c);
  if (c.other && c.other->name() == "Player") _isHitPlayer = false;
}

void NPC::CheckHitAttack(const engine::Contact& c) {
  // The player's blow is known by its object name alone, and each contact costs one point.
  if (c.other && c.other->name() == "Attack_Player") SetDamage(1);
}
