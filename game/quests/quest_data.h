// One quest of the catalogue, and the catalogue's rows as data. A row's clear and reward state is always
// read from the store under its label, never kept in the row, so rebuilding the catalogue loses nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

class QuestData {
 public:
  // hintID 1..6 picks one of the shared hints (a "touch_" label always gets the add-through-the-menu
  // one); any other number keeps the pair passed in, which may be absent or empty.
  QuestData(std::string msg, std::string label, int rewardCoin, int id, std::optional<std::string> hint_en,
            std::optional<std::string> hint_jp, int hintID);

  bool IsClear() const;
  // The reward was collected: the stored mark is exactly 1.
  bool IsEndReward() const;
  void SaveEndReward(int count) const;

  // Raised by every construction in the process.
  static inline int _totalIdCount = 0;

  int _i = 0;  // position on the quest screen
  int _id = 0;
  int _state = 0;  // clear when built; nothing reads it again
  int _rewardCoin = 0;
  std::string _msg;
  std::string _label;
  engine::Ref<engine::Object> _btn;
  std::optional<std::string> _hint_en;
  std::optional<std::string> _hint_jp;
  std::string _questRewardSaveKey;
};

namespace Quest {

// The shared hints by number (index 0 unused).
inline constexpr int kHintWarp = 1, kHintOtherChara = 2, kHintTreasure = 3, kHintRestart = 4,
                     kHintAddByMenu = 5, kHintAddAndShoot = 6;

// One catalogue row as the quest screen lists it: hint 0 with no texts means none, hint 0 with texts
// a pair of the row's own.
struct QuestRow {
  std::string label;
  int coins = 0;
  int hint = 0;
  std::string jp, en;
  std::optional<std::string> hint_jp, hint_en;
};

// Every row of the catalogue, in the order the quest screen numbers them.
const std::vector<QuestRow>& CatalogueRows();

}  // namespace Quest
