// Routines ride on owner-bound timers: the timer drops them with their owner, runs each step through
// the error guard and never resumes one inside the call that scheduled it.
#include <memory>

#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "engine/tween/timer.h"

namespace engine {
namespace {

using Step = std::shared_ptr<std::function<float()>>;

void Resume(Ref<Object> owner, Step step, float wait) {
  if (wait < 0 || !owner) return;
  After(owner, wait, [owner, step] { Resume(owner, step, (*step)()); });
}

}  // namespace

void StartRoutine(Ref<Object> owner, std::function<float()> step) {
  if (!owner || !step) return;
  auto shared = std::make_shared<std::function<float()>>(std::move(step));
  float wait = -1;
  if (Guard("routine", [&] { wait = (*shared)(); })) Resume(owner, shared, wait);
}

}  // namespace engine
