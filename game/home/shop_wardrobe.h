// The shop's wardrobe: outfits and hair colours for the four students, accessories for every avatar.
// Each list follows the shop's row form (shop_row.h).
#pragma once

#include <string>

namespace EditCloth {
void Show();
// The picture of outfit row i when student charaIndex is on show; none means the plain blazer's.
std::string IconPath(int charaIndex, int i, const std::string& ownPath);
}  // namespace EditCloth

namespace EditHair {
void Show();
}  // namespace EditHair

namespace EditItem {
void Show();
}  // namespace EditItem
