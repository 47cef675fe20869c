#include "tools/play/quest_rows.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "game/quests/quest.h"
#include "tools/play/commands.h"
#include "tools/play/game_commands.h"
#include "tools/play/row_prelude.h"

namespace play {
namespace {

using Args = std::vector<std::string>;

struct Row {
  std::string label;
  size_t errors_before = 0;
};
std::optional<Row> open_row;
bool table_closed = false;

const QuestData* CatalogueRow(const std::string& label) {
  Quest::GetQuestCount();  // builds the catalogue when there is none yet
  if (!Quest::_questArray) return nullptr;
  for (auto& row : *Quest::_questArray)
    if (row._label == label) return &row;
  return nullptr;
}

// The open row held when its quest is clear by the row's own rule and nothing threw meanwhile.
Outcome CloseRow(Context& c) {
  if (!open_row) return {};
  Row row = *std::move(open_row);
  open_row.reset();
  const QuestData* quest = CatalogueRow(row.label);
  if (quest && !quest->IsClear())
    return fmt::format("expected the quest {} to be cleared, it is not", row.label);
  if (c.session.errors_seen() > row.errors_before)
    return fmt::format("expected no errors in the quest {}, there was: {}", row.label,
                       c.session.last_error());
  return {};
}

Outcome OpenRow(Context& c, const Args& a) {
  if (table_closed) throw BadScript("quest after quests");
  if (!CatalogueRow(a[0])) throw BadScript(fmt::format("no quest \"{}\" in the catalogue", a[0]));
  Outcome previous = CloseRow(c);
  // A row does not start under a dialog, nor on the game-over screen that a lost fight left; when it
  // cannot settle, its own lines say why.
  Settle(c);
  open_row = Row{a[0], c.session.errors_seen()};
  return previous;
}

Outcome CloseTable(Context& c, const Args&) {
  if (table_closed) throw BadScript("quests twice");
  Outcome last = CloseRow(c);
  table_closed = true;
  int cleared = 0, total = Quest::GetQuestCount();
  std::vector<std::string> open;
  for (auto& row : *Quest::_questArray) {
    if (row.IsClear())
      cleared++;
    else
      open.push_back(row._label);
  }
  if (last) c.out.push_back("quest row: " + *last);
  c.out.push_back(fmt::format("quests cleared: {} of {}", cleared, total));
  if (open.empty()) return {};
  std::string list;
  for (auto& label : open) list += (list.empty() ? "" : " ") + label;
  return fmt::format("expected every quest cleared, still open: {}", list);
}

// Inside a row, set writes what the game reads (coins, counters, the avatar), never a quest's record.
Outcome SetInRow(Context&, const Args& a) {
  if (InQuestRow() && a.size() >= 2 && IsQuestRecordKey(a[1]))
    throw BadScript(fmt::format("a quest row plays its quest, it does not write {}", a[1]));
  SetStoreValue(a);
  return {};
}

const bool kRegistered = [] {
  AddCommand({"set", 3, 5, SetInRow});
  AddCommand({"quest", 1, 1, OpenRow});
  AddCommand({"quests", 0, 0, CloseTable});
  return true;
}();

}  // namespace

bool InQuestRow() { return open_row.has_value(); }

bool IsQuestRecordKey(const std::string& key) {
  constexpr std::string_view kPrefix = "quest_", kSuffix = "Count";
  if (!key.starts_with(kPrefix) || !key.ends_with(kSuffix) || key.size() <= kPrefix.size() + kSuffix.size())
    return false;
  return CatalogueRow(key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size())) != nullptr;
}

}  // namespace play
