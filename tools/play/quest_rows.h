// The quest playthrough as a table of rows: "quest LABEL" opens the row of one catalogue quest, whose
// lines (up to the next row) play it; "quests" closes the table, counts the catalogue's cleared rows,
// prints "quests cleared: N of TOTAL" and fails below all of them. A line that fails inside a row ends
// only that row, so one stuck quest does not hide the others.
#pragma once

#include <string>

#include "tools/play/commands.h"

namespace play {

// A row is open: a failing line skips to the next row instead of ending the run.
bool InQuestRow();
// A row may set counters, coins and dates, never a quest's own record.
bool IsQuestRecordKey(const std::string& key);

}  // namespace play
