/*
 * Pays out school stones once a day in three places, each guarded by a stored day mark that is
 * compared with today's. Touch handlers or their callers open the dialogs, and a gift is stored
 * before its dialog appears, so the dialog only reports what has been paid. The board chains three
 * pages through one shared slot, the present pays half a second after the first touch and may lead
 * on to an advert, and the store keeps its dialog in a member. The text builders work from their
 * arguments alone.
 */
#include "game/campus/notice_board.h"

#include <memory>

#include <fmt/format.h>

#include "engine/physics/rigidbody.h"
#include "game/online/app_info.h"
#include "game/online/banner_manager.h"
#include "game/campus/daily_mission.h"
#include "game/campus/shop.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

constexpr int kPresentBase = 10;
constexpr int kAdvertEveryTimeFromDay = 4;
constexpr float kAdvertGapSec = 120;
constexpr float kPresentOpenSec = 0.5f;
constexpr int kUpdateNoteSize = 14;
constexpr int kMiddleObjLayer = 30;
const engine::Vec3 kPresentPos{-200.854f, -0.027f, 26.777f};

}  // namespace

// The sum is halved as an integer before the base is added: 7 quests and 4 days give 10 + 11 / 2 =
// 15.
int PresentStones(int questCount, int schoolDays) { return kPresentBase + (questCount + schoolDays) / 2; }

// On day 3, 90 s after the last interstitial, both halves of the bracket fail and no advert
// follows; at 121 s it would. Exactly 120 s is still too soon.
bool IsAdvertAfterPresent(int schoolDays, float secSinceInterstitial) {
  return schoolDays > 1 && (schoolDays >= kAdvertEveryTimeFromDay || secSinceInterstitial > kAdvertGapSec);
}

// Here stones is the balance before the bonus, so the arrow reads stones to stones + 1.
std::string BoardBonusText(int stones, bool isDue, bool isEn) {
  if (!isDue)
    return isEn ? "<size=16>今天的论坛学习宝石礼物到此结束.\n请明天再来.</size>"
                : "<size=16>本日のBBS学校石プレゼントは配布済みです。\nまた明日お越しください。</size>";
  return isEn ? fmt::format("<size=18>查看今天的论坛奖励!\n{} → {}gem</size>", stones, stones + 1)
              : fmt::format("<size=18>今日の掲示板を確認ボーナス！\n{} → {}個</size>", stones, stones + 1);
}

// Here stones is the gift and oldStones the balance before it: a gift of 15 on top of 20 shows 20
// → 35.
std::string PresentText(int stones, int oldStones, bool isEn) {
  if (isEn)
    return fmt::format(
        "来自神秘美丽女孩的每日礼物!\n学习宝石 {} 宝石!\n{} → {}宝石\n<size=18>你可以得到 "
        "10+(Attendance+QuestClearCount)/2 个宝石,一天一次</size>",
        stones, oldStones, oldStones + stones);
  return fmt::format(
      "謎の美少女からデイリープレゼント！\n学校石{}個！\n\n{} → {}個\n<size=18>※1日1回 "
      "10+(登校数+クエストクリア数)/2個もらえます</size>",
      stones, oldStones, oldStones + stones);
}

}  // namespace Campus

