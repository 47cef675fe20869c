// Animation clips: tracks of local rotation (and position for the hips) keyed by joint id. Clips are
// assets that outlive scenes; the same human clip plays on every human rig, and a track whose joint a
// rig lacks is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

struct JointTrack {
  std::string joint;            // rig-independent id: the bone's node name
  std::vector<float> times;     // seconds, ascending
  std::vector<Quat> rotations;  // local rotation per key (empty: untouched)
  std::vector<float> position_times;
  std::vector<Vec3> positions;  // local position per key (empty: untouched)

  // The track's value at t seconds: held before the first key and after the last, interpolated
  // between (rotations the shorter way). False when the track has no keys of that kind.
  bool SampleRotation(float t, Quat& out) const;
  bool SamplePosition(float t, Vec3& out) const;
};

class Clip : public Entity {
 public:
  std::string name;
  float length = 0;  // seconds
  bool loop = true;
  std::vector<JointTrack> tracks;

  // Null when no track names the joint.
  const JointTrack* Track(std::string_view joint) const;
};

// Loads and caches every clip of a baked clip file ("Anime/f02/walk.glb", or a model's own clips):
// one clip per glTF animation, named as the animation. An empty clip_name takes the file's first clip.
// The extras {"loop": false} make a clip play once. Scale channels are not read: clips never write
// scale. A missing file or clip gives null and a missing-content report. Clips live for the process.
Ref<Clip> LoadClip(std::string_view resource_path, std::string_view clip_name = "");
std::vector<Ref<Clip>> LoadClips(std::string_view resource_path);

}  // namespace engine
