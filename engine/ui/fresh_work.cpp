/*
 * Meters costly work by elapsed time. BeginFreshWorkFrame clears the shared tally; DoFreshWork
 * then adds what each piece took, or refuses it.
 */
#include "engine/ui/fresh_work.h"

#include <chrono>

namespace engine::ui {
namespace {

using Clock = std::chrono::steady_clock;

struct Allowance {
  std::optional<double> ms_per_frame;
  double spent_ms = 0;
  bool any_done = false;  // this frame
};
Allowance& A() {
  static Allowance a;
  return a;
}

}  // namespace

void SetFreshWorkAllowance(std::optional<double> ms_per_frame) { A().ms_per_frame = ms_per_frame; }

void BeginFreshWorkFrame() {
  A().spent_ms = 0;
  A().any_done = false;
}

bool DoFreshWork(const std::function<void()>& work) {
  Allowance& a = A();
  // Tested before the work, so a piece may overrun: with 3 of 4 ms spent, a 10 ms piece still runs
  // and the next is refused.
  if (a.ms_per_frame && a.any_done && a.spent_ms >= *a.ms_per_frame) return false;
  const auto start = Clock::now();
  work();
  a.spent_ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  a.any_done = true;
  return true;
}

}  // namespace engine::ui
