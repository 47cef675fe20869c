// The test doll: a rounded pupil with the human rig, an idle and a walk clip.
#pragma once

#include "tools/bake/kit/model.h"

namespace bake::recipes {

// The human joint ids, parents first (see tools/bake/README.md).
Skeleton HumanSkeleton();
Model Doll();
Picture DollFace();

}  // namespace bake::recipes
