// Animation clips sampled from a pose function. A looping clip's last key is its first, so the loop
// cannot pop; make the pose function periodic in its phase and the seam is smooth too.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/kit/skeleton.h"

namespace bake {

// Local rotations from the rest pose, by joint id; joints not named stay at rest. The root may move by
// an offset (the hips' bob).
struct Pose {
  std::map<std::string, quat> rotations;
  vec3 root_offset{0};
  // Sets a joint's local rotation as Euler degrees (z, then x, then y).
  void Local(const std::string& joint, vec3 euler_degrees) { rotations[joint] = Euler(euler_degrees); }
  // Sets a joint by how it turns from the modelled pose, in model axes about its pivot, on top of
  // what its parents do. This is the natural way to pose a mesh modelled with arms hanging.
  void FromModelled(const Skeleton& skeleton, const std::string& joint, vec3 euler_degrees);
};

struct ClipTrack {
  std::string joint;
  std::vector<float> times;
  std::vector<quat> rotations;
  std::vector<vec3> translations;  // root only: rest translation plus offset
};

struct Clip {
  std::string name;
  float length = 0;  // seconds
  bool loop = true;
  std::vector<ClipTrack> tracks;
};

// Samples pose(phase) with phase in 0..1 at `keys_per_second`. Every joint of the skeleton gets a
// track, so a clip fully defines the pose; the root also gets translations.
Clip SampleClip(std::string name, float length, int keys_per_second, const Skeleton& skeleton,
                const std::function<Pose(float phase)>& pose, bool loop = true);

// Local rotations of every joint at a pose (for previews and tests).
std::vector<quat> LocalRotations(const Skeleton& skeleton, const Pose& pose);

}  // namespace bake
