/*
 * Turns a pose function into keyframe tracks: SampleClip calls it at evenly spaced phases,
 * LocalRotations spreads each pose over the whole skeleton, and the results are appended joint by
 * joint. Tracks, rotations and skeleton share one index order.
 */
#include "tools/bake/kit/clip.h"

#include <algorithm>
#include <cmath>

namespace bake {

void Pose::FromModelled(const Skeleton& skeleton, const std::string& joint, vec3 euler_degrees) {
  const int j = skeleton.Find(joint);
  // An unknown joint leaves the pose unchanged.
  if (j >= 0) rotations[joint] = skeleton.LocalFromModelled(j, Euler(euler_degrees));
}

std::vector<quat> LocalRotations(const Skeleton& skeleton, const Pose& pose) {
  std::vector<quat> r(skeleton.Size(), quat(1, 0, 0, 0));
  for (int j = 0; j < skeleton.Size(); j++) {
    auto it = pose.rotations.find(skeleton[j].id);
    if (it != pose.rotations.end()) r[j] = it->second;
  }
  return r;
}

Clip SampleClip(std::string name, float length, int keys_per_second, const Skeleton& skeleton,
                const std::function<Pose(float phase)>& pose, bool loop) {
  Clip clip;
  clip.name = std::move(name);
  clip.length = length;
  clip.loop = loop;
  // A clip of 1.25 s at 10 keys a second gets ceil(12.5) + 1 = 14 keys. The minimum of two keeps
  // the division by keys - 1 from being by zero.
  const int keys = std::max(2, static_cast<int>(std::ceil(length * keys_per_second)) + 1);
  clip.tracks.resize(skeleton.Size());
  for (int j = 0; j < skeleton.Size(); j++) clip.tracks[j].joint = skeleton[j].id;
  for (int k = 0; k < keys; k++) {
    const float phase = static_cast<float>(k) / (keys - 1);
    // The last key of a loop repeats the first exactly.
    const Pose p = pose(loop && k == keys - 1 ? 0.f : phase);
    const std::vector<quat> rotations = LocalRotations(skeleton, p);
    for (int j = 0; j < skeleton.Size(); j++) {
      ClipTrack& t = clip.tracks[j];
      quat q = rotations[j];
      // Keep neighbouring keys in the same hemisphere so interpolation takes the short way.
      if (!t.rotations.empty() && glm::dot(t.rotations.back(), q) < 0) q = -q;
      // Timed by phase even where a loop samples phase 0, so the last key still sits at the clip's
      // full length.
      t.times.push_back(phase * length);
      t.rotations.push_back(q);
      if (skeleton[j].parent < 0) t.translations.push_back(skeleton.RestTranslation(j) + p.root_offset);
    }
  }
  return clip;
}

}  // namespace bake
