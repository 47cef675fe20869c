// Attacks of the characters, the damage they take and their defeat.
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/player_view.h"
#include "game/npc/roster.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"

namespace {

constexpr int kBattleMusicSec = 15;
constexpr float kGaugeShowSec = 2;
const engine::Color kFlashColor(2, 1, 1, 1);
constexpr float kFlashSec = 0.8f;
constexpr int kBeastMasterGem = 1, kBeastMasterCoin = 100;
// Totals of wins that each record a quest entry.
constexpr int kWinMarks[] = {10, 50, 100, 255};

float Now() { return static_cast<float>(engine::time::Game()); }

// Call i sounds at first + step * i, so 6 times at 0.3 gives delays from 0 to 1.5.
void PonTimes(int times, float step, float first = 0) {
  for (int i = 0; i < times; i++) Com::SetTimeout([] { Sound::SndSE("SE_pon"); }, first + step * i);
}

// The four runs overlap: SE_pon from 0 to 3.3, SE_dodon from 1 to 3.4, SE_fanfare from 2 to 4 and
// SE_kira from 3 to 5.4.
void YandereFanfare() {
  struct Row {
    const char* clip;
    int times;
    float first, step;
  };
  constexpr Row rows[] = {
      {"SE_pon", 12, 0, 0.3f}, {"SE_dodon", 7, 1, 0.4f}, {"SE_fanfare", 5, 2, 0.5f}, {"SE_kira", 5, 3, 0.6f}};
  for (const Row& r : rows)
    for (int i = 0; i < r.times; i++) {
      std::string clip = r.clip;
      Com::SetTimeout([clip] { Sound::SndSE(clip); }, r.first + r.step * i);
    }
}

void BeastMasterReward() {
  Com::AddLocal("gem", kBeastMasterGem);
  Com::AddLocal("coin", kBeastMasterCoin);
  // Read before the level is raised at the end, so the message names the boss just beaten. The
  // second dialog reads the stored level again: with 3 stored, the first names Lv 3 and the second
  // Lv 4.
  std::string lv = std::to_string(Com::LoadLocalInt("beastMasterLv", 1));
  std::string msg =
      Com::_isEn ? "祝贺你!\n兽王 Lv" + lv +
                       "\n被打败了! 下次会更强，攻击方式也会改变! 你可以得到学校石x1，金币x100，任意次数!"
                 : "おめでとうございます！\nビーストマスター Lv" + lv +
                       "\nを倒しました！\n次からは強くなり、攻撃方法も変化します！ "
                       "毎回学校石1個と100コインゲット！";
  Com::ShowDialog(msg, [] {
    Com::UpdateCoinTxt();
    Sound::SndSE("SE_regi");
    std::string next = std::to_string(Com::LoadLocalInt("beastMasterLv", 0));
    Com::ShowDialog(Com::_isEn ? "你可以打\n\n兽王 Lv" + next + "\n\n下次上学的时候"
                               : "次の登校から\n\nビーストマスター Lv" + next + "\n\nと戦えます！");
  });
  Com::AddLocal("beastMasterLv", 1);
}

// The HP gauge over the character, shown for a moment after each hit it survives.
void ShowHpGauge(const NPC& npc) {
  // The fill is the share of hp left, 2 of 3 giving about 0.67, and the maximum counts as at least
  // 1 to avoid a division by zero.
  if (!npc._sliderParent) return;
  if (auto slider = npc._sliderParent->GetInChildren<engine::ui::Slider>(true))
    slider->set_value(static_cast<float>(npc._hp) / static_cast<float>(std::max(1, npc._maxHp)));
  npc._sliderParent->SetActive(true);
  // The timer captures the gauge and not the character, which may be removed before the time is
  // up.
  auto gauge = npc._sliderParent;
  engine::After(gauge, kGaugeShowSec, [gauge] {
    if (gauge) gauge->SetActive(false);
  });
}

// The first fall of a character: told, counted, and the quests and rewards of the bosses.
void RecordKnockdown(const NPC& npc) {
  if (npc._isAnimal) Quest::SaveQuestData("defeat_" + npc._prefabFileName, 0);
  Com::AddAnimeTxt("<color=#FF8800>" + npc._charaName + " " +
                       (Com::_isEn ? " is knock down!" : "を倒しました！") + "</color>",
                   0.16f, 4, 0, true, false, 0, 0.7f, false);
  // The marks are compared for equality, so a mark is saved on the very win that reaches it: the
  // 50th saves "defeat_50", the 51st nothing.
  int n = Com::AddLocal("winCount", 1);
  for (int mark : kWinMarks)
    if (n == mark) Quest::SaveQuestData("defeat_" + std::to_string(n), 0);
  if (npc._isBeastMaster) {
    Quest::SaveQuestData("defeatBeastMaster", 0);
    // BeastMasterReward raises the level, but only from the timer set below, so this still reads
    // the level of the beaten boss.
    if (Com::LoadLocalInt("beastMasterLv", 0) == 2) Quest::SaveQuestData("defeatBeastMasterLv2", 0);
    PonTimes(6, 0.3f);
    Com::SetTimeout(BeastMasterReward, 0.5f);
    GameManager::EndAllAngry(true);
    Sound::SndBGM("BGM_game");
  } else if (npc._isOchimusya) {
    Quest::SaveQuestData("OchimusyaGirl_defeat", 0);
    PonTimes(6, 0.3f);
  } else if (npc._isYandere) {
    GameManager::_isYandereMode = false;
    Quest::SaveQuestData("Human_yandere_defeat", 0);
    Sound::SndBGM("BGM_game");
    YandereFanfare();
    Com::SetSchoolLight(1);
  }
}

}  // namespace

