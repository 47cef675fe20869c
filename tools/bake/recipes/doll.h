// The test doll: a rounded pupil with the human rig, an idle and a walk clip.
#pragma once

#include <string>

#include "tools/bake/kit/model.h"

namespace bake::recipes {

// The human joint ids, parents first (see tools/bake/README.md).
Skeleton HumanSkeleton();
Model Doll();
Picture DollFace();

// A mesh turned about y by degrees and moved to `at`.
Mesh Turned(const Mesh& m, float yaw_degrees, vec3 at = vec3(0));

}  // namespace bake::recipes
