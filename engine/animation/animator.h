// The animation component: named states, each bound to one clip, played, cross-faded and stopped.
// It poses the bones under its object: scene objects found by joint id (their name), bound on first
// use and bound again when the model's tree changes. A track without a joint is ignored, and the
// model object itself (the root) and every scale are never written. It advances on game time in the
// animation phase of the frame, so a time scale of 0 freezes it; a disabled animator writes nothing
// (a rag doll takes over the bones).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine {

class AnimationState : public Entity {
 public:
  AnimationState(std::string name, Ref<Clip> clip) : name_(std::move(name)), clip_(clip) {}

  const std::string& name() const { return name_; }
  Ref<Clip> clip() const { return clip_; }
  // The clip's length in seconds; 0 without a clip.
  float length() const;
  bool loop() const;

  // Playback rate: 1 as authored, 2 twice as fast, negative backwards.
  float speed = 1;
  // Seconds into the clip, 0..length (a looping state wraps).
  float time() const { return time_; }
  void set_time(float seconds);
  float normalized_time() const;
  void set_normalized_time(float t);

  float weight() const { return weight_; }
  // Has weight or is fading in.
  bool enabled() const { return enabled_; }
  // A once-only state that reached its end holds its last pose and no longer counts as playing.
  bool ended() const { return ended_; }
  bool playing() const { return enabled_ && !ended_; }

 private:
  friend class Animator;
  void Halt();    // stopped, no weight, rewound
  void Rewind();  // back to where it starts (the end when played backwards)

  std::string name_;
  Ref<Clip> clip_;
  float time_ = 0;
  float weight_ = 0;
  float target_weight_ = 0;
  float fade_rate_ = 0;  // weight per second towards the target; 0: jump there
  bool enabled_ = false;
  bool ended_ = false;
  std::vector<int> bone_of_track_;  // index into the animator's bones per clip track; -1: no joint
};

// One bone's blended local pose, as the animator would write it.
struct BonePose {
  Ref<Object> bone;
  std::string joint;
  bool has_rotation = false;
  Quat rotation{1, 0, 0, 0};
  bool has_position = false;
  Vec3 position{0};
};
using Pose = std::vector<BonePose>;

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  std::string type_name() const override { return "Animator"; }

  // {"states": [{"name": "idle", "clip": "Anime/f02/idle.glb", "clip_name": "f02_idle_01",
  //   "speed": 1}], "play": "idle"}. A missing clip is reported and leaves that state out.
  void Load(const Props& settings);
  void OnStart() override;
  void OnDestroy() override;

  // Adds (or replaces the clip of) the state `state_name`; with no name the clip's own name is used.
  // A null clip adds nothing and gives null.
  Ref<AnimationState> AddClip(Ref<Clip> clip, std::string state_name = "");
  // Null when there is no such state.
  Ref<AnimationState> State(std::string_view name) const;

  // Plays the state alone at full weight, from its start unless it is playing already. A missing
  // state changes nothing and gives false.
  bool Play(std::string_view name);
  // Fades the state in and every other one out over `fade_seconds`. The state already playing goes
  // on where it is (this is called every frame); one fading out comes back from where it is; a
  // missing state changes nothing. A fade of 0 switches at once.
  void CrossFade(std::string_view name, float fade_seconds = 0.3f);
  // Stops and rewinds every state; the bones keep their last pose.
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool playing() const;
  // The state last asked to play (empty after Stop).
  const std::string& current() const { return current_; }

  // Told once each time a once-only state reaches its end (or its start, played backwards).
  using EndListener = std::function<void(const std::string& state)>;
  void OnStateEnd(EndListener listener) { end_listeners_.push_back(std::move(listener)); }

  // Advances by `dt` game seconds, poses the bones and tells the ends. The animation phase calls it.
  void Advance(float dt);
  // The pose the bones would get now, without writing it (empty while nothing plays).
  void SampleInto(Pose& pose);
  // Finds the bones again; done by itself when the tree under the model changes.
  void Rebind() { bound_ = false; }

 private:
  struct Bone {
    Ref<Object> object;
    std::string joint;
    uint64_t parent_id = 0;  // a bone moved elsewhere in the tree asks for a new binding
    Quat rest_rotation{1, 0, 0, 0};
    Vec3 rest_position{0};
  };
  struct Rest {
    Ref<Object> object;
    Quat rotation;
    Vec3 position;
  };
  // Per bone, the weighted mean of the states so far.
  struct Sum {
    float wr = 0, wp = 0;
    Quat r{1, 0, 0, 0};
    Vec3 p{0};
  };

  void EnsureBound();
  bool BindingStale() const;
  void Bind();
  void BindState(AnimationState& s, const std::unordered_map<std::string, Ref<Object>>& by_name);
  void StepFades(float dt);
  void StepTimes(float dt, std::vector<std::string>& ended);
  void Evaluate(Pose& pose);
  void Apply(const Pose& pose);
  void TellEnds(const std::vector<std::string>& ended);
  AnimationState* Find(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Bone> bones_;
  std::vector<Rest> rests_;              // first-seen local pose per bone object, kept across rebinds
  std::vector<uint64_t> children_seen_;  // the model's children at bind time
  bool bound_ = false;
  std::string current_;
  std::string autoplay_;
  std::vector<EndListener> end_listeners_;
  Pose scratch_;
  std::vector<Sum> sums_;
};

// Registers the "Animator" component type and the animation phase of the frame loop. Call once at
// start-up (and again after the loop's hooks are cleared).
void InstallAnimation();
// Advances every active animator by the frame's game time; the animation phase runs it.
void UpdateAnimators();

}  // namespace engine
