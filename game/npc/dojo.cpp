// The dojo girl: the beast master of a challenge that grows one level with every win. Until the
// player has come to school three times she only says how many visits are still needed.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "game/characters/data.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/player/player.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace AnimalManager {

namespace {

// The saved level is found under this key, so renaming it would start existing players at level 1
// again.
constexpr const char* kLevelKey = "beastMasterLv";
const engine::Vec3 kDojoCentre(-65.43767f, -1.11f, 10.65244f);
constexpr int kChallengeDay = 3;      // school days before she accepts a fight
constexpr int kHpAboveLevel = 3;      // her HP is the level plus this
constexpr int kShellsAboveLevel = 5;  // animals she may throw: the level plus this
constexpr int kMaxShells = 30;
constexpr int kBattleMusicSec = 15;
constexpr float kKarateFadeSec = 0.3f;

std::string Lv(int lv) { return std::to_string(lv); }

// Contact counts as the player's either by being the player's object itself or by carrying its
// name.
bool IsPlayer(const engine::Contact& c) {
  return c.other && (c.other == Player::_m || c.other->name() == "Player");
}

// Puts her in the resting state that both Wait and OfferChallenge build on. Her HP grows with the
// level: level 1 gives 4/4, level 10 gives 13/13.
void Stand(NPCHuman& girl, int lv) {
  girl._isKoteiChara = girl._isFreezUntilHit = girl._isBoss = girl._isDontMove = girl._isMouzyuu = true;
  girl._atk = 1;
  girl._speed = girl._rSpeedMax = girl._speedMin = girl._speedMax = 0;
  girl._maxHp = girl._hp = lv + kHpAboveLevel;
  if (girl._slider_txt) girl._slider_txt->set_text(Lv(girl._hp) + "/" + Lv(girl._maxHp));
  // The clip has to be registered before the cross-fade asks for it by name.
  auto clip = Com::_clipMap.find("karate");
  if (clip != Com::_clipMap.end() && girl._anime) girl._anime->AddClip(clip->second, "karate");
  girl._anime_force_label = girl._now_walk_motion = "karate";
  if (girl._anime) girl._anime->CrossFade("karate", kKarateFadeSec);
}

// Used below three school days. No first-hit handler is set here, so hitting her doesn't start the
// fight as it does after OfferChallenge.
void Wait(engine::Ref<NPCHuman> girl, int day) {
  girl->_isMutekiNoAngry = true;
  girl->ResetSerifu("登校3回でビーストマスターに挑戦できるよ。現在" + Lv(day) + "回登校",
                    "你可以在上学三次后挑战兽王. 现在 " + Lv(day) + "次");
  girl->_OnCollisionEnter = [girl](const engine::Contact& c) {
    if (girl && IsPlayer(c)) girl->ShowFukidasi();
  };
}

// The fight begins: from the offer's button, or from the first hit she takes.
void StartAttackMode(engine::Ref<NPCHuman> girl, int lv) {
  if (!girl) return;
  // Level 1 gives 6 animals, level 25 reaches 30, and higher levels stay there.
  girl->_animalShellCount = std::min(lv + kShellsAboveLevel, kMaxShells);
  girl->_isForceFukidasi = girl->_isDontMove = false;
  girl->_isAttackMode = girl->_isBoss = girl->_isBeastMaster = girl->_isEternalAngry = true;
  girl->ResetSerifu("どうぶつ大好き！★", "我喜欢野兽!");
  // With the contact handlers gone, touching her during the fight no longer opens the offer.
  girl->_OnCollisionEnter = nullptr;
  girl->_OnCollisionExit = nullptr;
  girl->AttackNPC(girl->_m, girl->_no, girl->_anime);
  Sound::StartBattleBGM(kBattleMusicSec);
}

// Both ways into the fight capture the level by value, so it is fought at the level her line and
// the button announce.
void OfferChallenge(engine::Ref<NPCHuman> girl, int lv) {
  girl->ResetSerifu("ビーストマスターLv" + Lv(lv) + "と戦いたい時は声かけて",
                    "如果你想和兽王Lv" + Lv(lv) + "打架, 叫我.");
  girl->_OnFirstHit = [girl, lv] { StartAttackMode(girl, lv); };
  girl->_OnCollisionEnter = [girl, lv](const engine::Contact& c) {
    if (!girl || !IsPlayer(c)) return;
    std::string fight = Com::_isEn ? "<size=18>攻击\n兽王Lv" + Lv(lv) + "</size>"
                                   : "<size=17>ビ-ストマスタ-\nLv" + Lv(lv) + "と戦う</size>";
    Com::AddBtn({fight, Com::_isEn ? "Later" : "あとで"}, [girl, lv](int index) {
      // "Later" changes nothing and leaves the handlers in place, so the next touch makes the
      // offer again.
      if (index == 0) StartAttackMode(girl, lv);
    });
  };
}

}  // namespace

// The level is read once and then used for her name, HP and challenge, so a higher saved level
// shows only when this runs again. Stand must come before the branch, because it sets the common
// state that the two outcomes add to.
void InitDojoNPCs() {
  if (!Com::Storage().Has(kLevelKey)) Com::SaveLocalInt(kLevelKey, 1);
  int lv = Com::LoadLocalInt(kLevelKey, 1);
  std::string name = (Com::_isEn ? "BeastMasterLv" : "ビーストマスターLv") + Lv(lv);
  auto girl = NPCManager::AddHuman(Data::_VazPrefabP + "f02_uniform_00_l", false, kDojoCentre, "DojoGirl",
                                   true, true, name);
  if (!girl) return;
  if (GameManager::_this) GameManager::_this->_beastMasterNPC = girl;
  Stand(*girl, lv);
  // A missing day count reads as 0 and leads to waiting; day 2 still waits, day 3 gets the offer.
  int day = Com::LoadLocalInt("inGameDate", 0);
  if (day < kChallengeDay)
    Wait(girl, day);
  else
    OfferChallenge(girl, lv);
}

}  // namespace AnimalManager
