// The player's fighting: the attack (tapioca shot, cannon or melee swing), the damage it takes from
// attack cubes and ramming, the legendary sword, and the HP gauge with its red screen panel.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/projectiles.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace {

constexpr float kTxtOutline = 0.16f, kTxtAlpha = 0.7f;
// The tapioca gun: attack 1, 20 m/s, gone after 3 s, drawn 7 times its template's size.
constexpr int kTapiocaAtk = 1;
constexpr float kTapiocaSpeed = 20, kTapiocaLifeSec = 3, kTapiocaScale = 7;
constexpr float kForcedMotionSec = 1;
// The cannon fires 10 m ahead of the tank; its fire burst is 5 times the template and lasts 5 s.
constexpr float kCannonReach = 10, kCannonFireScale = 5, kCannonFireSec = 5;
constexpr float kSwingEndSec = 0.4f;
constexpr int kPlayerLayer = 28;
constexpr int kMaxAttackVoices = 3;
constexpr float kGaugeShowSec = 2;
constexpr float kDamageFadeSec = 0.1f;
// Ramming: one hit per character every 3 s; after ten, each hit costs the driver 1 HP one time in 20.
constexpr float kRamRepeatSec = 3;
constexpr int kRamFreeHits = 10;
constexpr float kRamSelfHurtChance = 0.05f;
constexpr int kRamAtk = 1, kRamAtkTank = 5;
// A tank's armour lets one cube hit in ten through.
constexpr int kArmourRollMax = 10, kArmourRollHit = 9;
// The red panel: deep red as HP runs out, over 5 s at the fall.
constexpr float kPanelFallAlpha = 1, kPanelFallSec = 5, kPanelFadeSec = 0.5f;
constexpr float kPanelLowShare = 0.2f, kPanelLowAlpha = 0.5f;
constexpr float kPanelHalfShare = 0.5f, kPanelHalfAlpha = 0.2f;
// The sword sticks out of the character's chest.
const engine::Vec3 kSwordStuckPos{0, 1, 0.3f}, kSwordStuckEuler{-80, 0, 0};
constexpr float kSwordSoundVolume = 2;
constexpr float kSwordFreezeSec = 1;
const engine::Color kPulseFlash{3, 1, 1, 1};
constexpr float kPulseFlashSec = 1, kPulsePeak = 0.5f;
constexpr float kHurtMotionSec = 1;

std::string White(const std::string& t) { return "<color=#FFFFFF>" + t + "</color>"; }

void Notice(const std::string& msg) { Com::AddAnimeTxt(msg, kTxtOutline, 4, 0, false, false, 0, kTxtAlpha); }

engine::Ref<engine::ui::Image> PanelImage() {
  auto panel = GameManager::_damagePanel;
  return panel ? panel->Get<engine::ui::Image>() : engine::Ref<engine::ui::Image>{};
}

// Tweens the opacity of an image, keeping its colour.
void FadeImage(engine::Ref<engine::ui::Image> img, float to, float sec, float delay = 0) {
  if (!img) return;
  auto get = [img]() -> engine::Vec4 { return img ? engine::Vec4(img->color.a) : engine::Vec4(0); };
  auto set = [img](engine::Vec4 v) {
    if (img) img->color.a = v.x;
  };
  engine::TweenOptions o;
  o.delay = delay;
  engine::Value(img->object(), "image_alpha", get, set, engine::Vec4(to), sec, o);
}

void ShowGaugeForAWhile() {
  auto gauge = Player::_sliderParent;
  if (!gauge) return;
  gauge->SetActive(true);
  // Every hit arms its own timer: the gauge goes 2 s after the first hit of a burst.
  engine::After(gauge, kGaugeShowSec, [gauge] {
    if (gauge) gauge->SetActive(false);
  });
}

// "3/4": HP left of the maximum.
std::string HpText() { return std::to_string(Player::_hp) + "/" + std::to_string(Player::_maxHp); }

void Fall(engine::Ref<NPC> attacker) {
  Player::_isDead = true;
  GameManager::ShowGameOver(attacker, "", false);
}

}  // namespace

void Player::InitHpGauge() {
  _sliderParent = engine::Find("/GameRoot/UI/HpGauge");
  _slider = _sliderParent ? _sliderParent->GetInChildren<engine::ui::Slider>(true)
                          : engine::Ref<engine::ui::Slider>{};
  auto txt = _sliderParent ? _sliderParent->Find("HpText") : engine::Ref<engine::Object>{};
  _slider_txt = txt ? txt->Get<engine::ui::Text>() : engine::Ref<engine::ui::Text>{};
  if (_slider) _slider->set_value(1);
  if (_slider_txt) _slider_txt->set_text(HpText());
  if (_sliderParent) _sliderParent->SetActive(false);
}

