#include "engine/core/loop.h"

#include <array>
#include <bit>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Hook {
  std::string name;
  std::function<void()> fn;
};

struct Loop {
  std::array<std::vector<Hook>, size_t(Phase::Count)> hooks;
  bool quit = false;
};

Loop& L() {
  static Loop l;
  return l;
}

void RunHooks(Phase phase) {
  auto hooks = L().hooks[size_t(phase)];  // a hook may add hooks
  for (auto& h : hooks) Guard(h.name, h.fn);
}

// Guard's net, with the name of the handler written only when it is needed: naming every handler of
// every component up front cost a whole campus frame several milliseconds.
template <class Fn>
void CallGuarded(const char* what, Component& c, Fn call) {
  std::exception_ptr error;
  try {
    call(c);
    return;
  } catch (...) {
    error = std::current_exception();
  }
  Guard(fmt::format("{} of {} on {}", what, c.type_name(), c.owner().name()),
        [&] { std::rethrow_exception(error); });
}

// The components that may answer one kind of handler, in attach order, kept from frame to frame:
// walking the whole registry each round cost more than the handlers of a crowded campus.
struct Round {
  std::vector<Ref<Component>> members;
  size_t seen = 0;  // how much of the registry has been looked at
  uint64_t epoch = 0;
};

std::vector<Ref<Component>> Members(Round& r, Component::Handler kind) {
  auto& all = detail::AllComponents();
  if (r.epoch != detail::ComponentListEpoch()) {  // freed components left it: indices moved
    r.members.clear();
    r.seen = 0;
    r.epoch = detail::ComponentListEpoch();
  }
  for (; r.seen < all.size(); ++r.seen)
    if (const Component* c = all[r.seen].get_or_null(); c && c->may_handle(kind))
      r.members.push_back(all[r.seen]);
  std::erase_if(r.members, [kind](const Ref<Component>& ref) {
    const Component* c = ref.get_or_null();
    return !c || !c->may_handle(kind);
  });
  return r.members;  // a copy: handlers may add or destroy components
}

template <class Fn>
void ForEach(const std::vector<Ref<Component>>& list, const char* what, Fn call) {
  for (auto& ref : list) {
    Component* c = ref.get_or_null();
    if (!c || !c->started() || !c->active()) continue;
    CallGuarded(what, *c, call);
  }
}

template <class Fn>
void ForEachStarted(const char* what, Fn call, Component::Handler kind) {
  static std::array<Round, 3> rounds;  // frame, step, late: one bit each
  ForEach(Members(rounds.at(size_t(std::countr_zero(unsigned(kind)))), kind), what, call);
}

}  // namespace

void AddPhaseHook(Phase phase, std::string name, std::function<void()> fn) {
  L().hooks[size_t(phase)].push_back({std::move(name), std::move(fn)});
}

void ClearPhaseHooks() {
  for (auto& h : L().hooks) h.clear();
}

void RequestQuit() { L().quit = true; }
bool QuitRequested() { return L().quit; }

void StartPendingComponents() {
  auto& pending = detail::PendingStart();
  // Starting may create components that must start this frame too, so loop until no progress.
  for (bool progress = true; progress;) {
    progress = false;
    auto list = pending;
    for (auto& ref : list) {
      Component* c = ref.get_or_null();
      if (!c || c->started() || !c->created() || !c->active()) continue;
      c->mark_started();
      progress = true;
      Guard(fmt::format("start handler of {} on {}", c->type_name(), c->owner().name()),
            [&] { c->OnStart(); });
      if (c->alive() && c->handles_pause())
        Guard(fmt::format("pause handler of {}", c->type_name()), [&] { c->OnPause(false); });
    }
    std::erase_if(pending, [](const Ref<Component>& r) { return !r || r->started(); });
  }
}

void DispatchFrame() {
  ForEachStarted(
      "frame handler", [](Component& c) { c.OnFrame(); }, Component::kNoFrame);
}
void DispatchStep() {
  ForEachStarted(
      "step handler", [](Component& c) { c.OnStep(); }, Component::kNoStep);
}
void DispatchLate() {
  ForEachStarted(
      "late handler", [](Component& c) { c.OnLateFrame(); }, Component::kNoLate);
}

void DispatchPause(bool paused) {
  auto all = detail::AllComponents();  // handlers may add or destroy components
  ForEach(all, "pause handler", [paused](Component& c) {
    if (c.handles_pause()) c.OnPause(paused);
  });
}

void RunFrame() {
  time::BeginFrame();
  for (size_t i = 0; i < size_t(Phase::Count); ++i) {
    auto phase = Phase(i);
    if (phase == Phase::Frame) {
      StartPendingComponents();
      RunHooks(phase);
      DispatchFrame();
      continue;
    }
    if (phase == Phase::Late) {
      RunHooks(phase);
      DispatchLate();
      continue;
    }
    if (phase == Phase::Destruction) {
      RunHooks(phase);
      FlushDestroyed();
      continue;
    }
    RunHooks(phase);
  }
}

}  // namespace engine
