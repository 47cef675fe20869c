// The face textures of the student models: expressions of characters and the player's face tab.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/text.h"

class Chara;

namespace GameManager {

// "Sleep", "Default" / "Idle" / "Normal", "Tere" or any other (face 0); nothing without a face material.
void SetFace(std::string_view type, const Chara& chara);
// The player's face, 0 to 7.
int PlayerFaceIndex();
// Steps the player's face by add (wrapping over the eight faces) and shows its number in txt.
void ChangeFace(bool isZoom, engine::Ref<engine::ui::Text> txt, int add);
// The texture path of a face: face 0 has the empty name in the face tab.
std::string FaceTexturePath(std::string_view humanType, std::string_view humanID, std::string_view faceName);

}  // namespace GameManager
