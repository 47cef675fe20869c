// Floating action buttons: what can be done with the thing the player touches or holds, one to four
// captions in a row below the centre of the game screen. Com keeps them in _addBtn and _addBtn1 to
// _addBtn4, so one call removes them all when the moment passes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Com {

// One floating button, held in _addBtn; a press calls back, then removes it.
engine::Ref<engine::Object> AddBtn(std::string_view name, std::function<void()> callBack, float scale = 1,
                                   bool isFirstDelBtn = false);
// A row of floating buttons "BtnActive1"...; a press reports its index (removing the row first when
// isDelBtn). The first four are tracked.
void AddBtn(const std::vector<std::string>& names, std::function<void(int)> callBack, bool isDelBtn = true);
// Removes every tracked floating button; counts its runs in _DeleteAddBtnCount.
void DeleteAddBtn();
// Shows a hidden full-screen panel and hides the game screen's controls (all but showBtnName's
// button), or the other way round.
void OnOffUI(engine::Ref<engine::Object> m, std::string_view showBtnName = {});

// Where button i of a row of n stands: the integer half of n left of the centre, 120 apart.
float RowButtonX(int i, int n);

}  // namespace Com
