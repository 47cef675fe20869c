// The shop's character list and the home avatar it puts on show: choosing a row makes that
// character the player's avatar, here and in the game scene.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace EditManager {

// One slot per catalogue row: the home avatar made for that row, or none.
inline std::vector<engine::Ref<engine::Object>> _charaArray;
// The shop tabs of the outfit and hair lists; only the four students take outfits and hair colours.
inline engine::Ref<engine::Object> _BtnEditCloth, _BtnEditHair;

// Makes the home avatar of catalogue row i in slot i and puts it on show as Com::_chara.
engine::Ref<engine::Object> InitEditCharactor(int i);
// Rows 0, 2, 4 and 6: Vaz, Zadaza, Roraru and Zezive, who wear outfits and hair colours.
bool IsHuman(int i);

}  // namespace EditManager

namespace EditCharactor {

// Builds the character list in place of the list shown before.
void Show();
// The switch to row i, as a press on an owned row or a purchase runs it.
void Choose(int i);

}  // namespace EditCharactor
