// The seven motions of every animal, posed per body plan from the rig's proportions.
#pragma once

#include <vector>

#include "tools/bake/animals/kinds.h"
#include "tools/bake/kit/clip.h"

namespace bake::animals {

struct MotionTiming {
  float seconds;
  bool loop;
};

// Lengths grow with the animal's size (big animals stride slower); attacks last at least 0.55 s, and
// so do runs, which several kinds play as their attack.
MotionTiming Timing(Motion motion, const Rig& rig);

Clip AnimalClip(const Kind& kind, Motion motion, const Rig& rig, const Skeleton& skeleton);
std::vector<Clip> AnimalClips(const Kind& kind, const Rig& rig, const Skeleton& skeleton);

}  // namespace bake::animals
