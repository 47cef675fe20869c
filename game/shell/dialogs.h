// Dialogs: a panel copied from a template with a message and one to four buttons. A press destroys
// the dialog at once and only then calls back, so a callback may open the next dialog straight away.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/shell/action_data.h"

namespace Com {

// OK (callBack), OK and Cancel (is2Btn, callBack2), the reward-video offer (isRewardMovieBtn), or a
// row of numbered buttons (callBacks). imgInfo names a child to show. Returns the dialog.
engine::Ref<engine::Object> ShowDialog(std::string_view msg, std::function<void()> callBack = {},
                                       bool is2Btn = false, std::function<void()> callBack2 = {},
                                       bool isMini = false, bool isRewardMovieBtn = false,
                                       std::string_view imgInfo = {},
                                       std::optional<std::vector<ActionData>> callBacks = std::nullopt);
// The template path ShowDialog picks for these arguments (without the one-shot replacement).
std::string DialogTemplatePath(bool is2Btn, bool isMini, bool isRewardMovieBtn,
                               const std::optional<std::vector<ActionData>>& callBacks);
// A panel with one button per name, at most four; a press reports its index through callBack_Hikisuu
// when given, else calls its entry of callBacks.
void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames,
                 std::vector<std::function<void()>> callBacks = {},
                 std::function<void(int)> callBack_Hikisuu = {});
// A notice that fades in over 1 s, stays, fades out over 1 s from showSec on (or closes when pressed),
// then calls callBack once. w of -1 keeps the template's size, else "Base" becomes w by h.
void ShowDialogFade(std::string_view msg, std::function<void()> callBack = {}, float showSec = 3, int w = -1,
                    int h = -1);
// Asks whether to unlock name for price coins; OK calls callBack, Cancel only closes.
void ShowDialogUnlock(std::string_view name, int price, std::function<void()> callBack);
// Announces the unlock as a rising text and clears the home header's name label.
void ShowDialogUnlockComp(std::string_view name);
// Shows the home scene's loading panel.
void ShowLoading();

// The unlock question and the unlock notice, without the size tags around them.
std::string UnlockQuestion(std::string_view name, int price, bool isEn);
std::string UnlockDoneText(std::string_view name, bool isEn);

}  // namespace Com
