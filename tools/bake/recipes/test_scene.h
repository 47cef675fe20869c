// Scenery of the engine's test scene.
#pragma once

#include "tools/bake/kit/model.h"

namespace bake::recipes {

Model Floor();   // 24 m square of paving, top at y 0
Model Stairs();  // six 15 cm steps rising along +z, then a landing
Model Crate();   // a 0.5 m crate, origin at its base

}  // namespace bake::recipes
