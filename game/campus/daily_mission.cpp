/*
 * Draws a place to walk to, keeps it in local storage and pays when that place is reported.
 * UpdateDailyMission stores the goal's key with its short and long texts; CheckDailyMission
 * compares a reported place with the key, pays, and stores today's mark in lastRewardDailyMission.
 * IsEndDailyMission compares that mark with the current day, which stops a new draw and changes
 * what GetDailyMission answers.
 */
#include "game/campus/daily_mission.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/lang.h"
#include "game/shell/stored_settings.h"
#include "game/shell/number_text.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

// The ordinary draw gives 1 to 499 coins; the 1000 of the mission's text comes from the jackpot.
constexpr int kCoinMin = 1, kCoinMax = 500;  // drawn with the upper bound excluded
constexpr int kJackpotCoins = 1000;
constexpr int kJackpotOdds = 30;  // one draw in 30 pays the jackpot
constexpr int kStoneBonus = 10;   // stones beyond the cleared quests

}  // namespace

// Ten classrooms, such as "classRoom2_1In" shown as "2-1", and twenty named places. The list is
// built anew on each call because the names are copied from Lang as they stand at that moment; a
// static list would keep the first language.
std::vector<MissionGoal> DailyMissionGoals() {
  std::vector<MissionGoal> goals;
  for (int floor : {2, 3})
    for (int room = 1; room <= 5; room++)
      goals.push_back({fmt::format("classRoom{}_{}In", floor, room), fmt::format("{}-{}", floor, room)});
  const std::vector<MissionGoal> named = {
      {"soukoRoomIn", Lang::_WAREHOUSE},
      {"teacherRoomIn", Lang::_TEACHERS_ROOM},
      {"koucyouRoomIn", Lang::_HEAD_TEACHER_ROOM},
      {"myRoomIn", Lang::_MY_ROOM},
      {"GakusyokuRoomIn", Lang::_CAFETERIA},
      {"CyuubouRoomIn", Lang::_KITCHEN},
      {"highSchoolRoofTopIn", Lang::_HIGH_SCHOOL_ROOF_TOP},
      {"ColleageRoofTopRoomIn", Lang::_UNIVERSITY_ROOF_TOP},
      {"engekiRoomIn", Lang::_THEATER_ROOM},
      {"seitokaiRoomIn", Lang::_STUDENT_COUNCIL_ROOM},
      {"gakuseikaRoomIn", Lang::_STUDENT_DIVISION},
      {"rikaRoomIn", Lang::_SCIENCE_ROOM},
      {"PCRoomIn", Lang::_PC_ROOM},
      {"syakaikaRoomIn", Lang::_SOCIAL_ROOM},
      {"zukouRoomIn", Lang::_CRAFT_ROOM},
      {"GroundRoomIn", Lang::_GROUND},
      {"taiikukanRoomIn", Lang::_GYM},
      {"poolIn", Lang::_PLACE_POOL},
      {"maidCafeIn", Lang::_MAID_CAFE},
      {"highSchoolEntranceIn", Lang::_HIGH_SCHOOL_ENTRANCE},
  };
  goals.insert(goals.end(), named.begin(), named.end());
  return goals;
}

// Written and compared as plain text, so both sides must use this function. Changing its format
// would make a day already paid look unpaid.
std::string TodayMark() { return Com::GetDateStr() + " 00:00:00"; }

std::string DailyMissionShortText(std::string_view name, bool isEn) {
  return isEn ? fmt::format("去 {} 不能用跃迁", name) : fmt::format("{}にワープせず移動", name);
}

std::string DailyMissionMessage(std::string_view name, int month, int day, bool isEn) {
  if (isEn)
    return fmt::format(
        "{} / {}的日常任务\n去 {} 不能用区域移动.\n奖励\n1～1000 金币 & QuestClearCount+10宝石", month, day,
        name);
  return fmt::format(
      "今日{}/{}のデイリーミッション\n「{}にワープせず移動」\n\n報酬\nコイン：1～1000 "
      "枚\n学校石：クエストクリア数+10個",
      month, day, name);
}

