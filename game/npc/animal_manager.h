// The animals around the player: the clips their motion sets are bound from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace AnimalManager {

// The animal clips by lower-case name, and in load order; made anew at every game-scene start.
inline std::map<std::string, engine::Ref<engine::Clip>> _animationClipMap;
inline std::vector<engine::Ref<engine::Clip>> _animationClipList;

}  // namespace AnimalManager
