// The long lists of the game (quests, picture book, shops): one scroll view template filled item by
// item, kept as the one current list. A new list first removes the old one and the home screen's lists.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

namespace Scroll {

// The list shown last; not cleared when it is destroyed.
inline engine::Ref<engine::Object> _prebScroll;

// Builds the list `name` of len items: tInitItem(i, content) makes item i, in order; the first
// screenful at once and the rest over the next frames (none once the list is gone). interval is a row's
// height, gridCount the items a row; type0 "GameQuest" or "EditQuest" makes the wide quest list; baseX and
// baseY shift it. y0 is not used.
engine::Ref<engine::Object> Add(std::string_view name, int len,
                                std::function<void(int, engine::Ref<engine::Object>)> tInitItem,
                                float interval, float y0 = 0, std::string_view type0 = {}, int extendH0 = 0,
                                int gridCount = 1, int baseY = 0, int baseX = 0);
// Destroys the current list and the home screen's lists at once.
void DestroyAll();

// The content's height: whole rows only, plus room below.
float ContentHeight(int len, int gridCount, float interval, int extendH0);

}  // namespace Scroll