// Works out the stones again from the quest count: 12 cleared quests give 22. CheckDailyMission
// adds the same sum to the purse, so the two must change together or the text won't match its own
// before and after figures.
std::string DailyMissionPaidText(const MissionReward& r, bool isEn) {
  using Com::AddComma;
  int stones = r.questCount + kStoneBonus;
  if (isEn)
    return fmt::format(
        "日常任务已完成!\n +{}金币\n{} → {}金币<size=10>\n\n</size> +{}宝石\n{} → "
        "{}宝石\n<size=16>完成任务你可以得到宝石 "
        "{} +10</size>",
        r.coins, AddComma(r.oldCoins), AddComma(r.newCoins), stones, AddComma(r.oldStones),
        AddComma(r.newStones), r.questCount);
  return fmt::format(
      "デイリーミッションをクリアしました！\nコイン +{}枚\n{} → {}枚<size=10>\n\n</size>学校石 +{}個\n{} → "
      "{}個\n<size=16>※学校石はクエストクリア数 {} +10個ゲットできます</size>",
      r.coins, AddComma(r.oldCoins), AddComma(r.newCoins), stones, AddComma(r.oldStones),
      AddComma(r.newStones), r.questCount);
}

}  // namespace Campus

namespace GameManager {

// A mark from another day, or none, differs from today's, so the mission opens again at the date
// change without any reset.
bool Component::IsEndDailyMission() const {
  return Com::LoadLocal("lastRewardDailyMission") == Campus::TodayMark();
}

// The stored message stays in place after payment; the check for the day keeps it from being
// shown.
std::string Component::GetDailyMission() const {
  if (IsEndDailyMission())
    return Com::_isEn ? "今天的日常任务已经完成." : "本日のデイリーミッションはクリア済みです。";
  return Com::LoadLocal("tmpDailyMissionMsg");
}

// Returns an empty text, and draws nothing, once today's reward is paid. UpdateRoomNames must run
// before the goals are built, since they copy the names. The texts are stored in the language of
// the draw and stay so until the next one.
std::string Component::UpdateDailyMission() {
  if (IsEndDailyMission()) return {};
  Lang::UpdateRoomNames();
  auto goals = Campus::DailyMissionGoals();
  // The upper bound is excluded, so the size itself is the right limit: 0 to 29 for 30 goals.
  const auto& goal = goals[engine::random::Int(0, int(goals.size()))];
  Com::SaveLocal("dailyMissionGoal", goal.key);
  Com::SaveLocal("dailyMissionStr", Campus::DailyMissionShortText(goal.name, Com::_isEn));
  int year = 0, month = 0, day = 0;
  // The year is read just to get past it. Parts that can't be read stay 0.
  std::sscanf(Com::GetDateStr().c_str(), "%d/%d/%d", &year, &month, &day);
  std::string msg = Campus::DailyMissionMessage(goal.name, month, day, Com::_isEn);
  // The stored copy starts with a line break, the returned one doesn't.
  Com::SaveLocal("tmpDailyMissionMsg", "\n" + msg);
  return msg;
}

void CheckDailyMission(std::string_view placeKey) {
  // After a payment the stored goal is empty, so an empty place key would match it; that is why it
  // is turned away first.
  if (placeKey.empty() || placeKey != Com::LoadLocal("dailyMissionGoal")) return;
  // A warp count above zero withholds the reward but leaves the goal stored.
  if (Com::LoadLocal("lastRewardDailyMission") == Campus::TodayMark() || _NowGameWarpCount > 0) return;
  Campus::MissionReward r;
  r.coins = engine::random::Int(Campus::kCoinMin, Campus::kCoinMax);
  r.questCount = Quest::GetEndQuestCount();
  // The draw gives 0 to 29 and one value, 29, wins. The jackpot replaces the coins drawn above and
  // isn't added to them.
  if (engine::random::Int(0, Campus::kJackpotOdds) == Campus::kJackpotOdds - 1)
    r.coins = Campus::kJackpotCoins;
  // Read before AddLocal changes the balances, as the text shows old and new side by side.
  r.oldCoins = Com::LoadLocalInt("coin", 0);
  r.oldStones = Com::LoadLocalInt("gem", 0);
  Com::SaveTogether together;
  r.newCoins = Com::AddLocal("coin", r.coins);
  r.newStones = Com::AddLocal("gem", r.questCount + Campus::kStoneBonus);
  // The mark keeps UpdateDailyMission from drawing again today; the emptied goal makes a later
  // arrival at the same place fail the first test.
  Com::SaveLocal("lastRewardDailyMission", Campus::TodayMark());
  Com::SaveLocal("dailyMissionGoal", "");
  Com::SaveLocal("dailyMissionStr", "");
  UpdateCoinTxt();
  Com::ShowDialog(Campus::DailyMissionPaidText(r, Com::_isEn));
}

}  // namespace GameManager
