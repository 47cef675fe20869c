/*
 * Builds a quest label from the stored start model, falling back on the player's model file for
 * animals, and saves it as a quest unless it comes out empty.
 */
#include "game/world/play_quest.h"

#include "game/characters/text_match.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace GameManager {
namespace {

constexpr std::string_view kPrefix = "play_";

using chara_text::Has;

void EraseAll(std::string& text, std::string_view piece) {
  // The search resumes at the same index because erasing pulls the rest of the text forward; an
  // empty piece would loop forever.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
}

void ReplaceAll(std::string& text, std::string_view piece, std::string_view by) {
  // Resumes after the inserted text, so a replacement containing the piece is not matched again.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + by.size()))
    text.replace(at, piece.size(), by);
}

}  // namespace

std::string PlayQuestLabel(std::string_view startModel, bool isHuman, std::string_view prefabFileName) {
  const std::string prefix(kPrefix);
  if (Has(startModel, "frogman")) return prefix + "frogman";
  if (Has(startModel, "PrefabHuman/")) {
    std::string name(startModel);
    // For example, "PrefabHuman/man-cook_Rig" shrinks to "cook", giving "play_cook".
    for (std::string_view piece : {"PrefabHuman/", "_Rig", "_rig", "man-"}) EraseAll(name, piece);
    return prefix + name;
  }
  // The students by their model pack's mark; the first student has no quest of her own.
  if (Has(startModel, "/m01_")) return prefix + "schoolBoy";
  if (Has(startModel, "/f01_")) return prefix + "schoolGirl2";
  if (Has(startModel, "/f05_")) return prefix + "schoolGirl3";
  // Humans unmatched above end here with an empty label, so only non-humans are named by file.
  if (isHuman || prefabFileName.empty()) return {};
  std::string animal(prefabFileName);
  ReplaceAll(animal, "Deer_male", "deer");
  return prefix + animal;
}

void Component::checkPlayQuest() {
  // The player is dereferenced below, so this check must come first.
  if (!Com::Storage().Has("startModel") || !Player::_this) return;
  const std::string label =
      PlayQuestLabel(Com::LoadLocal("startModel"), Player::_this->_isHuman, Player::_this->_prefabFileName);
  if (!label.empty()) Quest::SaveQuestData(label, 0);
}

}  // namespace GameManager
