// The daily mission: walk, without the warp panel, to a place of the campus drawn at each game start;
// it pays coins and school stones once a calendar day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Campus {

struct MissionGoal {
  std::string key;   // the place key that place detection reports
  std::string name;  // in the current language
};

// The 30 goals, with the place names of the current language.
std::vector<MissionGoal> DailyMissionGoals();
// Today at midnight as a text: the mark of the day the mission and the home present were paid.
std::string TodayMark();
std::string DailyMissionShortText(std::string_view name, bool isEn);
std::string DailyMissionMessage(std::string_view name, int month, int day, bool isEn);

struct MissionReward {
  int coins = 0, questCount = 0, oldCoins = 0, newCoins = 0, oldStones = 0, newStones = 0;
};
std::string DailyMissionPaidText(const MissionReward& r, bool isEn);

}  // namespace Campus
