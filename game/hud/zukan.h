// The picture book: a small panel of the game screen that lists named entries. Nothing on the
// game screen opens it yet; its toggle is ready for a button.
#pragma once

#include <array>
#include <string_view>

namespace Zukan {

// Entry key and the name shown (the same in both languages).
inline constexpr std::array<std::array<std::string_view, 2>, 3> _zukanArray{{
    {"kuma", "クマ"},
    {"kuma_white", "シロクマ"},
    {"kuma_black", "？？？"},
}};

// Shows the panel and builds its list.
void Show();

}  // namespace Zukan

namespace GameZukan {

// Opens the picture book when it is closed and closes it when it is open.
void OnOff();

}  // namespace GameZukan
