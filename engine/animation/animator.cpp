/*
 * Plays, blends and cross-fades clips on a model's bones. The frame's animation hook walks the
 * registry that animators enter on construction and advances the active ones. An advance moves
 * clip times, then weights, blends the weighted states into a pose, writes it to the bones and
 * last tells the listeners which states ended. States refer to bones by index into one list that
 * the animator's states share, so bones must be bound before blending. That binding is dropped
 * when clips are added and checked against the object tree before each blend.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Every animator made and not yet freed, in creation order (the update order). Never torn down:
// animators may outlive static destruction at exit.
std::vector<Ref<Animator>>& Registry() {
  static auto* animators = new std::vector<Ref<Animator>>();
  return *animators;
}

using BonesByName = std::unordered_map<std::string, Ref<Object>>;

// The first object of each name under the model, depth-first. The model itself is the root, which
// clips never move; a model nested in it with its own animator (a carried character, say) keeps its
// bones to itself.
void CollectBones(const Object& o, BonesByName& by_name) {
  for (const auto& child : o.children()) {
    const Object* c = child.get_or_null();
    if (!c || c->Get<Animator>()) continue;
    by_name.try_emplace(c->name(), child);
    CollectBones(*c, by_name);
  }
}

// Skips null children just as SameChildren does; the two must agree, or an unchanged model would
// look changed in every frame.
std::vector<uint64_t> ChildIds(const Object& model) {
  std::vector<uint64_t> ids;
  for (const auto& c : model.children())
    if (c) ids.push_back(c.id());
  return ids;
}

// Checked every frame, so it compares in place instead of building the list again.
bool SameChildren(const Object& model, const std::vector<uint64_t>& seen) {
  size_t i = 0;
  for (const auto& c : model.children()) {
    if (!c) continue;
    if (i >= seen.size() || seen[i] != c.id()) return false;
    ++i;
  }
  // Catches removals at the end of the list: with three ids seen and two children left, i stops at
  // 2.
  return i == seen.size();
}

}  // namespace

// ---- AnimationState

float AnimationState::length() const {
  auto* c = clip_.get_or_null();
  return c ? c->length : 0;
}

bool AnimationState::loop() const {
  auto* c = clip_.get_or_null();
  return c ? c->loop : true;
}

// Keeps the time inside the clip. With a length of 2, -0.5 wraps to 1.5 when looping (fmod keeps
// the sign, hence the added length) and clamps to 0 when not.
void AnimationState::set_time(float seconds) {
  const float len = length();
  if (len <= 0) {
    time_ = 0;
  } else if (loop()) {
    time_ = std::fmod(seconds, len);
    if (time_ < 0) time_ += len;
  } else {
    time_ = std::clamp(seconds, 0.0f, len);
  }
}

float AnimationState::normalized_time() const {
  const float len = length();
  return len > 0 ? time_ / len : 0;
}

void AnimationState::set_normalized_time(float t) { set_time(t * length()); }

// Leaves speed and the fade rate alone. Time goes to 0 even for a backwards state, because Play
// and CrossFade rewind a halted state before it runs.
void AnimationState::Halt() {
  enabled_ = ended_ = false;
  weight_ = target_weight_ = 0;
  time_ = 0;
}

void AnimationState::Rewind() {
  // Written directly, since set_time would wrap the full length of a looping clip round to 0.
  time_ = speed < 0 ? length() : 0;
  ended_ = false;
}

// ---- Animator: states

Animator::Animator() { Registry().emplace_back(this); }

Animator::~Animator() = default;

Ref<AnimationState> Animator::AddClip(Ref<Clip> clip, std::string state_name) {
  if (!clip) return {};
  if (state_name.empty()) state_name = clip->name;
  // The bone indexes are laid out per clip track, so a new or replaced clip needs them built
  // again.
  bound_ = false;
  if (auto* s = Find(state_name)) {
    s->clip_ = clip;
    // Brings the old time into the new clip's range: 3 seconds in a looping clip of 2 becomes 1.
    // Weight and speed carry on.
    s->set_time(s->time_);
    return Ref<AnimationState>(s);
  }
  // Each state has its own allocation, so its address holds when the vector grows.
  states_.push_back(std::make_unique<AnimationState>(std::move(state_name), clip));
  return Ref<AnimationState>(states_.back().get());
}

AnimationState* Animator::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Ref<AnimationState> Animator::State(std::string_view name) const { return Ref<AnimationState>(Find(name)); }

bool Animator::Play(std::string_view name) {
  auto* target = Find(name);
  if (!target) return false;
  for (auto& s : states_)
    if (s.get() != target) s->Halt();
  // An ended state does not count as playing either, so asking for it again restarts it.
  if (!target->playing()) target->Rewind();
  target->enabled_ = true;
  target->weight_ = target->target_weight_ = 1;
  target->fade_rate_ = 0;
  current_ = target->name_;
  return true;
}

void Animator::CrossFade(std::string_view name, float fade_seconds) {
  auto* target = Find(name);
  if (!target) return;
  // The rate is for a whole fade from 0 to 1. A fade of 0.25 seconds gives 4 per second, so a
  // state at weight 0.4 is gone after 0.1 seconds.
  const float rate = fade_seconds > 0 ? 1.0f / fade_seconds : 0;
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    s->target_weight_ = 0;
    s->fade_rate_ = rate;
    if (rate == 0) s->Halt();
  }
  if (!target->playing()) {
    // An ended state is still enabled and holding its pose, so it keeps its weight and only its
    // time restarts; a halted one fades in from 0.
    if (!target->enabled_) target->weight_ = 0;
    target->Rewind();
  }
  target->enabled_ = true;
  target->target_weight_ = 1;
  target->fade_rate_ = rate;
  if (rate == 0) target->weight_ = 1;
  current_ = target->name_;
}

void Animator::Stop() {
  for (auto& s : states_) s->Halt();
  current_.clear();
}

bool Animator::IsPlaying(std::string_view name) const {
  auto* s = Find(name);
  return s && s->playing();
}

bool Animator::playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing(); });
}

// ---- Animator: content

void Animator::Load(const Props& settings) {
  const Props states = settings["states"];
  for (size_t i = 0; states.valid() && i < states.size(); ++i) {
    const Props st = states[i];
    const std::string path = st.String("clip");
    // A state without a path is a content error and stops the load, while a path whose clip cannot
    // be found only loses that state.
    if (path.empty()) throw ContentError(st.Where() + ": clip: expected a clip path");
    Ref<Clip> clip = LoadClip(path, st.String("clip_name"));
    if (!clip) continue;  // reported as missing content by the loader
    if (auto s = AddClip(clip, st.String("name"))) s->speed = st.Float("speed", 1);
  }
  autoplay_ = settings.String("play");
}

void Animator::OnStart() {
  if (autoplay_.empty()) return;
  if (!Play(autoplay_)) log::Warn("Animator on {}: no state \"{}\" to play", owner().path(), autoplay_);
}

void Animator::OnDestroy() {
  // Game code may hold a state; it turns false with its animator.
  for (auto& s : states_) s->MarkDead();
}

// ---- Animator: binding the bones

void Animator::EnsureBound() {
  if (!bound_ || BindingStale()) Bind();
}

// Compares the model's direct children and the parent of each bound bone, which is cheaper than
// walking the whole tree each time.
bool Animator::BindingStale() const {
  auto* model = object().get_or_null();
  if (!model) return false;
  if (!SameChildren(*model, children_seen_)) return true;
  for (const auto& b : bones_) {
    auto* o = b.object.get_or_null();
    if (!o || o->parent().id() != b.parent_id) return true;
  }
  return false;
}

void Animator::Bind() {
  bones_.clear();
  bound_ = true;
  // Drops only the rests of bones that are gone. Those of living bones must survive, as their
  // present pose may already be animated.
  std::erase_if(rests_, [](const Rest& r) { return !r.object; });
  auto* model = object().get_or_null();
  if (!model) return;
  BonesByName by_name;
  CollectBones(*model, by_name);
  for (auto& s : states_) BindState(*s, by_name);
  children_seen_ = ChildIds(*model);
}

// Makes one entry per clip track, in track order, so Evaluate can use the same index for both. If
// only the third of three joints is missing, a first state gets 0, 1, -1. States that share a
// joint share its bone.
void Animator::BindState(AnimationState& s, const BonesByName& by_name) {
  s.bone_of_track_.clear();
  auto* clip = s.clip_.get_or_null();
  if (!clip) return;
  for (const auto& track : clip->tracks) {
    auto found = by_name.find(track.joint);
    if (found == by_name.end()) {
      s.bone_of_track_.push_back(-1);
      continue;
    }
    auto same =
        std::find_if(bones_.begin(), bones_.end(), [&](const Bone& b) { return b.joint == track.joint; });
    if (same == bones_.end()) {
      Object& o = *found->second;
      Bone bone{found->second, track.joint, o.parent().id(), o.local_rotation(), o.local_position()};
      // A bone met before keeps the pose it had then: now it may be mid-motion.
      auto rest = std::find_if(rests_.begin(), rests_.end(),
                               [&](const Rest& r) { return r.object == found->second; });
      if (rest != rests_.end()) {
        bone.rest_rotation = rest->rotation;
        bone.rest_position = rest->position;
      } else {
        rests_.push_back({found->second, bone.rest_rotation, bone.rest_position});
      }
      bones_.push_back(std::move(bone));
      // push_back may have moved the vector's storage, so the old iterator cannot be used.
      same = bones_.end() - 1;
    }
    s.bone_of_track_.push_back(int(same - bones_.begin()));
  }
}

// ---- Animator: the frame

void Animator::StepTimes(float dt, std::vector<std::string>& ended) {
  for (auto& s : states_) {
    if (!s->enabled_ || s->ended_) continue;
    const float len = s->length();
    // A state without a clip or with an empty one never advances, and so never reports an end.
    if (len <= 0) continue;
    const float t = s->time_ + dt * s->speed;
    if (s->loop()) {
      s->set_time(t);
    } else if (s->speed >= 0 ? t >= len : t <= 0) {
      // Lands exactly on the end: at length 2, a step from 1.95 to 2.05 holds the pose at 2.
      s->time_ = s->speed >= 0 ? len : 0;
      // The flag keeps later frames from stepping the state, so the end is reported once until a
      // rewind.
      s->ended_ = true;
      ended.push_back(s->name_);
    } else {
      s->time_ = t;
    }
  }
}

void Animator::StepFades(float dt) {
  for (auto& s : states_) {
    if (!s->enabled_) continue;
    if (s->fade_rate_ <= 0) {
      s->weight_ = s->target_weight_;
    } else if (s->weight_ < s->target_weight_) {
      s->weight_ = std::min(s->target_weight_, s->weight_ + s->fade_rate_ * dt);
    } else {
      s->weight_ = std::max(s->target_weight_, s->weight_ - s->fade_rate_ * dt);
    }
    // The target is tested too, because a state just fading in may still have weight 0.
    if (s->weight_ <= 0 && s->target_weight_ <= 0) s->Halt();
  }
}

// Each bone gets the weighted mean of the states that move it; where their weights add up to less
// than 1 (fading in from nothing, or a track only the outgoing clip has) the rest pose fills in.
void Animator::Evaluate(Pose& pose) {
  const bool any = std::any_of(states_.begin(), states_.end(),
                               [](const auto& s) { return s->enabled_ && s->weight_ > 0 && s->clip_; });
  // An empty pose makes Apply write nothing, which is how stopped bones keep their last pose.
  if (!any) {
    pose.clear();
    return;
  }
  EnsureBound();
  // Must follow EnsureBound, which may change the number of bones.
  sums_.assign(bones_.size(), Sum{});
  for (const auto& s : states_) {
    auto* clip = s->clip_.get_or_null();
    if (!s->enabled_ || s->weight_ <= 0 || !clip) continue;
    const float w = s->weight_;
    for (size_t k = 0; k < clip->tracks.size() && k < s->bone_of_track_.size(); ++k) {
      const int b = s->bone_of_track_[k];
      if (b < 0) continue;
      Sum& sum = sums_[size_t(b)];
      Quat q;
      if (clip->tracks[k].SampleRotation(s->time_, q)) {
        // A running mean: weights 0.5, 0.25 and 0.25 blend the second in by 1/3 and the third by
        // 1/4, which leaves each its own share. Rotations and positions sum their weights apart,
        // since a track may have only one of them. With three or more rotations the order of the
        // states can slightly affect the result.
        sum.r = sum.wr > 0 ? glm::slerp(sum.r, q, w / (sum.wr + w)) : q;
        sum.wr += w;
      }
      Vec3 p;
      if (clip->tracks[k].SamplePosition(s->time_, p)) {
        sum.p = sum.wp > 0 ? glm::mix(sum.p, p, w / (sum.wp + w)) : p;
        sum.wp += w;
      }
    }
  }
  // The pose's entries are reused from frame to frame, names included, so a steady frame allocates nothing.
  size_t n = 0;
  for (size_t b = 0; b < bones_.size(); ++b) {
    const Sum& sum = sums_[b];
    // A bone that no weighted state moves is left out of the pose, so it is not pulled back to
    // rest.
    if (sum.wr <= 0 && sum.wp <= 0) continue;
    if (n == pose.size()) pose.emplace_back();
    BonePose& bp = pose[n++];
    bp.bone = bones_[b].object;
    bp.joint = bones_[b].joint;
    // Both flags are set every time, because a reused entry still holds those of an earlier frame.
    bp.has_rotation = sum.wr > 0;
    if (bp.has_rotation)
      bp.rotation = sum.wr >= 1 ? sum.r : glm::slerp(bones_[b].rest_rotation, sum.r, sum.wr);
    bp.has_position = sum.wp > 0;
    // A total weight of 0.25 goes a quarter of the way from rest to the mean; from 1 upwards the
    // mean is used as it is.
    if (bp.has_position) bp.position = sum.wp >= 1 ? sum.p : glm::mix(bones_[b].rest_position, sum.p, sum.wp);
  }
  pose.resize(n);
}

void Animator::Apply(const Pose& pose) {
  for (const auto& bp : pose) {
    auto* o = bp.bone.get_or_null();
    if (!o) continue;
    // Unchanged bones keep their transform version, so what follows them does no work.
    if (bp.has_rotation && o->local_rotation() != bp.rotation) o->set_local_rotation(bp.rotation);
    if (bp.has_position && o->local_position() != bp.position) o->set_local_position(bp.position);
  }
}

void Animator::TellEnds(const std::vector<std::string>& ended) {
  if (ended.empty() || end_listeners_.empty()) return;
  Ref<Animator> self(this);
  const auto listeners = end_listeners_;  // a listener may add more, or destroy this animator
  for (const auto& name : ended)
    for (const auto& listener : listeners) {
      Guard("animation end of " + name, [&] { listener(name); });
      // Once a listener has destroyed this animator, no member may be touched.
      if (!self) return;
    }
}

// Ends are told last, so listeners find the bones already posed and nothing here runs after a
// listener that destroys the animator.
void Animator::Advance(float dt) {
  std::vector<std::string> ended;
  StepTimes(dt, ended);
  StepFades(dt);
  Evaluate(scratch_);
  Apply(scratch_);
  TellEnds(ended);
}

// Moves neither time nor weights, but may bind the bones, which records their rest pose.
void Animator::SampleInto(Pose& pose) { Evaluate(pose); }

// ---- Installation

void UpdateAnimators() {
  auto& all = Registry();
  std::erase_if(all, [](const Ref<Animator>& a) { return !a; });
  const float dt = float(time::Delta());
  const auto animators = all;  // an end listener may add animators
  // Each reference is tested again here, as an earlier animator's listener may have destroyed a
  // later one. Animators added meanwhile first advance in the next frame.
  for (const auto& a : animators)
    if (auto* p = a.get_or_null(); p && p->active()) Guard("Animator", [&] { p->Advance(dt); });
}

void InstallAnimation() {
  RegisterComponentType<Animator>("Animator");
  AddPhaseHook(Phase::Animation, "animation", UpdateAnimators);
}

}  // namespace engine
