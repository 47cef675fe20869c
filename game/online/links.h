// Leaving the game: counted links, the share sheet and the store rating.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Com {

// The store key an opening counts under: "AndroidStore" and "AppleStore" for the store pages,
// "mailto" for every mail link (a mail address, name or device never becomes a key), else the address.
std::string LinkCountKey(std::string_view url);
// Counts and opens an address (http, https and mail links only leave the game).
void GetURL(std::string_view url);
// Makes m a button that opens url, uncounted.
void Link(engine::Ref<engine::Object> m, std::string url);
// Shares a capture of the screen with the share text of the current language.
void Share();
void ShowIOSReview(bool isForce);
void GetURLRate();
// The rate prompt after 100 cleared quests; true when shown.
bool ShowAndroidRateDialog(std::function<void()> callBack0 = {});
// The rate prompt after repeated play, once per installation; true when shown.
bool CheckAndroidRateDialog();

}  // namespace Com
