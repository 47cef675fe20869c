// The collection quests of carrying: counted over everything carried after each fusion.
#pragma once

#include <string>
#include <vector>

#include "game/characters/chara.h"

namespace fusion_quests {

// The labels that the carried objects' names and the carried characters earn, in recording order:
// the pairs of special characters, then the first collection of five (or three teacher's desks, or
// two balls), then six balls when a collection was earned.
std::vector<std::string> CollectionLabels(const std::vector<std::string>& objectNames,
                                          const std::vector<const Chara*>& characters);

}  // namespace fusion_quests
