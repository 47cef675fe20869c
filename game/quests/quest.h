// The quest book: every action records a quest label; the first recording of a label that the catalogue
// lists clears that quest on the spot and announces it with a fanfare. Progress lives in the store
// ("quest_" + label + "Count"), so rebuilding the catalogue loses nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "game/quests/quest_data.h"

namespace Quest {

// The catalogue, in the language of its last build; absent until first built.
inline std::optional<std::vector<QuestData>> _questArray;
// Row pictures of the quest screen.
inline engine::render::Texture _img_yellow, _img_blue, _img_green, _img_white, _img_gray;
// Cleared catalogue rows as last counted; 0: not counted yet.
inline int _endQuestCount = 0;
// Where the quest notice's search resumes, and the last postponed row it passed over.
inline int _last_i_GetNextQuest = 0;
inline int _last_i_GetNextQuest_skip = 0;

// Records one occurrence of a quest label and returns its new count.
int SaveQuestData(std::string_view key, float txtDelaySec = 0);
std::string getQuestSaveKey(std::string_view label);
int LoadQuestDataCount(std::string_view key);
int LoadQuestClearCount(std::string_view label);
// The label was recorded at least once (a row's own clear rule is QuestData::IsClear).
bool IsClear(std::string_view key);
// The player postponed this quest.
bool IsSkip(const QuestData& o);
// Rows of the catalogue, building it first when needed.
int GetQuestCount();
// Cleared rows: counted once per build of the catalogue, then kept up by each new clear.
int GetEndQuestCount();
// Rows cleared whose reward is still to collect.
int GetQuestRewardCount();
// Rebuilds the catalogue in the current language.
void UpdateQuestData();

// ---- The quest screen (quest_screen.cpp)
// Builds and shows the quest list in the current scene; also rebuilds it after a quest is put off.
void Show();
// The completion text beside the list for okCount collected quests.
void UpdatePerTxt(float okCount);
std::string PerText(int okCount, int total, std::string_view dailyMission, bool isEn);
// When rewards wait: the quest button turns yellow and a notice says how many.
void showQuestRewardTxt();
// The text of the next open quest that is not put off, searching on from the last one proposed; none
// once the catalogue is passed.
std::optional<std::string> GetNextQuest();

// The cleared notice for a quest's text, with count cleared of total.
std::string ClearedText(std::string_view msg, int count, int total, bool isEn);

}  // namespace Quest
