// Tweens on object properties. A tween takes its start value when it starts, dies with its target,
// turns the shorter way, and of two on one property the later wins. Default easing is out-quad.
// Tweens run on game time unless asked for unscaled time; time scale 0 stops them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/timer.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InBack,
  OutElastic,
  OutBounce,
  InSine,
  OutSine,
  InOutSine
};
float Evaluate(Ease ease, float t);

struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  int loops = 0;      // extra runs; -1 forever
  bool yoyo = false;  // loops run back and forth
  std::function<void()> on_complete;
  std::function<void()> on_update;  // after every write
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(uint64_t id) : id_(id) {}
  bool alive() const;
  // complete: jump to the end value and run on_complete.
  void Kill(bool complete = false);
  // The tween holds still while paused; its remaining time is kept.
  void Pause();
  void Resume();
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

Tween MoveLocal(Ref<Object> target, Vec3 to, float seconds, TweenOptions options = {});
Tween Move(Ref<Object> target, Vec3 world_to, float seconds, TweenOptions options = {});
Tween RotateLocal(Ref<Object> target, Vec3 euler_to, float seconds, TweenOptions options = {});
Tween Rotate(Ref<Object> target, Vec3 world_euler_to, float seconds, TweenOptions options = {});
Tween ScaleTo(Ref<Object> target, Vec3 to, float seconds, TweenOptions options = {});
// The local scale swings about its start value by up to `punch`, `vibrato` times over the duration,
// dying away, and settles back on the start. Elasticity 1 swings as far below as above, 0 not at all.
// A punch runs linearly and does not yoyo, whatever the options say.
Tween PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1,
                 TweenOptions options = {});
// A generic tween of one named property of target: `get` reads the start value when the tween
// starts, `set` writes each frame. The key (target id + property) decides which tween wins.
Tween Value(Ref<Object> target, std::string property, std::function<Vec4()> get,
            std::function<void(Vec4)> set, Vec4 to, float seconds, TweenOptions options = {});
void KillTweens(Ref<Object> target);
// Tweens not yet dead, for checks that nothing piles up.
size_t TweenCount();
// For the frame loop.
void AdvanceTweens();
// Registers timers, then tweens, in Phase::TimersTweens. Call once after the frame loop's hooks
// are cleared or first set up.
void InstallTweenHooks();

}  // namespace engine
