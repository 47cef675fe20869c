// Delayed and repeating calls in real (unscaled) time, so they run on while the game is paused.
#pragma once

#include <functional>

#include "engine/tween/timer.h"

namespace Com {

// Calls callback once after delaySec seconds of real time, also after a scene change; the owner may
// kill the returned handle to cancel it.
engine::Timer SetTimeout(std::function<void()> callback, float delaySec);
// A chain that calls callBack now (isFirst) and then every sec seconds, count times (-1: no end),
// ending at its first firing after _phase has moved on from `phase` (-1: the current one). Each firing
// arms the next, so the period runs from firing to firing. Always returns 1; there is no handle:
// work its owner must stop is a SetTimeout that re-arms itself.
int SetInterval(std::function<void()> callBack, float sec, bool isFirst = true, int id0 = -1, int count = -1,
                int phase = -1);

}  // namespace Com
