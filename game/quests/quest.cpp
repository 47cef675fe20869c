#include "game/quests/quest.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"

namespace Quest {
namespace {

// How the cleared notice rises: outline, duration asked for, start offset and opacity.
constexpr float kNoticeOutline = 0.16f, kNoticeSec = 6, kNoticeStartY = -100, kNoticeAlpha = 0.7f;
// The quest button turns yellow while a reward waits.
constexpr engine::Color kRewardWaiting{1, 1, 0, 1};

const QuestData* FindRow(std::string_view label) {
  if (!_questArray) return nullptr;
  for (const QuestData& q : *_questArray)
    if (q._label == label) return &q;
  return nullptr;
}

// Clears recorded whose notice has not been shown yet.
int _unannounced = 0;

void Announce(const std::string& msg) {
  if (Com::_BtnQuest)
    if (auto btn = Com::_BtnQuest->Get<engine::ui::Button>()) Com::SetBtnColor(btn, kRewardWaiting);
  // Counted now, not taken as it stood: a catalogue rebuilt during the delay starts its count afresh,
  // and the notice would say 0 cleared. The clears still to be announced are in that count already:
  // two quests cleared by one step say 4 and 5, not 5 twice.
  _unannounced = std::max(0, _unannounced - 1);
  const int count = std::max(0, GetEndQuestCount() - _unannounced);
  Com::AddAnimeTxt(ClearedText(msg, count, GetQuestCount(), Com::_isEn), kNoticeOutline, kNoticeSec, 0, true,
                   false, kNoticeStartY, kNoticeAlpha, false);
  Sound::SndSE("SE_fanfare", 1, false);
}

}  // namespace

std::string ClearedText(std::string_view msg, int count, int total, bool isEn) {
  if (isEn)
    return fmt::format(
        "<size=16><color=#FFFF00>任务\"{}\" 已完成!\n你的 </color><color=#FFFFFF>任务完成率: "
        "{}/{}</color></size>",
        msg, count, total);
  return fmt::format(
      "<size=16><color=#FFFF00>クエスト「{}」をクリア！\n</color><color=#FFFFFF>クエストコンプ率： "
      "{}/{}</color></size>",
      msg, count, total);
}

int SaveQuestData(std::string_view key, float txtDelaySec) {
  int n = Com::AddLocal(getQuestSaveKey(key), 1);
  if (n != 1) return n;
  const QuestData* row = FindRow(key);
  if (!row) return n;
  std::string msg = row->_msg;
  // A recount already includes this quest, whose count is stored above; otherwise add it by hand.
  int before = _endQuestCount;
  GetEndQuestCount();
  if (_endQuestCount == before) _endQuestCount = before + 1;
  ++_unannounced;
  Com::SetTimeout([msg] { Announce(msg); }, txtDelaySec);
  return n;
}

std::string getQuestSaveKey(std::string_view label) { return "quest_" + std::string(label) + "Count"; }

int LoadQuestDataCount(std::string_view key) { return Com::LoadLocalInt(getQuestSaveKey(key), 0); }

int LoadQuestClearCount(std::string_view label) {
  return int(Com::Storage().GetInt(getQuestSaveKey(label), 0));
}

bool IsClear(std::string_view key) { return LoadQuestDataCount(key) > 0; }

bool IsSkip(const QuestData& o) { return Com::LoadLocal("skipQuest_" + o._label, "") == "1"; }

int GetQuestCount() {
  if (!_questArray) UpdateQuestData();
  return int(_questArray->size());
}

int GetEndQuestCount() {
  if (!_questArray) return Com::LoadLocalInt("endQuestCount", 0);
  if (_endQuestCount == 0) {
    int cleared = 0;
    for (const QuestData& q : *_questArray)
      if (q.IsClear()) ++cleared;
    _endQuestCount = cleared;
    Com::SaveLocalInt("endQuestCount", cleared);
  }
  return _endQuestCount;
}

int GetQuestRewardCount() {
  if (!_questArray) UpdateQuestData();
  int waiting = 0;
  for (const QuestData& q : *_questArray)
    if (q.IsClear() && !q.IsEndReward()) ++waiting;
  return waiting;
}

void UpdateQuestData() {
  std::vector<QuestData> rows;
  rows.reserve(CatalogueRows().size());
  for (const QuestRow& r : CatalogueRows())
    rows.emplace_back(Com::_isEn ? r.en : r.jp, r.label, r.coins, 0, r.hint_en, r.hint_jp, r.hint);
  _questArray = std::move(rows);
  // Rows cleared by rule rather than by recording (school days) are found by the next recount only.
  _endQuestCount = 0;
}

}  // namespace Quest
