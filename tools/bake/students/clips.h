// Human clips, posed in the model's axes from the modelled pose (arms hanging 38.5 degrees out). One
// set fits every human rig, since tracks address joints by id.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/kit/clip.h"

namespace bake::students {

struct ClipSpec {
  std::string name;  // the motion's name: "idle", "walk", "punch", "dance"...
  float seconds;
  bool loop;
};

// The ten motion states, the fighting clips, and the motions that scenes and menus play.
const std::vector<ClipSpec>& HumanClips();
// Samples one of them on a skeleton (throws for an unknown name).
Clip MakeClip(const std::string& name, const Skeleton& skeleton);
Clip MakeClip(const ClipSpec& spec, const std::string& clip_name, const Skeleton& skeleton);
const ClipSpec& FindClipSpec(const std::string& name);

}  // namespace bake::students
