// Discoveries of the campus that count as quests when touched, the post box that asks for a rating,
// and the notice that names the next open quest every 12 s.
#pragma once

#include <optional>
#include <string>

namespace Campus {

constexpr float kQuestNoticeSec = 12;
// The notice for the next quest's text; empty when there is none to show.
std::string QuestNoticeText(const std::optional<std::string>& quest, bool isEn);
// The quest label for finding the steak: the quest book has no row for it.
constexpr const char* kSteakLabel = "findSteak";

}  // namespace Campus
