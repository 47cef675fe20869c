// The bone chains that the game finds by path on a student (wings, armband, the hand that holds
// things, the rag doll's bodies): empty nodes at the modelled body's points.
#pragma once

#include <vector>

#include "tools/bake/kit/model.h"
#include "tools/bake/students/cast.h"

namespace bake::students {

// Every node of the chains with its point, already in the model's final (scaled) space.
std::vector<Model::EmptyNode> StudentBoneChains(const Student& st);
// The chains of the costume rigs (wings, armband, right hand), and of the frog man's rig.
std::vector<Model::EmptyNode> CostumeBoneChains(const Student& body, bool frog_man);

}  // namespace bake::students