namespace GameManager {
namespace {

using DialogSlot = std::shared_ptr<engine::Ref<engine::Object>>;

void ShowBoardBonus(DialogSlot slot, bool isDue) {
  Sound::SE_ok();
  // Read before the gem is added, because the text does the adding itself.
  int stones = Com::LoadLocalInt("gem", 0);
  if (isDue) {
    Com::SaveLocal("bbsGemDay", Com::GetDateStr());
    Com::AddLocal("gem", 1);
    Sound::SndSE("SE_hakusyu");
  }
  Sound::SndSE("SE_kira");
  *slot = Com::ShowDialog(Campus::BoardBonusText(stones, isDue, Com::_isEn), [isDue] {
    if (isDue)
      Sound::SndSE("SE_regi");
    else
      Sound::SE_ok();
  });
}

// The slot is overwritten by each page in turn, so it names the page now open. Whether the bonus
// is due is settled here and carried through to the last page, where it is paid.
void ShowBoard(DialogSlot slot) {
  Sound::SndSE("SE_pon");
  Quest::SaveQuestData("findBBS");
  bool isDue = Com::LoadLocal("bbsGemDay") != Com::GetDateStr();
  std::string mission = _this ? _this->GetDailyMission() : std::string{};
  std::string page2 = Com::_isEn ? "<size=30>日常任务</size><size=20>" + mission + "</size>\n"
                                 : "<size=30>デイリーミッション</size><size=20>" + mission + "</size>\n";
  std::string notes =
      Com::GetUpdateStr(Com::_isEn ? "en" : "jp", Campus::kUpdateNoteSize, Campus::kUpdateNoteSize);
  *slot = Com::ShowDialog(
      notes,
      [slot, page2, isDue] {
        Sound::SE_ok();
        *slot = Com::ShowDialog(
            page2, [slot, isDue] { ShowBoardBonus(slot, isDue); }, true);
      },
      true);
}

// Runs when the touch delay is over. The box stays in the scene until the dialog's callback
// destroys it, but the stones are already stored by then.
void OpenPresent(engine::Ref<engine::Object> present) {
  Sound::SndSE("SE_pon");
  Sound::SndSE("SE_kira");
  int stones = Campus::PresentStones(Quest::GetEndQuestCount(), Com::LoadLocalInt("inGameDate", 0));
  int old = Com::LoadLocalInt("gem", 0);
  // Groups the gift and its day mark, which belong together: one without the other would either
  // lose the gift or allow a second one.
  Com::SaveTogether together;
  Com::AddLocal("gem", stones);
  Com::SaveLocal("lastDailyPresent", Campus::TodayMark());
  Com::ShowDialog(Campus::PresentText(stones, old, Com::_isEn), [present] {
    engine::DestroyNow(present);
    Sound::SndSE("SE_regi");
    Quest::SaveQuestData("getMyHomePresent");
    int day = Com::LoadLocalInt("inGameDate", 0);
    // The component is looked up when the callback runs, not when the dialog opens, so it can be
    // missing by then.
    if (_this && Campus::IsAdvertAfterPresent(day, BannerManager::GetLastInterstitialDiffSec()))
      _this->ShowInsteGame();
  });
}

}  // namespace

void Component::InitBBS() {
  // Both handlers below hold this slot, so it outlives the function and the leave handler sees
  // what the enter handler stored.
  auto slot = std::make_shared<engine::Ref<engine::Object>>();
  HitTest::Add(
      "BBS_plane_front", [slot] { ShowBoard(slot); }, true,
      [slot] {
        // Walking away closes whichever page is open.
        if (*slot) engine::DestroyNow(*slot);
        *slot = nullptr;
      });
}

void Component::Init_PresentMyHome() {
  if (Com::LoadLocal("lastDailyPresent") == Campus::TodayMark()) return;
  auto present = Com::AddChild("Prefab/PresentMyHome");
  if (!present) return;
  present->set_tag("NotFusion");
  // A body the prefab brings along is reused; otherwise one is added. Gravity off and all axes
  // frozen keep the box where it is placed.
  auto body = present->Get<engine::Rigidbody>();
  if (!body) body = present->Add<engine::Rigidbody>();
  body->set_use_gravity(false);
  body->set_constraints(engine::kFreezeAll);
  present->set_local_position(Campus::kPresentPos);
  SetLayer(present, Campus::kMiddleObjLayer);
  // Contacts can repeat during the half second before the box opens, and each would start its own
  // timer and pay again. The flag is shared so that it outlives this function with the handler.
  auto touched = std::make_shared<bool>(false);
  HitTest::Add(
      present->name(),
      [present, touched] {
        if (*touched) return;
        *touched = true;
        // The day mark is written only in OpenPresent, so a scene that ends within the delay
        // leaves the present still due.
        Campus::AfterInScene(Campus::kPresentOpenSec, [present] { OpenPresent(present); });
      },
      true, {}, {}, present);
}

void Component::StartConbiniDialog() {
  // Closes a dialog left from an earlier visit, since the member can hold only one.
  EndConbiniDialog();
  Sound::SndSE("SE_pon");
  Quest::SaveQuestData("FindConbini");
  bool isDue = Com::LoadLocal("conbiniGemDay") != Com::GetDateStr();
  int stones = Com::LoadLocalInt("gem", 0);
  // Built for the case where the gift is due, from the balance before payment, and replaced below
  // when today's gift has already gone out.
  std::string text =
      Com::_isEn ? fmt::format(
                       "<size=20>Convenience store construction has begun. Thank you for coming to the "
                       "completion of the school stone once a day ★\n\n{} → {}gem</size>",
                       stones, stones + 1)
                 : fmt::format(
                       "<size=24>コンビニの建築が始まりました。来てくれた感謝で1日1回学校石をプレゼント★("
                       "完成するまで)\n\n{} → {}個</size>",
                       stones, stones + 1);
  if (isDue) {
    Com::SaveLocal("conbiniGemDay", Com::GetDateStr());
    Com::AddLocal("gem", 1);
  } else {
    text = Com::_isEn
               ? "<size=24>Today's convenience store school stone gift is over. Please come again "
                 "tomorrow!</size>"
               : "<size=24>本日のコンビニ学校石プレゼントは終了しました。また明日お越しください！</size>";
  }
  _conbiniDialog = Com::ShowDialog(text, [isDue] {
    if (isDue) Sound::SndSE("SE_regi");
  });
}

// May be called with no dialog open, as StartConbiniDialog does on a first visit; the reference is
// cleared either way.
void Component::EndConbiniDialog() {
  if (_conbiniDialog) engine::DestroyNow(_conbiniDialog);
  _conbiniDialog = nullptr;
}

}  // namespace GameManager
