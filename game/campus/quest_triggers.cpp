/*
 * Ties objects on the campus to quest labels: touching one records its label, in some cases with a
 * sound. The Init methods register these handlers, by object name, either with the general hit
 * test or with the player's own contact check. Apart from that, a timer that re-arms itself keeps
 * showing the next open quest; a counter in the component decides which chain of timers is
 * current, so starting the notice again retires the older chain.
 */
#include "game/campus/quest_triggers.h"

#include "engine/core/log.h"
#include "engine/tween/timer.h"
#include "game/campus/shop.h"
#include "game/online/links.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr int kSmallObjLayer = 29;
constexpr float kSteakScale = 4;
const engine::Vec3 kSteakPos{-104, 41.54001f, -76};
constexpr float kPostBoxBtnScale = 1.25f;
constexpr float kNoticeStartY = -120;

// Only the pointer to the label is captured, so it must outlive the handler; the callers here pass
// string literals.
void RecordOnTouch(const char* object, const char* label) {
  HitTest::Add(object, [label] { Quest::SaveQuestData(label); });
}

// Heard by the player's own contact handler, under the object's name.
void RecordWithSound(const char* object, const char* label, const char* sound) {
  Player::AddHitCheck(object, [label, sound] {
    Quest::SaveQuestData(label);
    Sound::SndSE(sound);
  });
}

}  // namespace

// The empty result is a signal to ArmQuestNotice to show nothing this round.
std::string QuestNoticeText(const std::optional<std::string>& quest, bool isEn) {
  if (!quest || quest->empty()) return {};
  return std::string("<color=#FFFFFF><size=20>") + (isEn ? "下一个任务" : "次のクエスト") +
         "\n<color=#FFFF00>" + *quest + "</color></size></color>";
}

}  // namespace Campus

namespace GameManager {

void Component::Init_touchGuitar() { Campus::RecordOnTouch("Electric Guitar", "touchGuitar"); }

void Component::InitMagicCircle() { Campus::RecordOnTouch("MagicCircleCenterHit", "magicCircleCenter"); }

void Component::InitKoucyouKatana() {
  HitTest::Add("KatanaKoucyouRoomDesk", [] {
    engine::log::Trace("L529 ●刀に触れた！");
    Quest::SaveQuestData("Katana_LODC_Koucyou");
  });
}

void Component::InitDensetuSword() { Campus::RecordOnTouch("densetu_sword", "densetu_sword"); }

void Component::Init_tucano_bird_myRoom() {
  Campus::RecordOnTouch("tucano_bird_myRoom", "tucano_bird_myRoom");
}

void Component::InitQuestItem() {
  if (auto steak = Com::AddChild("Prefab/Steak_Uncooked", {}, "Steak_Uncooked", Campus::kSteakPos)) {
    // Multiplies the prefab's own scale instead of replacing it, so its proportions are kept.
    steak->set_local_scale(steak->local_scale() * Campus::kSteakScale);
    SetLayer(steak, Campus::kSmallObjLayer);
  }
  Campus::RecordWithSound("Steak_Uncooked", Campus::kSteakLabel, "VO_eat_manpuku");
  // Both entries of a pair record the same label, so either one counts as finding the place.
  for (const char* shop : {"AkibaGameCenter1", "AkibaGameCenter2"})
    Campus::RecordWithSound(shop, "findAkibaGameCenter", "SE_kira");
  for (const char* shop : {"AkibaSoba1", "AkibaSoba2"})
    Campus::RecordWithSound(shop, "findAkibaSoba", "SE_kira");
}

void InitPostBox() {
  // Clears the button already on show before the post box puts up its own.
  Com::DeleteAddBtn();
  Com::AddBtn(
      Campus::Pick("開発者に\nメッセージ", "开发者\n信息"),
      [] {
        Sound::SndSE("SE_pon");
        Quest::SaveQuestData("FindPostBox");
        Com::GetURLRate();
      },
      Campus::kPostBoxBtnScale);
}

namespace {

// Sets one timeout, which sets the next when it fires. The chain number is fixed for the whole
// series, while the component's counter moves on with each new start.
void ArmQuestNotice(engine::Ref<Component> gm, int chain) {
  _questShowInterval = Com::SetTimeout(
      [gm, chain] {
        // A newer chain, or the end of the scene, ends this one.
        if (!gm || chain != gm->_StartIntervalQuestNotice_count) return;
        std::string text = Campus::QuestNoticeText(Quest::GetNextQuest(), Com::_isEn);
        if (!text.empty()) Com::AddAnimeTxt(text, 0.16f, 4, 0, false, false, Campus::kNoticeStartY, 1, false);
        // Re-arms even when there was no text, so a quest that opens later is still announced.
        ArmQuestNotice(gm, chain);
      },
      Campus::kQuestNoticeSec);
}

}  // namespace

// Counting up first makes the new number current: after a second start the counter is 2, and the
// pending timer that carries 1 stops when it fires.
void Component::StartIntervalQuestNotice() { ArmQuestNotice(this, ++_StartIntervalQuestNotice_count); }

}  // namespace GameManager
