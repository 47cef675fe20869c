// The bone chains that the game finds by path on a student (wings, armband, the hand that holds
// things, the rag doll's bodies): empty nodes at the modelled body's points.
#pragma once

#include <vector>

#include "tools/bake/kit/model.h"
#include "tools/bake/students/cast.h"

namespace bake::students {

// The turn the game gives the armband on a student's arm, degrees.
inline const vec3 kStudentArmbandEuler(-127.46f, -3.799988f, -90);

// One chain per node, parents first, each ending at its point in the model's final (scaled) space.
std::vector<NodeChain> StudentBoneChains(const Student& st);
// The chains of the costume rigs (wings, armband, right hand), and of the frog man's rig.
std::vector<NodeChain> CostumeBoneChains(const Student& body, bool frog_man, bool astronaut = false);

}  // namespace bake::students
