// A whole animal as the game loads it: body, clips, the root's box collider and the wing chain.
#pragma once

#include "tools/bake/animals/kinds.h"
#include "tools/bake/kit/model.h"

namespace bake::animals {

// The one material of every animal, by the name the game tints and flashes it by.
constexpr const char* kMaterial = "animal base material";

// The turn the game gives the wings under a student's unrotated spine (degrees): how the wings are
// meant to stand in the world.
const vec3 kStudentWingEuler(6.211f, 42.52f, -2.199f);

// Where the game's wing offset, applied under the chain's last node, puts the wings: on the back
// between the shoulders, turned as they are on the students.
NodeChain WingChain(const Kind& kind, vec3 back);

// Without meshes: the skeleton, clips, collider and wing chain alone (quick, for checks).
Model AnimalModel(const Kind& kind, bool meshes = true);
// The clip file the home scene loads by path: the rig and one looping walk.
Model HomeWalk(const Kind& kind);

}  // namespace bake::animals
