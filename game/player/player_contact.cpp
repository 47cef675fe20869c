// What the player's body touching the world means: discovery labels, shops, damage from hostile
// attacks, characters reacting, and which touch menu opens. The order of the tests matters: several
// end the handler and later ones see what earlier ones wrote.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/npc/npc.h"
#include "game/characters/text_match.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/nearest.h"
#include "game/shell/placement.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/shell/object_names.h"
#include "game/world/game_manager.h"

namespace {

using ObjectRef = engine::Ref<engine::Object>;

constexpr float kWatchSec = 0.3f;        // how often a walked-off candidate is measured
constexpr float kWalkedOffDistance = 2;  // m from the player's root

float Now() { return float(engine::time::Game()); }
void Label(std::string_view label) { Quest::SaveQuestData(label, 0); }
using chara_text::Has;

// The discovery props and shops, first match. A row with a label records it and the handler goes
// on; a row with an action runs it and the handler ends.
struct TouchRow {
  bool anywhere;  // the name contains the piece, not equals it
  std::string_view piece;
  std::string_view label;
  void (*action)(ObjectRef);
};

void StopHere(ObjectRef) {}

const std::vector<TouchRow>& TouchTable() {
  static const std::vector<TouchRow> rows = {
      {true, "man-frogman_rig", "find_frogMan", nullptr},
      {false, "AkibaGate_Cube", "touchAkibaGate", nullptr},
      {false, "AkibaRiver", "gotoKandagawa", nullptr},
      {true, "ManseiMonumentCube_", "touchManseibasiRankan", nullptr},
      {false, "WaterCooler_b03", "findWaterServer", nullptr},
      {false, "IceCube", "FindIceCube", nullptr},
      {false, "HugeFaceVaz", "FindHugeFaceVaz", nullptr},
      {false, "LongPonyTailVaz", "FindLongPonyTailVaz", nullptr},
      {false, "HugeArmsVaz", "FindHugeArmsVaz", nullptr},
      {false, "WhaleWhite", "FindWhiteWhale", nullptr},
      {false, "Conbini", {}, StopHere},
      {false, "ConbiniATM", {}, [](ObjectRef m) { GameManager::StartConbiniATM(m); }},
      {false, "TapiokaStore", {}, [](ObjectRef) { GameManager::StartTapiokaStore(); }},
      {false, "TapiocaPenguin", {}, [](ObjectRef) { GameManager::StartTapiokaStore(); }},
      {false, "SchoolDesk_KoucyouKatana", "Katana_LODC_Koucyou", nullptr},
      {false, "PostBox", {}, [](ObjectRef) { GameManager::InitPostBox(); }},
  };
  return rows;
}

// True when the handler ends here.
bool RunTouchTable(Player& pl, ObjectRef m, const std::string& n) {
  if (auto it = pl._checkHitMap.find(n); it != pl._checkHitMap.end()) {
    auto callBack = it->second;  // the callback may register others
    if (callBack) callBack();
    return false;
  }
  for (const auto& row : TouchTable()) {
    if (!(row.anywhere ? Has(n, row.piece) : n == row.piece)) continue;
    if (!row.action) {
      Label(row.label);
      return false;
    }
    row.action(m);
    return true;
  }
  return false;
}

bool IsCarried(const Player& pl, const ObjectRef& m) {
  return std::find(pl._rideList.begin(), pl._rideList.end(), m) != pl._rideList.end();
}

engine::Ref<NPC> Carried(const Player& pl, const ObjectRef& m) {
  auto it = pl._rideNPCMap.find(m.id());
  return it == pl._rideNPCMap.end() ? engine::Ref<NPC>{} : it->second;
}

bool IsTouchShape(const engine::Ref<engine::Collider>& c) {
  if (!c) return false;
  auto s = c->shape();
  return s == engine::Collider::Shape::Box || s == engine::Collider::Shape::Sphere ||
         s == engine::Collider::Shape::Capsule;
}

bool IsScenery(const ObjectRef& m) {
  auto r = Com::GetRenderer(m);
  return r && r->is_static;
}

void Unfreeze(const ObjectRef& m) {
  if (!m) return;
  if (auto body = m->Get<engine::Rigidbody>()) body->set_constraints(engine::kFreezeNone);
}

// Step 13: the touched thing may become the fusion candidate, with its glow and its menu.
// True when the handler ends here.
bool OfferFusion(Player& pl, ObjectRef m, engine::Ref<NPC>& chara) {
  if (m == Player::_throwItem || Has(m->name(), "Attack_")) return false;
  auto renderer = m->GetInChildren<engine::render::MeshRenderer>(true);
  auto body = m->GetInChildren<engine::Rigidbody>(true);
  if (!renderer || !renderer->enabled() || !body) return false;
  body->set_velocity(engine::Vec3(0));
  chara = GameManager::FindNPC(m);
  bool isHuman = chara && chara->_isHuman;
  if (m->name() == "Human_yandere" || (chara && chara->_isBeastMaster)) return false;
  if (m->tag() == "NotFusion") return true;
  Player::ResetSMR_pre(Player::_preGetItem, false);
  Player::_preGetItem = m;
  pl._nowHitObj = m;
  Player::_lastGetNearTime = Now();
  if (auto carried = Carried(pl, m)) chara = carried;
  if (!chara && !IsCarried(pl, m)) Player::ShowObjectMenu(m);
  if (!isHuman) Player::setShader_silhouette(m, false, true, false, false);
  return false;
}

void HeavyPush(Player& pl, const ObjectRef& m) {
  bool heavy = Player::IsHeavy(&pl) || Player::IsHeavy(Player::_rideNPC.get_or_null()) || pl._isBerserk;
  if (!heavy || m == Player::_getItem) return;
  auto body = m->Get<engine::Rigidbody>();
  if (!body) return;
  body->set_constraints(engine::kFreezeNone);
  Sound::SndSE_carHit(1);
}

void CharacterReacts(Player& pl, const ObjectRef& m, engine::Ref<NPC>& chara) {
  auto npc = GameManager::FindNPC(m);
  if (!npc) return;
  chara = npc;
  npc->_hitPlayerTime = Now();
  if (npc->_isHuman) Com::LookAt(Player::_t->position(), m, false);
  if (pl._isBerserk) Unfreeze(m);
  if (pl._isCar && pl._isHeri) Player::SetCarDamage(npc);
  if (npc->_isAnimal) {
    Com::AddLocal("quest_touchAnimalCount", 1);
    Label("touch_" + npc->_prefabFileName);
  }
}

// The legendary sword stuck into the yandere girl stays in her and leaves the player's hands.
void SwordHitsYandere(Player& pl, const engine::Ref<NPC>& chara) {
  auto sword = Player::_getItem;
  if (!sword || sword->name() != "densetu_sword" || !chara || !chara->_isYandere) return;
  Player::ResetSMR(sword);
  Player::HitDensetuSword(chara, sword);
  std::erase(pl._rideList, sword);
  pl._rideNPCMap.erase(sword.id());
  Player::_getItem = nullptr;
}

// Once the player has walked more than 2 m from the candidate it was touching, its menu goes,
// unless another menu came or went meanwhile.
void WatchDistance(ObjectRef m, int deleteCount) {
  Com::SetTimeout(
      [m, deleteCount] {
        if (!m || !Player::_t) return;
        if (glm::length(Player::_t->position() - m->position()) > kWalkedOffDistance) {
          Player::LetGoOfLadder(m);
          if (Com::_DeleteAddBtnCount != deleteCount) return;
          if (Player::_preGetItem == m) Player::ResetSMR_pre(m, false);
          Player::_preGetItem = nullptr;
          Com::DeleteAddBtn();
          return;
        }
        if (Player::_preGetItem == m) return WatchDistance(m, deleteCount);
        Player::LetGoOfLadder(m);
      },
      kWatchSec);
}

void WaterEnter(Player& pl, const ObjectRef& m) {
  if (!m || m->name() != "WaterPlane") return;
  Sound::SndSE("SE_water_jump");
  pl._isWater = true;
  Label("findPool");
}

void WaterExit(Player& pl, const ObjectRef& m) {
  if (m && m->name() == "WaterPlane") pl._isWater = false;
}

bool FromController(const engine::Contact& c) {
  return c.own_collider && c.own_collider->shape() == engine::Collider::Shape::Controller;
}

bool IsPianoPlaying() { return Sound::_BGM_AudioClip && Sound::_BGM_AudioClip->name() == "BGM_piano_music"; }

}  // namespace