float Player::DamagePanelAlpha(int hp, int maxHp) {
  if (hp <= 0) return kPanelFallAlpha;
  float r = float(hp) / float(std::max(1, maxHp));
  if (r < kPanelLowShare) return kPanelLowAlpha;
  if (r < kPanelHalfShare) return kPanelHalfAlpha;
  return 0;
}

void Player::setDamagePanel() {
  if (_slider_txt) _slider_txt->set_text(HpText());
  auto img = PanelImage();
  if (!img) return;
  img->object()->SetActive(true);
  // The panel's own red at full strength, settling to what the HP left calls for.
  img->color.a = 1;
  FadeImage(img, DamagePanelAlpha(_hp, _maxHp), _hp <= 0 ? kPanelFallSec : kPanelFadeSec);
}

int Player::CubeDamage(int atk, int roll) const {
  if (!_isCar && !_isHeri) return atk;
  if (_isTank) return roll == kArmourRollHit ? 1 : 0;
  return 1;
}

engine::Ref<NPC> Player::StartPlayerDamage(engine::Ref<engine::Object> m) {
  if (_mutekiTime > 0 || !m || !_this) return {};
  auto it = NPC::_attackCubeList.find(m.id());
  if (it == NPC::_attackCubeList.end() || !it->second) return {};
  auto owner = it->second;
  _this->TakeHit(owner, owner->_atk);
  return owner;
}

void Player::TakeHit(engine::Ref<NPC> owner, int atk) {
  // A fallen player takes no more blows: a second fall would open the game-over screen over the
  // revival, or spend the revival twice.
  if (_isDead) return;
  Sound::StartBattleBGM(15);
  Sound::VO_damage(engine::Ref<Chara>(this));
  Sound::SndSE_Hit();
  _hp -= CubeDamage(atk, engine::random::Int(0, kArmourRollMax));
  setDamagePanel();
  if (_slider) _slider->set_value(float(_hp) / float(std::max(1, _maxHp)));
  if (_anime) _anime->CrossFade("damage", kDamageFadeSec);
  if (_hp <= 0) return Fall(owner);
  ShowGaugeForAWhile();
}

void Player::SetCarDamage(engine::Ref<NPC> npc) {
  if (!npc || !_this) return;
  Player& p = *_this;
  if (float(engine::time::Game()) - npc->_lastDamageTime < kRamRepeatSec) return;
  if (!npc->_isYandere && npc->_m)
    if (auto body = npc->_m->Get<engine::Rigidbody>()) body->set_constraints(engine::kFreezeNone);
  npc->SetDamage(p._isTank ? kRamAtkTank : kRamAtk);
  p._carDamageCount++;
  if (_isDead || p._carDamageCount <= kRamFreeHits || engine::random::Value() >= kRamSelfHurtChance) return;
  _hp -= 1;
  setDamagePanel();
  if (_hp <= 0) Fall(npc);
}

void Player::HitDensetuSword(engine::Ref<NPC> npc, engine::Ref<engine::Object> sword) {
  if (!npc) return;
  int p = npc->_hp < 2 ? 1 : npc->_hp / 2;
  std::string t = Com::_isEn ? "HP halved! " + std::to_string(p) + " huge dmg!"
                             : "HP半減の" + std::to_string(p) + "大ダメージ！";
  Notice("<size=60><color=#FFFF00>" + t + "</color></size>");
  Sound::SndSE("SE_explosion", kSwordSoundVolume);
  GameManager::ShowReleaseBtnIcon(false);
  if (sword && npc->_m) {
    sword->SetParent(npc->_m);
    sword->set_local_position(kSwordStuckPos);
    sword->set_local_euler(kSwordStuckEuler);
    if (auto body = sword->Get<engine::Rigidbody>()) engine::DestroyNow(body);
    if (auto box = sword->Get<engine::BoxCollider>()) engine::DestroyNow(box);
  }
  npc->SetDamage(p);
  npc->_isFreezUntilTouch = true;
  Com::Poyon(npc->_m);
  engine::After(npc->object(), kSwordFreezeSec, [npc] {
    if (npc) npc->_isFreezUntilTouch = false;
  });
}

void Player::updateHP(int add) {
  _hp = std::max(0, _hp + add);
  if (_hp == 0) _isDead = true;
  if (_isDead) return;
  _isAnimeNow = true;
  if (_anime) _anime->CrossFade("damage", kDamageFadeSec);
  engine::After(object(), kHurtMotionSec, [] { _isAnimeNow = false; });
}

