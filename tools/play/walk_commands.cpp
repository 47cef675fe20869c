// Walking as a player does, with the keys that stand in for the stick:
//
//   walk-in X Y Z YAW SECONDS   stands at the point facing YAW, walks straight ahead for the seconds
//                               and then stands still while the game's once-a-second place detection
//                               sees where the player has arrived
//   hold KEYS                   presses the keys (W, W+Left...) and leaves them down for the lines
//                               that follow, as a thumb stays on the stick while the other taps
//   release                     lets every held key go
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tools/play/commands.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr double kPlaceDetectionSec = 1.1;  // the detection runs every second

void HoldKeys(Context& c, const std::string& spec) {
  size_t start = 0;
  while (start <= spec.size()) {
    size_t plus = std::min(spec.find('+', start), spec.size());
    auto key = engine::input::KeyFromName(spec.substr(start, plus - start));
    if (key == engine::input::Key::Unknown) throw BadScript(fmt::format("no key in \"{}\"", spec));
    c.session.Hold(key, true);
    start = plus + 1;
  }
}

Outcome Hold(Context& c, const Args& a) {
  HoldKeys(c, a[0]);
  c.session.Frame();
  return {};
}

Outcome Release(Context& c, const Args&) {
  c.session.ReleaseKeys();
  c.session.Frame();
  return {};
}

Outcome WalkIn(Context& c, const Args& a) {
  if (auto failed = FindCommand("goto")->run(c, {a[0], a[1], a[2], a[3]})) return failed;
  HoldKeys(c, "W");
  c.session.Advance(Number(a[4]));
  c.session.ReleaseKeys();
  c.session.Advance(kPlaceDetectionSec);
  return {};
}

const bool kRegistered = [] {
  AddCommand({"walk-in", 5, 5, WalkIn});
  AddCommand({"hold", 1, 1, Hold});
  AddCommand({"release", 0, 0, Release});
  return true;
}();

}  // namespace
}  // namespace play
