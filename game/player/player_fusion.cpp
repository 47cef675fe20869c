// Fusion: picking up the touched thing. One verb takes and lets go; the steps that every partner
// shares are here, carrying on foot follows them, riding continues in the ride topic.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/npc.h"
#include "game/characters/text_match.h"
#include "game/npc/roster.h"
#include "game/player/fusion_quests.h"
#include "game/player/player.h"
#include "game/player/player_fusion.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/sound.h"
#include "game/world/game_manager.h"

namespace {

// The height a fused thing's collider is centred on: the avatar's own box height.
constexpr float kFusionBoxHeight = 1.64f;

using chara_text::Has;

void Notice(std::string_view text, bool isYHosei) {
  Com::AddAnimeTxt(text, 0.16f, 4, 0, isYHosei, false, 0, 0.7f, false);
}

void Label(std::string_view label) { Quest::SaveQuestData(label, 0); }

// The named partners that stand for something else or record a find.
void ResolveNamedPartner(Player::FusionPartner& f) {
  // The desk is swapped for its child sword, object and name together, so Fuse lists and attaches
  // the sword. Without such a child the desk itself is fused.
  if (f.name == "SchoolDesk_LegendSword") {
    if (auto sword = f.p->Find("densetu_sword")) {
      f.p = sword;
      f.name = "densetu_sword";
      f.isLegendSword = true;
      Label("densetu_sword");
    }
  } else if (f.name == "ToiletMyHome") {
    Label("fusionToiletMyHome");
  } else if (f.name == "FireExtinguisher") {
    Label("gattai_FireExtinguisher");
  }
}

void RecordNameLabels(const std::string& name) {
  if (name == "PingPongTable01")
    Label("FusionTableTennisTable");
  else if (Has(name, "SportKozel"))
    Label("FusionAnba");
  else if (Has(name, "SportMattress"))
    Label("FusionGymMat");
}

// Lists the partner (once) and maps its character.
void List(Player& pl, Player::FusionPartner& f) {
  f.npc = GameManager::FindNPC(f.p);
  if (f.npc) {
    // Set for characters alone: after a plain thing is taken, _rideNPC keeps the character from
    // before, and IsFlying goes on reading it.
    Player::_rideNPC = f.npc;
    pl._rideNPCMap[f.p.id()] = f.npc;
  }
  // The order counts, since GetAndThrow throws the front entry first, and a duplicate would make
  // one partner pass for two in "doubleFusion".
  if (std::find(pl._rideList.begin(), pl._rideList.end(), f.p) == pl._rideList.end())
    pl._rideList.push_back(f.p);
  if (f.npc) {
    f.npc->_isPlayerHand = true;
    f.npc->KillTweens();
    Sound::VO_greet(f.npc);
  }
}

// Half the gap between the avatar's box and the partner's height becomes the local y: a height of
// 1 gives 0.32, one of 2.64 gives -0.5. The partner must already be parented to the avatar's body.
void CentreOn(engine::Ref<engine::Object> p, float height) {
  p->set_local_position({0, (kFusionBoxHeight - height) * 0.5f, 0});
}

// The partner's colliders go quiet while it rides with the avatar; the first of each shape also
// centres it on the avatar's box (the ride path places it from there).
void QuietColliders(Player::FusionPartner& f) {
  auto& p = f.p;
  if (auto box = p->GetInChildren<engine::BoxCollider>(true)) {
    f.firstBox = box;
    CentreOn(p, box->size().y);
    box->set_enabled(false);
  }
  // Each shape found overwrites the position set by the one before, so a capsule wins over a
  // sphere and a sphere over a box.
  if (auto sphere = p->GetInChildren<engine::SphereCollider>(true)) {
    CentreOn(p, sphere->radius());
    sphere->set_enabled(false);
  }
  if (auto capsule = p->GetInChildren<engine::CapsuleCollider>(true)) {
    CentreOn(p, capsule->radius());
    capsule->set_enabled(false);
  }
}

void Attach(Player::FusionPartner& f) {
  // GetAndThrow raises the flags before calling Fuse, so they already cover the partner being
  // taken: a "SchoolBus" gets no silhouette itself.
  bool bigVehicle = Player::_this->_isHeri || Player::_this->_isBus || Player::_this->_isAmbulance;
  bool keepsLook = f.npc && (f.npc->_isYandere || f.npc->_isHuman);
  if (!bigVehicle && !keepsLook) Player::setShader_silhouette(f.p, true, false, false, false);
  f.p->SetParent(Player::_fbx, true);
  QuietColliders(f);
  f.p->set_rotation(Player::_fbx->rotation());
  f.body->set_use_gravity(false);
  f.body->set_constraints(engine::kFreezeAll);
  f.body->set_kinematic(false);
  for (auto& box : f.p->GetAll<engine::BoxCollider>()) box->set_enabled(false);
}

// On foot the partner stays where it touched, now moving with the avatar.
void Carry(Player& pl, Player::FusionPartner& f, engine::Vec3 touchedAt) {
  // Attach has moved the partner to the avatar's centre line, so the world position read before it
  // is put back. The local position is saved after that, measured from the avatar.
  f.p->set_position(touchedAt);
  Player::_defaultItemPos = f.p->local_position();
  Player::_preGetItem = nullptr;
  Player::_getItem = f.p;
  std::vector<std::string> names;
  for (auto& o : pl._rideList)
    if (o) names.push_back(o->name());
  std::vector<const Chara*> characters;
  for (auto& [id, npc] : pl._rideNPCMap)
    if (npc) characters.push_back(npc.get());
  for (const auto& label : fusion_quests::CollectionLabels(names, characters)) Label(label);
  if (!f.npc) return;
  auto& npc = *f.npc;
  if (npc._isAnimal) {
    Label("gattai_" + npc._questKey);
    if (npc._anime && npc._anime->State("run")) npc._now_walk_motion = "run";
    return;
  }
  // A carried student copies the avatar's motion.
  const std::string& motion = Player::_anime_force_label;
  if (motion.empty()) return;
  npc._anime_force_label = motion;
  npc._now_walk_motion = motion;
  // A character without this motion borrows the avatar's clip; if the avatar lacks it too, nothing
  // is added.
  if (npc._anime && !npc._anime->State(motion) && pl._anime)
    if (auto state = pl._anime->State(motion)) npc._anime->AddClip(state->clip(), motion);
}

// The flags are the avatar's and outlast a single fusion, so a plain thing taken while driving
// also goes to RideFusion and not to Carry.
bool AnyVehicleFlag(const Player& pl) {
  return pl._isHeri || pl._isPatoCar || pl._isBus || pl._isNormalCar || pl._isCar || pl._isAmbulance ||
         pl._isTank || pl._isCardboardBox;
}

// f is a copy that the steps fill in and rename. Resolving comes first, because it may swap the
// object that the body and the character are looked up from.
void Fuse(Player& pl, Player::FusionPartner f) {
  if (!f.p) {
    Notice(std::string("<color=#FFFFFF><size=20>") +
               (Com::_isEn ? "Plz approach the character you want to fusion"
                           : "合体したいキャラに近づいてください") +
               "</size></color>",
           false);
    return;
  }
  ResolveNamedPartner(f);
  if (pl._isBerserk) pl.checkBerserkQuest(f.name);
  RecordNameLabels(f.name);
  f.body = f.p->GetInChildren<engine::Rigidbody>(true);
  List(pl, f);
  // Attach uses f.body unchecked, so a partner without a rigid body must not get past this line.
  if ((f.npc && f.npc->_isYandere) || !f.body) return;
  if (pl._isCar || pl._isHeri) pl._carDamageCount++;
  Label("ride");
  if (pl._rideList.size() >= 2) Label("doubleFusion");
  GameManager::ShowReleaseBtnIcon(true);
  Sound::SndSE("SE_gatai2");
  engine::Vec3 touchedAt = f.p->position();
  Attach(f);
  // The labels above went by the object's name; RideFusion gets the character's prefab name
  // instead.
  if (f.npc) f.name = f.npc->_prefabName;
  // "Gentuki" raises no vehicle flag, so it needs its own test to be ridden and not carried.
  if (!AnyVehicleFlag(pl) && !f.isGentuki) return Carry(pl, f, touchedAt);
  if (f.npc && f.npc->_isHuman && !f.npc->_isAnimal) {
    f.p->set_rotation(Player::_fbx->rotation());
    f.isHumanPassenger = true;
  }
  Player::RideFusion(f);
}

}  // namespace

