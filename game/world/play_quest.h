// The "play as" quests: each game start records which avatar the player chose in the home shop.
#pragma once

#include <string>
#include <string_view>

namespace GameManager {

// The label for a game started with the stored model path startModel; an avatar without a label of
// its own (the first student, a costume the shop does not list) gives none. Animals are named by the
// player's model file, which knows the kind even where the path is spelt otherwise.
std::string PlayQuestLabel(std::string_view startModel, bool isHuman, std::string_view prefabFileName);

}  // namespace GameManager