void Player::EffectDamage(engine::Ref<engine::Object> m, float sec, float alpha, float r, float g, float b) {
  engine::log::Trace("EffectDamage");
  if (_this) _this->Flash(kPulseFlash, kPulseFlashSec);
  auto img = m ? m->Get<engine::ui::Image>() : engine::Ref<engine::ui::Image>{};
  if (!img) return;
  img->color = engine::Color(r, g, b, 0);
  FadeImage(img, kPulsePeak, sec / 2);
  engine::After(m, sec / 2, [img, alpha, r, g, b, sec] {
    if (!img) return;
    img->color = engine::Color(r, g, b, alpha);
    FadeImage(img, 0, sec / 2);
  });
}

// ---- The attack

namespace {

void TapiocaShot(Player& p) {
  int n = p._tapiocaShell;
  Notice(
      White(Com::_isEn ? "Tapioca limit " + std::to_string(n) : "タピオカ残り" + std::to_string(n) + "粒"));
  if (auto shot = Com::AddShell("Prefab/Tapioca", kTapiocaAtk, kTapiocaSpeed, kTapiocaLifeSec))
    shot->set_local_scale(shot->local_scale() * kTapiocaScale);
  p._tapiocaShell--;
  if (p._tapiocaShell <= 0 && p._tapiocaDrink) engine::Destroy(p._tapiocaDrink);
  Sound::SndSE("SE_gun");
  Player::_anime_force_label = p._isHuman ? "punch" : "attack";
  p._tmpMotionTween.Kill();
  p._tmpMotionTween = engine::After(kForcedMotionSec, [] { Player::_anime_force_label.clear(); });
}

void CannonShot(Player& p) {
  // The count shown is the one before this shot, so an empty cannon says 0.
  std::string n = std::to_string(p._tankShell);
  Notice(White(Com::_isEn ? "Tank bullet" + n : "戦車砲残り" + n));
  if (p._tankShell <= 0 || !Player::_fbx) return;
  p._tankShell--;
  engine::Vec3 at = Player::_fbx->position() + Player::_fbx->forward() * kCannonReach;
  auto fire = Com::AddEffectFire(at, kCannonFireScale, kCannonFireSec);
  Sound::SndSE("SE_cannon");
  Com::AddExplosionWind(fire ? fire->position() : at);
}

// The carried characters, in the ride map's order.
std::vector<engine::Ref<NPC>> CarriedCharacters() {
  std::vector<engine::Ref<NPC>> out;
  if (!Player::_this) return out;
  for (const auto& [id, npc] : Player::_this->_rideNPCMap)
    if (npc) out.push_back(npc);
  return out;
}

// The carried characters swing along with the player; the first three shout too.
void CarriedSwing() {
  int voices = 0;
  for (auto& npc : CarriedCharacters()) {
    if (!npc) continue;
    npc->_isAttackAnime = true;
    float len = 0;
    if (npc->_anime)
      if (auto s = npc->_anime->State("attack")) len = s->length();
    engine::After(npc->object(), len, [npc] {
      if (npc) npc->_isAttackAnime = false;
    });
    if (voices++ < kMaxAttackVoices) Sound::VO_attack(engine::Ref<Chara>(npc.get_or_null()));
  }
}

void MeleeSwing(Player& p) {
  auto cube = Com::AddChild("Prefab/Attack", {}, "Attack_Player");
  if (!cube) {
    Player::_isAttack = false;
    return;
  }
  GameManager::SetLayer(cube, kPlayerLayer);
  p.AddDeskHitTest(cube);
  Chara::Attack(
      Player::_player, Player::_fbx, p._anime, cube,
      [] {
        Player::_isAttack = true;
        CarriedSwing();
      },
      [cube] {
        Player::_isAttack = false;
        if (cube) engine::Destroy(cube);
      },
      engine::Ref<Chara>(&p), kSwingEndSec);
}

}  // namespace

void Player::AttackPlayer() {
  if (!_isAttack) {
    _isSitDown = false;
    if (_Collider) _Collider->set_enabled(true);
    if (_isCardboardBox) GetAndThrow(true);
    bool shot = _tapiocaShell > 0;
    if (shot) TapiocaShot(*this);
    if (_isTank) CannonShot(*this);
    Sound::VO_attack(engine::Ref<Chara>(this));
    if (shot || _isZyakey)
      _isAttack = false;
    else
      MeleeSwing(*this);
  }
  _isCardboardBox = false;
}
