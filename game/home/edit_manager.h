// The home scene and its avatar editor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "game/characters/data.h"

namespace EditManager {

inline int _nowCharaIndex = 0;
// The wardrobe of the chosen character; none for characters without clothes. A copy of the table, so
// the rows it shows stay alive when the catalogue is rebuilt.
inline std::optional<ClothDataArray> _nowClothDataArray;
// One slot per row of Vaz's clothing table; absent until the game scene has loaded the student clips.
inline std::optional<std::vector<engine::Ref<engine::Object>>> _clothBtnArray;
// The home screen's main buttons and the name-entry panel.
inline engine::Ref<engine::Object> _Btns;
inline engine::Ref<engine::Object> _NameSetting;
// The shop panel, the header, the name label and the four lists of the home screen.
inline engine::Ref<engine::Object> _Edit, _Header;
inline engine::Ref<engine::Object> _TxtName;
inline engine::Ref<engine::Object> _ScrollHair, _ScrollCloth, _ScrollCharactor, _ScrollZukan;

// On the home scene's object "Script".
class Component : public engine::Component {
 public:
  std::string type_name() const override { return "EditManager"; }
  void Load(const engine::Props&) {}
  // Set-up of the home scene.
  void Init();
};

// The header's coin and name labels; nothing outside the home scene.
void UpdateEditHeaderTxt(bool isHideName);
// Points the current wardrobe table at character index i.
void UpdateClothData(int i);

}  // namespace EditManager
