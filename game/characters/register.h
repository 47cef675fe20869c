// The character component types that content names.
#pragma once

namespace game {

void RegisterCharacters();

}  // namespace game
