// The test doll: a rounded pupil with the human rig, an idle and a walk clip.
#pragma once

#include <string>

#include "tools/bake/kit/model.h"

namespace bake::recipes {

// The human joint ids, parents first (see tools/bake/README.md).
Skeleton HumanSkeleton();
Model Doll();
Picture DollFace();

// The model's LOD mesh in a clip's pose at `time` seconds (the rest pose without a clip), for previews.
Mesh Posed(const Model& m, int lod, const Clip* clip, float time);
// The model's clip of that name, or null.
const Clip* FindClip(const Model& m, const std::string& name);
// A mesh turned about y by degrees and moved to `at`.
Mesh Turned(const Mesh& m, float yaw_degrees, vec3 at = vec3(0));

}  // namespace bake::recipes
