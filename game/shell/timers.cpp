#include "game/shell/timers.h"

#include <memory>
#include <utility>

#include "game/shell/com.h"

namespace Com {
namespace {

// One pending step of a repeating chain.
struct IntervalStep {
  std::function<void()> callBack;
  float sec;
  int count;  // firings left, -1 for no end
  int id0;
  int phase;  // the scene counter the chain belongs to
};

void Tick(const IntervalStep& step) {
  if (step.phase != _phase) return;  // the scene changed: the chain ends
  step.callBack();
  int count = step.count;
  if (count != -1 && --count == 0) return;
  SetInterval(step.callBack, step.sec, false, step.id0, count, -1);
}

}  // namespace

engine::Timer SetTimeout(std::function<void()> callback, float delaySec) {
  return engine::After(delaySec, std::move(callback));
}

int SetInterval(std::function<void()> callBack, float sec, bool isFirst, int id0, int count, int phase) {
  auto step = std::make_shared<IntervalStep>(IntervalStep{std::move(callBack), sec, count, id0, phase});
  if (step->phase == -1) step->phase = _phase;
  if (isFirst) step->callBack();
  SetTimeout([step] { Tick(*step); }, sec);
  return 1;
}

}  // namespace Com