void Player::AddHitCheck(const std::string& name, std::function<void()> callBack) {
  if (_this) _this->_checkHitMap[name] = std::move(callBack);
}

void Player::EndHasigo() {
  if (!_this || !_this->_Hasigo) return;
  Com::DeleteAddBtn();
  _this->_Hasigo = nullptr;
}

void Player::OnContactBegin(const engine::Contact& c) {
  if (FromController(c) || !c.other) return;
  if (c.trigger) return WaterEnter(*this, c.other);
  ObjectRef m = c.other;
  const std::string n = m->name();
  _hitStayCount += 1;
  _moveStartSec = Now();
  if (n != "TankSensya" && n != "findZyankenBox") Com::DeleteAddBtn();
  if (RunTouchTable(*this, m, n)) return;
  if (Has(n, "BBS_") || Has(n, "TakaraDrop")) return;
  if (n == "ZyankenCube") GameManager::ShowZyanken();
  if (n == "Jumbo_turtle") Label("find_Jumbo_turtle");
  if (n == "鲸鱼") {
    if (auto body = m->Get<engine::Rigidbody>()) body->set_use_gravity(true);
    Label("touchWhale");
  }
  engine::Ref<NPC> chara;
  if (!_isDead && n != "Attack_Player" && Has(n, "Attack_NPC_")) chara = StartPlayerDamage(m);
  if (n == "WaterPlane") return;
  if (n == "DrumSet") {
    Sound::SndSE("SE_pon");
    return ShowDrumBtn(m);
  }
  if (n == "piano_chair" && !IsPianoPlaying()) {
    Sound::SndSE("SE_piano");
    return ShowPianoBtn(m);
  }
  if (IsScenery(m) || !IsTouchShape(c.other_collider)) return;
  if (Has(n, "NormalCar")) Label("findAICar");
  if (OfferFusion(*this, m, chara)) return;
  if (c.other_collider->shape() == engine::Collider::Shape::Sphere) {
    if (n == "SuccerBall_big") Label("find_SuccerBall_big");
    if (n == "BasketBall_big") Label("find_BasketBall_big");
    return;
  }
  if (Has(n, "HighSchoolHitCube") || Has(n, "_FrontDoor_") || Has(n, "CubeRoomWall_")) return;
  HeavyPush(*this, m);
  if (_getItem && m != _getItem && Com::isDeskChair(n)) return Unfreeze(m);
  CharacterReacts(*this, m, chara);
  SwordHitsYandere(*this, chara);
  if (_isBike && n == "koucyouPenguin") Label("attackToHeadTeacherScooter");
  bool noButtons = !Com::_addBtn && !Com::_addBtn1;
  if (!_isDead && chara && !chara->_isBoss && noButtons && !IsCarried(*this, m)) {
    // Hit by a character's attack cube, the menu still acts on the character itself.
    ObjectRef model = chara->_m ? chara->_m : m;
    ShowCharaMenu(chara, model, model == m);
  }
  if (!_Hasigo && m != _getItem && (n == "Hasigo" || n == "AddedHasigo")) ShowLadderMenu(m);
}

void Player::OnContactEnd(const engine::Contact& c) {
  if (FromController(c) || !c.other) return;
  if (c.trigger) return WaterExit(*this, c.other);
  ObjectRef m = c.other;
  const std::string n = m->name();
  _hitStayCount -= 1;
  if (auto npc = GameManager::FindNPC(m)) {
    npc->_isStop = false;
    if (npc->_fukidasi) npc->_fukidasi->SetActive(false);
    npc->_fukidasiStartSec = Now();
  }
  if (n == "Hasigo") {
    EndHasigo();
    // The walk that opened the ladder's menu knocks the ladder a hand's width off the player, which
    // ends the contact at once: its menu then goes once the player walks off, as any candidate's.
    if (m != _preGetItem) Com::DeleteAddBtn();
  } else if (n == "TapiokaStore" || n == "TapiocaPenguin") {
    GameManager::EndTapiokaStore();
  }
  if (m->tag() == "NotFusion") Com::DeleteAddBtn();
  if (m == _preGetItem) WatchDistance(m, Com::_DeleteAddBtnCount);
}
