// Binding click handlers to the buttons of the screen, plain buttons from the button template, the
// rows and cells of scroll lists, and button colours.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
}

namespace Com {

// Adds a click handler to the button of the shown object at btnPath (a leading "/" also finds it
// under a hidden parent); with isSE the click sound plays after the callback. Returns the object.
// Handlers add up: binding twice makes one click call both.
engine::Ref<engine::Object> Btn(std::string_view btnPath, std::function<void()> callBack, bool isSE = true);
// The same for the button of the given object, or for the given button.
void Btn(engine::Ref<engine::Object> m, std::function<void()> callBack, bool isSE = true);
void Btn2(engine::Ref<engine::Object> btn, std::function<void()> callBack, bool isSE = true);
engine::Ref<engine::ui::Button> Btn(engine::Ref<engine::ui::Button> btn0, std::function<void()> callBack,
                                    bool isSE = true);

// A plain "Prefab/Btn" under parent, labelled btnName, at (x, y); not tracked.
engine::Ref<engine::ui::Button> AddBtn(engine::Ref<engine::Object> parent, std::string_view btnName,
                                       std::function<void()> callBack, float x, float y, bool isSE = true);
// Item i (from 1) of a scroll list's content: a full-width row of "Prefab/" + btnPrefabName with its
// title, or a cell of a four-column grid ("Prefab/BtnGrid"). The caller binds its click.
engine::Ref<engine::Object> AddScrollBtn(int i, std::string_view title, engine::Ref<engine::Object> parent,
                                         float y0, std::string_view btnPrefabName, float interval,
                                         bool isGrid);
// The normal colour of the button's colour set; the hover, pressed and disabled colours stay.
void SetBtnColor(engine::Ref<engine::ui::Button> btn, engine::Color color);

// The template of a scroll row for the current language ("BtnQuest" has an alternative-language one).
std::string ScrollBtnTemplate(std::string_view btnPrefabName, bool isGrid, bool isEn);

}  // namespace Com
