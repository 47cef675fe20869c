/*
 * Animates object properties by writing an eased blend of a start and an end value on each pass.
 * The builders at the bottom wrap a property in a get and a set function for Add, which stores an
 * Entry by id in one static table; a Tween holds just that id. AdvanceTweens steps the entries: a
 * step waits out the delay, reads the start value, writes the current value, then loops or
 * finishes. Callbacks can add or remove tweens, so code after one looks its entry up again.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back easings: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

// Quaternions travel on the sphere, so a rotation never takes the long way round. A punch swings
// about its start: `to` holds the swing, not an end value.
enum class Blend { Linear, Rotation, Punch };

struct Swing {
  int vibrato = 0;
  float elasticity = 1;
};

// Half waves of a sine that die away linearly; the ones below the start shrink by the elasticity.
float PunchWave(float t, Swing swing) {
  // The factor (1 - t) brings the last half wave to rest at 0. With vibrato 10 and elasticity 0.5,
  // t = 0.05 gives 1 * 0.95 and t = 0.15 gives -1 * 0.85 * 0.5 = -0.425.
  float wave = std::sin(t * float(swing.vibrato) * kPi) * (1 - t);
  return wave < 0 ? wave * swing.elasticity : wave;
}

struct Entry {
  Ref<Object> target;
  std::string key;  // target id and property: of two on one key the later wins
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Blend blend = Blend::Linear;
  Swing swing;
  Vec4 from{0};
  Vec4 to{0};
  float seconds = 0;
  TweenOptions options;
  double created = 0;  // on its own clock
  double run_start = 0;
  bool started = false;
  // Negative means forever: Step counts down only positive values and finishes at exactly 0.
  int loops_left = 0;
  bool paused = false;
  double paused_at = 0;
  uint64_t armed_pass = 0;
};

struct Tweens {
  std::map<uint64_t, Entry> entries;  // by id: creation order, so the later one writes last
  uint64_t next_id = 1;
  uint64_t pass = 0;
};

Tweens& State() {
  static Tweens tweens;
  return tweens;
}

Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(Quat q) { return Vec4(q.x, q.y, q.z, q.w); }

// k may leave 0..1 with the back easings: a linear blend from 0 to 10 at k = 1.1 gives 11.
Vec4 Mix(const Entry& e, float k) {
  if (e.blend == Blend::Linear) return e.from + (e.to - e.from) * k;
  if (e.blend == Blend::Punch) return e.from + e.to * PunchWave(k, e.swing);
  return FromQuat(SafeNormalize(glm::slerp(ToQuat(e.from), ToQuat(e.to), k)));
}

// Calls a copy, since a callback may kill its own tween; one that throws ends its tween, so the error
// is logged and counted once, not every frame. Returns whether the tween lives on.
bool Call(Tweens& s, uint64_t id, const char* where, const std::function<void()>& fn) {
  if (!Guard(where, fn)) s.entries.erase(id);
  return s.entries.contains(id);
}

bool Write(Tweens& s, uint64_t id, Vec4 value) {
  // Copied out because the setter may remove this very entry while it runs.
  auto set = s.entries.at(id).set;
  return Call(s, id, "tween", [&] { set(value); });
}

bool ReadStart(Tweens& s, uint64_t id) {
  auto get = s.entries.at(id).get;
  Vec4 from{0};
  if (!Call(s, id, "tween", [&] { from = get(); })) return false;
  Entry& e = s.entries.at(id);
  e.from = from;
  // q and -q are the same rotation; a dot product that is not negative makes the slerp take the
  // shorter arc.
  if (e.blend == Blend::Rotation && glm::dot(ToQuat(e.from), ToQuat(e.to)) < 0) e.to = -e.to;
  return true;
}

bool LaterStartedOnKey(const Tweens& s, uint64_t id, const std::string& key) {
  for (auto it = s.entries.upper_bound(id); it != s.entries.end(); ++it)
    if (it->second.started && it->second.key == key) return true;
  return false;
}

// Drops earlier tweens on the key, running or still in their delay, without calling on_complete.
// This happens when the later one starts, not when it is added, so a delayed tween leaves the
// earlier one running until then.
void KillEarlierOnKey(Tweens& s, uint64_t id, const std::string& key) {
  for (auto it = s.entries.begin(); it != s.entries.end() && it->first < id;)
    it = it->second.key == key ? s.entries.erase(it) : std::next(it);
}

// Returns false when the tween ended.
bool Start(Tweens& s, uint64_t id) {
  const std::string key = s.entries.at(id).key;
  if (LaterStartedOnKey(s, id, key)) {
    s.entries.erase(id);
    return false;
  }
  KillEarlierOnKey(s, id, key);
  if (!ReadStart(s, id)) return false;
  Entry& e = s.entries.at(id);
  e.started = true;
  // Counted from the planned start, so a late frame loses no time: created at 10 with delay 0.5
  // and first stepped at 10.52, a 0.2 s tween begins at t = 0.1.
  e.run_start = e.created + e.options.delay;
  return true;
}

void Finish(Tweens& s, uint64_t id) {
  auto fn = s.entries.at(id).options.on_complete;
  // Erased before the callback, so on_complete can start a new tween on the same property and
  // finds this one no longer alive.
  s.entries.erase(id);
  if (fn) Guard("tween complete", fn);
}

void Step(Tweens& s, uint64_t id) {
  auto it = s.entries.find(id);
  if (it == s.entries.end()) return;
  if (!it->second.target) return void(s.entries.erase(it));
  if (it->second.paused || it->second.armed_pass == s.pass) return;
  const double now = ClockSeconds(it->second.options.clock);
  if (!it->second.started) {
    if (now - it->second.created < it->second.options.delay) return;
    if (!Start(s, id)) return;
  }
  const Entry& e = s.entries.at(id);
  float t = e.seconds > 0 ? float(std::clamp((now - e.run_start) / e.seconds, 0.0, 1.0)) : 1.0f;
  if (!Write(s, id, Mix(e, Evaluate(e.options.ease, t)))) return;
  if (auto update = s.entries.at(id).options.on_update; update && !Call(s, id, "tween update", update))
    return;
  if (t < 1) return;
  Entry& done = s.entries.at(id);
  if (done.loops_left == 0) return Finish(s, id);
  if (done.loops_left > 0) --done.loops_left;
  // Adding the duration carries the excess into the next run: a 1 s run begun at 5 and ended at
  // 5.03 leaves the next one at t = 0.03. A pass ends at most one run, so after a long frame short
  // loops catch up one per pass. With no duration the next run begins now.
  done.run_start = done.seconds > 0 ? done.run_start + done.seconds : now;
  // A punch keeps a swing in `to`, which cannot trade places with a start value.
  if (done.options.yoyo && done.blend != Blend::Punch) std::swap(done.from, done.to);
}

Entry* Lookup(uint64_t id) {
  auto& s = State();
  auto it = s.entries.find(id);
  return it == s.entries.end() ? nullptr : &it->second;
}

Tween Add(Ref<Object> target, std::string property, std::function<Vec4()> get, std::function<void(Vec4)> set,
          Blend blend, Vec4 to, float seconds, TweenOptions options) {
  // The empty Tween has id 0, which next_id never hands out, so calls on it find no entry.
  if (!target) return Tween();
  auto& s = State();
  Entry e;
  // MoveLocal and Move share "position", so on one object they replace each other, as does a Value
  // given that name.
  e.key = std::to_string(target.id()) + "/" + property;
  e.target = target;
  e.get = std::move(get);
  e.set = std::move(set);
  e.blend = blend;
  e.to = to;
  e.seconds = std::max(0.0f, seconds);
  e.options = std::move(options);
  e.options.delay = std::max(0.0f, e.options.delay);
  e.created = ClockSeconds(e.options.clock);
  e.loops_left = e.options.loops;
  e.armed_pass = s.pass;
  uint64_t id = s.next_id++;
  s.entries.emplace(id, std::move(e));
  return Tween(id);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = t - 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return u * u * u + 1;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
    case Ease::OutBack:
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    case Ease::InBack:
      return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutElastic:
      // The formula gives about 1.0005 at t = 1; returning t lands on the end value.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: {
      // Four arcs, each lower than the one before.
      constexpr float n = 7.5625f, d = 2.75f;
      struct Arc {
        float end, centre, floor;
      };
      constexpr Arc kArcs[] = {
          {2 / d, 1.5f / d, 0.75f}, {2.5f / d, 2.25f / d, 0.9375f}, {1, 2.625f / d, 0.984375f}};
      if (t < 1 / d) return n * t * t;
      // Each arc is the parabola n * t * t moved to its centre and raised to its floor, so
      // neighbours meet at 1: at t = 2 / d the first in the table gives 0.25 + 0.75. The test for
      // end == 1 lets t = 1 use the last arc, which the strict comparison alone would skip.
      for (const Arc& a : kArcs)
        if (t < a.end || a.end == 1) return n * (t - a.centre) * (t - a.centre) + a.floor;
      return 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
  }
  return t;
}

bool Tween::alive() const {
  Entry* e = Lookup(id_);
  // The entry of a dead target stays in the table until its next step.
  return e && e->target;
}

void Tween::Kill(bool complete) {
  auto& s = State();
  Entry* e = Lookup(id_);
  if (!e) return;
  // A tween whose target is gone has died with it: nothing to complete.
  if (!complete || !e->target) return void(s.entries.erase(id_));
  // A tween still in its delay has no start value yet, and a punch settles back on that value.
  if (!e->started && !ReadStart(s, id_)) return;
  if (Write(s, id_, Mix(s.entries.at(id_), 1))) Finish(s, id_);
}

void Tween::Pause() {
  Entry* e = Lookup(id_);
  if (!e || e->paused) return;
  e->paused = true;
  e->paused_at = ClockSeconds(e->options.clock);
}

void Tween::Resume() {
  Entry* e = Lookup(id_);
  if (!e || !e->paused) return;
  double held = ClockSeconds(e->options.clock) - e->paused_at;
  e->paused = false;
  // Shifting both times keeps what was left of the delay and the run: created at 5 with delay 1,
  // paused at 5.4 and resumed at 8, created becomes 7.6 and the start comes at 8.6, still 0.6 s
  // away.
  e->created += held;
  e->run_start += held;
}

Tween MoveLocal(Ref<Object> target, Vec3 to, float seconds, TweenOptions options) {
  return Add(
      target, "position", [target] { return Vec4(target->local_position(), 0); },
      [target](Vec4 v) { target->set_local_position(Vec3(v)); }, Blend::Linear, Vec4(to, 0), seconds,
      std::move(options));
}

Tween Move(Ref<Object> target, Vec3 world_to, float seconds, TweenOptions options) {
  return Add(
      target, "position", [target] { return Vec4(target->position(), 0); },
      [target](Vec4 v) { target->set_position(Vec3(v)); }, Blend::Linear, Vec4(world_to, 0), seconds,
      std::move(options));
}

Tween RotateLocal(Ref<Object> target, Vec3 euler_to, float seconds, TweenOptions options) {
  return Add(
      target, "rotation", [target] { return FromQuat(target->local_rotation()); },
      [target](Vec4 v) { target->set_local_rotation(ToQuat(v)); }, Blend::Rotation,
      FromQuat(EulerToQuat(euler_to)), seconds, std::move(options));
}

Tween Rotate(Ref<Object> target, Vec3 world_euler_to, float seconds, TweenOptions options) {
  return Add(
      target, "rotation", [target] { return FromQuat(target->rotation()); },
      [target](Vec4 v) { target->set_rotation(ToQuat(v)); }, Blend::Rotation,
      FromQuat(EulerToQuat(world_euler_to)), seconds, std::move(options));
}

Tween PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity,
                 TweenOptions options) {
  options.ease = Ease::Linear;
  Tween t = Add(
      target, "scale", [target] { return Vec4(target->local_scale(), 0); },
      [target](Vec4 v) { target->set_local_scale(Vec3(v)); }, Blend::Punch, Vec4(punch, 0), seconds,
      std::move(options));
  // Add does not step the tween, so the swing is in place before the first write. With a dead
  // target the id is 0 and the lookup finds nothing.
  if (Entry* e = Lookup(t.id())) e->swing = {std::max(0, vibrato), std::clamp(elasticity, 0.0f, 1.0f)};
  return t;
}

Tween ScaleTo(Ref<Object> target, Vec3 to, float seconds, TweenOptions options) {
  return Add(
      target, "scale", [target] { return Vec4(target->local_scale(), 0); },
      [target](Vec4 v) { target->set_local_scale(Vec3(v)); }, Blend::Linear, Vec4(to, 0), seconds,
      std::move(options));
}

Tween Value(Ref<Object> target, std::string property, std::function<Vec4()> get,
            std::function<void(Vec4)> set, Vec4 to, float seconds, TweenOptions options) {
  return Add(target, std::move(property), std::move(get), std::move(set), Blend::Linear, to, seconds,
             std::move(options));
}

void KillTweens(Ref<Object> target) {
  std::erase_if(State().entries, [&](const auto& kv) { return kv.second.target == target; });
}

size_t TweenCount() { return State().entries.size(); }

void AdvanceTweens() {
  auto& s = State();
  ++s.pass;
  // The ids are collected first because callbacks may add or erase entries during the walk. A
  // tween added meanwhile waits for the next pass, and Step skips an erased one.
  std::vector<uint64_t> ids;
  for (auto& kv : s.entries) ids.push_back(kv.first);
  for (uint64_t id : ids) Step(s, id);
}

void InstallTweenHooks() {
  AddPhaseHook(Phase::TimersTweens, "timers", AdvanceTimers);
  AddPhaseHook(Phase::TimersTweens, "tweens", AdvanceTweens);
}

}  // namespace engine