namespace player_fusion {

// The flags are ORed in, so a plain partner leaves a vehicle's flags standing. "PatoCar" sets
// _isPatoCar and, through it, _isCar; the ambulance is matched by name there because its flag is
// set a line later.
void OrVehicleFlags(Chara& c, const std::string& name) {
  c._isHeri |= name == "Helicopter";
  c._isPatoCar |= name == "PatoCar";
  c._isBus |= name == "SchoolBus";
  c._isNormalCar |= Has(name, "NormalCar");
  c._isCar |= c._isPatoCar || c._isNormalCar || c._isBus || name == "Ambulance";
  c._isAmbulance |= name == "Ambulance";
  c._isTank |= Has(name, "TankSensya");
  c._isCardboardBox |= Has(name, "CardboardBox");
}

void DropDestroyed(Player& pl) {
  std::erase_if(pl._rideList, [](const engine::Ref<engine::Object>& o) { return !o; });
  // The map follows the list, so the list is cleaned first: an entry goes when its object's id is
  // no longer listed or its character is gone.
  std::erase_if(pl._rideNPCMap, [&](const auto& entry) {
    bool listed = std::any_of(pl._rideList.begin(), pl._rideList.end(),
                              [&](const engine::Ref<engine::Object>& o) { return o.id() == entry.first; });
    return !listed || !entry.second;
  });
}

void ShowFormationBtn() {
  auto gm = GameManager::_this;
  if (!gm || !gm->_BtnFormation || !Player::_this) return;
  gm->_BtnFormation->SetActive(!Player::_this->_rideList.empty());
}

}  // namespace player_fusion

