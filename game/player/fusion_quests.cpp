/*
 * Turns what is being carried into quest labels. Object names and character flags are first
 * reduced to short kind strings, and both feed one tally keyed by those strings. Two goal tables
 * are then read against the tally, so a kind must be spelled the same in the kind tables and the
 * goal tables to count. No state is kept between calls: the tally is rebuilt from the arguments.
 */
#include "game/player/fusion_quests.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

namespace fusion_quests {

namespace {

// Object names by their first matching piece; a cardboard box counts as nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kObjectKinds = {{
    {"SchoolDesk", "desk"},
    {"SchoolChair", "chair"},
    {"TeacherDesk", "teacherDesk"},
    {"Tire", "tire"},
    {"CardboardBox", ""},
}};

struct CharaKind {
  bool Chara::*flag;
  std::string_view kind;
};
// Row order decides for a character with several flags set: one that is both frogman and police
// counts as frogman.
constexpr std::array<CharaKind, 9> kCharaKinds = {{
    {&Chara::_isRabbit, "rabbit"},
    {&Chara::_isDeer, "deer"},
    {&Chara::_isChicken, "chicken"},
    {&Chara::_isPenguin, "penguin"},
    {&Chara::_isFrogMan, "frogman"},
    {&Chara::_isPolice, "police"},
    {&Chara::_isAstronaut, "astronaut"},
    {&Chara::_isClown, "clown"},
    {&Chara::_isProfessor, "professor"},
}};

struct Goal {
  std::string_view kind;
  int count;
  std::string_view label;
};
// Every pair that holds is recorded.
constexpr std::array<Goal, 5> kPairs = {{
    {"police", 2, "Fusion_2_polices"},
    {"astronaut", 2, "Fusion_2_astronauts"},
    {"clown", 2, "Fusion_2_clowns"},
    {"professor", 2, "Fusion_2_professors"},
    {"frogman", 2, "Fusion_2_frogmans"},
}};
// Only the first collection that holds is recorded.
constexpr std::array<Goal, 9> kCollections = {{
    {"rabbit", 5, "fusion_5rabbits"},
    {"deer", 5, "fusion_5deers"},
    {"chicken", 5, "fusion_5chickens"},
    {"penguin", 5, "fusion_5penguins"},
    {"desk", 5, "Fusion5Desks"},
    {"chair", 5, "Fusion5Chairs"},
    {"teacherDesk", 3, "Fusion3TearchersDesks"},
    {"tire", 5, "Fusion5Tires"},
    {"ball", 2, "Fusion2Balls"},
}};
constexpr int kManyBalls = 6;

// The table match is case-sensitive, while the fallback finds "ball" in any case. The returned
// view points at a literal, not into name, so it may serve as a map key after name is gone.
std::string_view ObjectKind(const std::string& name) {
  for (const auto& [piece, kind] : kObjectKinds)
    if (name.find(piece) != std::string::npos) return kind;
  std::string lower = name;
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower.find("ball") != std::string::npos ? "ball" : "";
}

}  // namespace

std::vector<std::string> CollectionLabels(const std::vector<std::string>& objectNames,
                                          const std::vector<const Chara*>& characters) {
  std::map<std::string_view, int> counts;
  for (const auto& name : objectNames)
    if (auto kind = ObjectKind(name); !kind.empty()) ++counts[kind];
  for (const Chara* c : characters)
    for (const auto& row : kCharaKinds)
      if (c && c->*row.flag) {
        ++counts[row.kind];
        // Stops at the first set flag, so one character adds to one kind at most.
        break;
      }
  std::vector<std::string> labels;
  for (const auto& g : kPairs)
    if (counts[g.kind] >= g.count) labels.emplace_back(g.label);
  for (const auto& g : kCollections)
    if (counts[g.kind] >= g.count) {
      labels.emplace_back(g.label);
      // Five rabbits and six balls give "fusion_5rabbits" and "Fusion6Balls", without
      // "Fusion2Balls".
      if (counts["ball"] >= kManyBalls) labels.emplace_back("Fusion6Balls");
      break;
    }
  return labels;
}

}  // namespace fusion_quests