// Takes one hit: the first-hit hook runs, then the character wakes, loses hp and either fights on
// or falls. A survivor picks a new role and the time of its next action.
void NPC::SetDamage(int atkPow) {
  if (_OnFirstHit) {
    // Moved out and cleared before the call, so the hook runs once and may itself set a new one.
    // It runs even for a character that takes no damage.
    auto first = std::move(_OnFirstHit);
    _OnFirstHit = nullptr;
    first();
  }
  if (_isMutekiNoAngry) return;
  _lastDamageTime = Now();
  // A fallen yandere girl is no longer a chase: hitting her starts no boss music.
  if (_isYandere && !_isDead) {
    GameManager::_isYandereMode = true;
    _isAttackMode = true;
    Sound::SndBGM("BGM_boss");
  } else if (!_isYandere) {
    Sound::StartBattleBGM(kBattleMusicSec);
  }
  // A hit ends both kinds of freeze, and clearing _isRoukaWalker below lets later contacts change
  // the speed again.
  _isFreezUntilHit = _isFreezUntilTouch = false;
  Sound::SndSE_Hit();
  _isRoukaWalker = false;
  Sound::VO_damage(engine::Ref<Chara>(this));
  _hp -= atkPow;
  if (_slider_txt) _slider_txt->set_text(std::to_string(_hp) + "/" + std::to_string(_maxHp));
  if (!_isYandere) Flash(kFlashColor, kFlashSec);
  float now = Now();
  if (_hp > 0) {
    _isAttackMode = true;
    ShowHpGauge(*this);
    Play("damage", 0.1f);
    // Fierce beasts always strike back. The others do so on a roll below 0.7 and flee otherwise.
    _attackerType = (_isMouzyuu || engine::random::Value() < 0.7f) ? "attacker" : "escaper";
    // The yandere girl reacts sooner, after 0.1 to 0.4 seconds instead of 0.5 to 0.9.
    _nextActionSec =
        now + (_isYandere ? engine::random::Float(0.1f, 0.4f) : engine::random::Float(0.5f, 0.9f));
    return;
  }
  Play("dead", 0);
  // _isDead is set only after this test, so further hits on a fallen character replay the pose but
  // record no second win.
  if (!_isDead) RecordKnockdown(*this);
  _isDead = true;
}

void NPC::AttackNPC(engine::Ref<engine::Object> m, int charaNo, engine::Ref<engine::Animator> anime) {
  // Held or in flight, the character is the player's: it attacks no one.
  if (!m || PlayerView::Holds(m)) return;
  _attackCount++;
  // Every tenth blow of the yandere girl comes with a lunge along her facing. At a speed of 150,
  // facing straight along z, the push is 80 * 150 = 12000; the height part is zero, so it does not
  // lift her.
  if (_isYandere && _attackCount % 10 == 0) {
    engine::Vec3 f = m->forward();
    if (auto body = m->Get<engine::Rigidbody>())
      body->AddForce(engine::Vec3(80 * _speed * f.x, 0, 80 * _speed * f.z));
  }
  Sound::VO_attack(engine::Ref<Chara>(this));
  engine::Ref<engine::Object> shell;
  // While the beast master has shells left he sends out animals; after that he uses the common
  // attack object.
  bool animalShell = _isBeastMaster && _animalShellCount > 0;
  if (animalShell) {
    _animalShellCount--;
    const auto& list = AnimalManager::_beastMasterPrefabList;
    int lv = Com::LoadLocalInt("beastMasterLv", 1);
    int n = static_cast<int>(list.size());
    // The level walks through the list and starts over at its end: with 5 entries, levels 1 and 6
    // both take entry 0. Adding n before the second remainder keeps the index from going negative,
    // as level 0 would take entry 4. The list must not be empty.
    std::string kind = list[static_cast<size_t>(((lv - 1) % n + n) % n)];
    if (kind == "random") kind = AnimalManager::GetRandomAnimalPrefab();
    auto animal =
        NPCAnimal::Add(kind, "AnimalFromBeastMaster", m->local_position() + m->forward(), engine::Vec3(0));
    if (animal) {
      // The animal arrives calm even where InitData put it in attack mode, as in hard mode. About
      // one in three also loses its lasting anger.
      animal->_isAttackMode = false;
      if (engine::random::Value() < 0.333f) animal->_isEternalAngry = false;
      shell = animal->_m;
    }
  } else {
    shell = Com::AddChild("Prefab/Attack", {}, "Attack_NPC_" + std::to_string(charaNo));
  }
  if (!shell) return;
  engine::Ref<NPC> self(this);
  // The entry links the object to its attacker and must leave the map with it, through the end
  // callback or through Destroy.
  _attackCubeList[shell.id()] = self;
  _attackCube = shell;
  AddDeskHitTest(shell);
  // The attack object is cleaned up before self is tested, so it goes even when the attacker is
  // already gone. A thrown animal stays in the world.
  auto end = [self, shell, animalShell] {
    _attackCubeList.erase(shell.id());
    if (!animalShell && shell) engine::Destroy(shell);
    if (!self) return;
    self->_isActionNow = false;
    // A newer attack may have taken the slot by now, and its object must not be forgotten.
    if (self->_attackCube == shell) self->_attackCube = {};
  };
  Chara::Attack(
      m, m, anime, shell,
      [self] {
        if (self) self->_isActionNow = true;
      },
      end, engine::Ref<Chara>(this), _isYandere ? 0.6f : 0.4f, self, _isBeastMaster ? 1.f : 0.f);
  // Set here as well as in the start callback, so the character is busy whenever that callback
  // comes.
  _isActionNow = true;
  // After an attack an ordinary character may lose interest; the yandere girl and the eternally
  // angry never do so here.
  if (!_isYandere && !_isEternalAngry && engine::random::Int(1, 10) <= 2) _isAttackMode = false;
}