void Player::GetAndThrow(bool isThrow) {
  if (!_this) return;
  Player& pl = *_this;
  player_fusion::DropDestroyed(pl);
  // Destroyed entries are already dropped, so the front is a live object. With nothing carried, a
  // throw request falls through to taking _preGetItem.
  _getItem = pl._rideList.empty() ? engine::Ref<engine::Object>{} : pl._rideList.front();
  bool throwing = isThrow && _getItem;
  FusionPartner f;
  f.p = throwing ? _getItem : _preGetItem;
  f.name = f.p ? f.p->name() : "";
  // The refusal comes before the flags are raised, or the avatar would count as a tank without
  // having taken one.
  if (f.name == "TankSensya" && !pl._isOkTankOil) {
    Notice(std::string("<color=#FFFFFF>") +
               (Com::_isEn ? "Gas is not enough.." : "ガソリンが足りません。。") + "</color>",
           true);
    return;
  }
  player_fusion::OrVehicleFlags(pl, f.name);
  f.isGentuki = f.name == "Gentuki";
  if (f.name == "Hasigo") EndHasigo();
  if (throwing)
    player_fusion::Throw(pl);
  else
    Fuse(pl, f);
  player_fusion::ShowFormationBtn();
}

void Player::checkBerserkQuest(std::string name) {
  // BerserkSpin passes an empty name, which stands for the last partner listed. With nothing
  // carried it stays empty and matches no label.
  if (name.empty() && !_rideList.empty() && _rideList.back()) name = _rideList.back()->name();
  static const std::pair<std::string_view, std::string_view> kLabels[] = {
      {"Helicopter", "Berserk_helicopter"},
      {"SchoolBus", "Berserk_bus"},
      {"PatoCar", "Berserk_police_car"},
      {"TankSensya", "Berserk_tank"}};
  for (const auto& [vehicle, label] : kLabels)
    if (name == vehicle) Label(label);
}

// Null counts as not heavy. The tank, normal car and cardboard box flags are not tested, so none
// of them makes a character heavy.
bool Player::IsHeavy(const Chara* m) {
  if (!m) return false;
  return m->_isHipo || m->_isElephant || m->_isBear || m->_isBuffalo || m->_isRhino || m->_isCamel ||
         m->_isTiger || m->_isCattle || m->_isWani || m->_isHeri || m->_isBus || m->_isPatoCar ||
         m->_isAmbulance || m->_isHorse || m->_isZebra;
}

// Width and depth become scale while the height keeps its stored value; -1 restores the whole
// stored size. A scale between 0 and 0.01, such as 0.005, also turns the controller off, until
// OnFrame enables it on the next walk or jump.
void Player::ResetRadius(float scale) {
  if (_BoxCollider)
    _BoxCollider->set_size(scale == -1 ? _Collider_size : engine::Vec3{scale, _Collider_size.y, scale});
  if (_charactorController) _charactorController->set_enabled(!(scale > 0 && scale < 0.01f));
}

void Player::SetColiiderSize(float x, float /*y*/, float /*z*/, std::string_view type) {
  if (!_this || type == "PatoCar" || type == "Ambulance") return;
  Player& pl = *_this;
  if (type == "Helicopter") {
    // The helicopter's body is long and sits behind the avatar's seat.
    if (pl._BoxCollider) {
      pl._BoxCollider->set_size(pl._Collider_size);
      pl._BoxCollider->set_center({0, 1.628832f, -2.305082f});
    }
    pl.ResetRadius(2.52935f);
    return;
  }
  // Along with the size, the centres and the controller's height go back to their stored values,
  // which undoes the offset of the helicopter branch.
  pl.ResetRadius(x);
  if (pl._BoxCollider) pl._BoxCollider->set_center(pl._Collider_center);
  if (pl._charactorController) {
    pl._charactorController->set_center(pl._charactorController_center);
    pl._charactorController->set_height(pl._charactorController_height);
  }
}

// Switches the direct children; m itself stays active.
void Player::HideInnnerObj(engine::Ref<engine::Object> m, bool isHide) {
  if (!m) return;
  for (auto& child : m->children())
    if (child) child->SetActive(!isHide);
}
