// The "play as" quests: each game start records which avatar the player chose in the home shop.
#pragma once

#include <string>
#include <string_view>

namespace GameManager {

// The label for a game started with the stored model path startModel; the first student, who has no
// quest of her own, gives none. Animals are named by the player's model file ("Deer_male" is the
// deer).
std::string PlayQuestLabel(std::string_view startModel, bool isHuman, std::string_view prefabFileName);

}  // namespace GameManager
