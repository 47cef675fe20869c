// The avatar editor's colour sliders. The colours of a customisable accessory are stored per part,
// under the accessory object's name and the part's material name, so they come back whenever it is
// put on, in the home scene and in the game scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace SliderManager {

// Opens the colour panel on the accessory target0; its close button brings back the header and the
// shop and stores the colours.
void Add(engine::Ref<engine::Object> target0);
// Gives every part under target0 the colour stored for it; parts with none stored keep theirs.
void LoadColor(engine::Ref<engine::Object> target0);
// Stores the colour of every part under target, under the name targetName.
void SaveColor(engine::Ref<engine::Object> target, std::string_view targetName);
// The stored colour's key base of a part: "equipBack_wing_white".
std::string KeyBase(std::string_view targetName, std::string_view materialName);

}  // namespace SliderManager
