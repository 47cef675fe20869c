/*
 * Carries out the scripted player's basic commands and keeps the table that finds a command by its
 * name. A handler gets the context and the words after the command's name, drives the game through
 * the context's session and returns an empty Outcome, or a sentence on what the game did not show
 * or do. A script that is itself wrong raises BadScript instead. Lines to be printed gather in the
 * context's out. Other files add their commands to the same table while the program starts, before
 * main runs. Setting and reading store values have helpers of their own, so that set, print and
 * expect agree on the text forms.
 */
#include "tools/play/commands.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/loop.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tools/play/capture.h"
#include "tools/play/targets.h"

namespace play {
namespace {

using Args = std::vector<std::string>;
constexpr double kUntilLimitSeconds = 30;
constexpr double kExpectTextLimitSeconds = 3;
// Pointer moves in one drag; Drag both divides the way by it and takes its waiting time from it.
constexpr int kDragSteps = 10;
// Shaping a changed text, and fitting it to its box, may each wait for a frame's allowance.
constexpr int kSettleDraws = 3;
// A text broken by its box draws narrower for its height than it lays out with no width limit;
// rounding and outlines move the two apart by far less than this.
constexpr float kWrappedAspectRatio = 0.8f;

// Commas without spaces keep a vector one word in a printed line: "1.000,0.000,-2.500".
std::string Vec(engine::Vec3 v) { return Num(v.x) + "," + Num(v.y) + "," + Num(v.z); }

// Splits a chord at its plus signs: "W+Left" gives W from 0 to 1, then Left from 2 to the end. An
// unknown name raises BadScript, so the caller never gets part of a chord.
std::vector<engine::input::Key> Keys(const std::string& spec) {
  std::vector<engine::input::Key> keys;
  size_t start = 0;
  // With <= an empty last piece is looked up too: in "W+" start reaches 2, the size, and the empty
  // name is tried rather than dropped.
  while (start <= spec.size()) {
    size_t plus = spec.find('+', start);
    if (plus == std::string::npos) plus = spec.size();
    std::string name = spec.substr(start, plus - start);
    auto key = engine::input::KeyFromName(name);
    if (key == engine::input::Key::Unknown) throw BadScript(fmt::format("no key called \"{}\"", name));
    keys.push_back(key);
    start = plus + 1;
  }
  return keys;
}

// The rectangle a target occupies on screen, once any scroll view above it has brought it into view.
std::optional<engine::render::PixelRect> ScreenRect(engine::Object& o) {
  auto rect = o.Get<engine::ui::RectTransform>();
  if (!rect) return std::nullopt;
  if (auto scroll = o.GetInParent<engine::ui::ScrollView>()) {
    engine::ui::UpdateUi();  // lay out before reading positions
    // Without a viewport there is no edge to measure against, so the scroll is left alone.
    auto view = scroll->viewport() ? scroll->viewport()->Get<engine::ui::RectTransform>() : nullptr;
    if (view) {
      auto r = rect->pixel_rect();
      auto v = view->pixel_rect();
      // In pixels, negative when the row begins before the view and positive when it ends beyond
      // it. A view at 100, 400 high, ends at 500; a row at 520, 50 high, ends at 570, so the shift
      // is 70. When a row sticks out on both sides the second test wins and the ends are lined up.
      float shift = 0;
      if (r.y < v.y) shift = r.y - v.y;
      if (r.y + r.h > v.y + v.h) shift = r.y + r.h - (v.y + v.h);
      // The scroll counts in the scroll view's own units; a row may be scaled down inside it.
      auto own = scroll->object()->Get<engine::ui::RectTransform>();
      float px_per_unit = own ? own->px_per_unit() : rect->px_per_unit();
      if (shift != 0) {
        // Pixels become scroll units: a shift of 70 at 2 pixels a unit scrolls by 35. The lower
        // bound keeps a view scaled to nothing from causing a division by zero.
        scroll->set_scroll(scroll->scroll() + shift / std::max(px_per_unit, 1e-3f));
        engine::ui::UpdateUi();
      }
    }
  }
  // Read anew, since the rectangle measured above dates from before the scroll moved.
  return rect->pixel_rect();
}

// Looks up the parents from both ends. A tap on a button may hit the label inside it, and a target
// may be a label whose button takes the tap; both count. Siblings do not.
bool IsSelfOrRelative(const engine::Object* hit, const engine::Object* target) {
  for (auto* o = hit; o; o = o->parent().get_or_null())
    if (o == target) return true;
  for (auto* o = target; o; o = o->parent().get_or_null())
    if (o == hit) return true;
  return false;
}

// All checks come before the tap, so a target that is hidden, has no rectangle or is covered fails
// without any input reaching the game.
Outcome Tap(Context& c, const Args& a) {
  auto target = FindTarget(a[0]);
  if (!target || !target->active_in_hierarchy())
    return fmt::format("expected {} to be shown, it is not", a[0]);
  auto rect = ScreenRect(*target);
  if (!rect) return fmt::format("expected {} to be something on screen, it has no place there", a[0]);
  // Taken after ScreenRect has scrolled, so the centre is where the target is now; only this one
  // point is tested for cover.
  engine::Vec2 centre{rect->x + rect->w / 2, rect->y + rect->h / 2};
  auto hit = engine::ui::HitTest(centre);
  if (!hit || !IsSelfOrRelative(hit.get(), target.get()))
    return fmt::format("expected to tap {}, it is covered by {}", a[0],
                       hit ? hit->path() : "nothing that takes taps");
  c.session.Tap(centre);
  // Gives the game time to act on the tap before the next command looks at the screen.
  c.session.Advance(0.1);
  return {};
}

Outcome Wait(Context& c, const Args& a) {
  c.session.Advance(Number(a[0]));
  return {};
}

Outcome Until(Context& c, const Args& a) {
  bool shown = c.session.AdvanceUntil(
      [&] {
        // Looked up afresh at each check, as the target may not exist yet when the wait begins.
        auto t = FindTarget(a[0]);
        return t && t->active_in_hierarchy();
      },
      kUntilLimitSeconds);
  if (!shown) return fmt::format("expected {} to be shown within {} s, it was not", a[0], kUntilLimitSeconds);
  return {};
}

Outcome Key(Context& c, const Args& a) {
  // The whole chord is read first, so that a wrong name raises BadScript before any key goes down.
  auto keys = Keys(a[0]);
  for (auto k : keys) c.session.Hold(k, true);
  c.session.Advance(Number(a[1]));
  for (auto k : keys) c.session.Hold(k, false);
  // One frame with the keys up, so that the game sees the release before the next command.
  c.session.Frame();
  return {};
}

// Drags from the middle of the screen by the given offset, in the units of ScreenSize.
Outcome Drag(Context& c, const Args& a) {
  engine::Vec2 size = engine::ui::ScreenSize();
  engine::Vec2 from = size * 0.5f;
  engine::Vec2 delta{float(Number(a[0])), float(Number(a[1]))};
  c.session.PointerDown(from);
  // Even steps that end exactly on the offset: 200 across gives 20, 40 and so on to 200. Without
  // the cast the whole-number division would be 0 until the last step.
  for (int i = 1; i <= kDragSteps; ++i) c.session.PointerMove(from + delta * (float(i) / kDragSteps));
  c.session.PointerUp(from + delta);
  // Time for 14 frames, the ten moves and four more; at 60 frames a second that is about 0.23 s.
  c.session.Advance(double(kDragSteps + 4) / c.session.fps());
  return {};
}

Outcome Type(Context& c, const Args& a) {
  c.session.Type(a[0]);
  c.session.Frame();
  return {};
}

Outcome Suspend(Context& c, const Args&) {
  // Only the notice is sent; the session is not stopped, and the next line still runs a frame.
  engine::DispatchPause(true);
  c.session.Frame();
  return {};
}

Outcome Resume(Context& c, const Args&) {
  engine::DispatchPause(false);
  c.session.Frame();
  return {};
}

// Random taps, key holds and drags, from the run's seed.
Outcome Monkey(Context& c, const Args& a) {
  static const std::vector<engine::input::Key> kKeys = {
      engine::input::Key::W, engine::input::Key::A,    engine::input::Key::S,    engine::input::Key::D,
      engine::input::Key::Q, engine::input::Key::Left, engine::input::Key::Right};
  // Measured on the session's clock and checked only between actions, so the last action may run
  // past the end.
  double end = c.session.now() + Number(a[0]);
  engine::Vec2 size = engine::ui::ScreenSize();
  while (c.session.now() < end) {
    engine::Vec2 at{engine::random::Float(0, size.x), engine::random::Float(0, size.y)};
    switch (engine::random::Int(0, 3)) {
      case 0:
        c.session.Tap(at);
        break;
      case 1: {
        // Relies on Int leaving out its upper bound; if it could return the size, the index would
        // be one past the last key.
        auto key = kKeys[size_t(engine::random::Int(0, int(kKeys.size())))];
        c.session.Hold(key, true);
        c.session.Advance(engine::random::Float(0.1f, 1.0f));
        c.session.Hold(key, false);
        break;
      }
      default:
        c.session.PointerDown(at);
        c.session.PointerMove(
            at + engine::Vec2(engine::random::Float(-200, 200), engine::random::Float(-100, 100)));
        c.session.PointerUp(at);
        break;
    }
    // Spaces the actions out and moves the clock on after each of them, which is what brings the
    // loop to its end.
    c.session.Advance(0.2);
  }
  return {};
}

// Searches the text without its tags, so a piece is found even where a tag splits it. An empty
// piece matches as soon as any text is shown.
bool SomeTextContains(const std::string& piece) {
  for (auto& t : ShownTexts())
    if (t.plain.find(piece) != std::string::npos) return true;
  return false;
}

// Every shown text containing piece keeps to the line breaks it has: none is broken by its box.
Outcome ExpectUnwrapped(Context& c, const std::string& piece) {
  // The text has to be there before the settling draws, or they would be spent on a screen without
  // it.
  if (!c.session.AdvanceUntil([&] { return SomeTextContains(piece); }, kExpectTextLimitSeconds))
    return fmt::format("expected a shown text containing \"{}\", there was none", piece);
  for (int i = 0; i < kSettleDraws; ++i) {
    c.session.Frame();
    if (auto error = DrawOffscreen()) return fmt::format("expected to draw \"{}\", {}", piece, *error);
  }
  for (auto& t : engine::FindComponents<engine::ui::Text>()) {
    // The raw text still holds its tags, so they are taken out before the piece is looked for.
    if (!t->active() || engine::ui::ParseTags(t->text()).text.find(piece) == std::string::npos) continue;
    engine::Vec2 drawn = t->drawn_size(), free = t->PreferredSize();
    // A text without a size has no ratio to compare.
    if (drawn.y <= 0 || free.y <= 0 || free.x <= 0) continue;
    // Comparing shapes rather than sizes lets a text shrink to fit. Laid out freely at 400 by 40
    // the ratio is 10 and the limit 8: drawn at 200 by 20 it is still 10 and passes, but broken in
    // two at 200 by 80 it is 2.5 and fails.
    if (drawn.x / drawn.y < kWrappedAspectRatio * free.x / free.y)
      return fmt::format("expected \"{}\" on the lines it has, {} breaks it into more", piece,
                         t->object()->path());
  }
  return {};
}

// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 100 and one
// starting at 100 are apart.
bool Overlap(const engine::render::PixelRect& a, const engine::render::PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A shown text containing piece (within the usual wait) keeps its box clear of the target's rectangle.
Outcome ExpectBeside(Context& c, const std::string& piece, const std::string& target) {
  if (!c.session.AdvanceUntil([&] { return SomeTextContains(piece); }, kExpectTextLimitSeconds))
    return fmt::format("expected a shown text containing \"{}\", there was none", piece);
  // Looked up after the wait, because the frames run meanwhile may create or replace the target.
  engine::Ref<engine::Object> other = FindTarget(target);
  auto other_rect = other ? other->Get<engine::ui::RectTransform>() : nullptr;
  if (!other_rect) return fmt::format("expected {} to be shown with a rectangle, it is not", target);
  // Every text with the piece is tested, not just the first; one without a rectangle cannot
  // overlap and is passed over.
  for (auto& t : ShownTexts()) {
    auto rect =
        t.plain.find(piece) != std::string::npos ? t.object->Get<engine::ui::RectTransform>() : nullptr;
    if (rect && Overlap(rect->pixel_rect(), other_rect->pixel_rect()))
      return fmt::format("expected \"{}\" beside {}, {} runs over it", piece, target, t.object->path());
  }
  return {};
}

// Two shown objects' rectangles keep clear of each other.
Outcome ExpectApart(const std::string& one, const std::string& other) {
  // Gives null for an object that is missing, hidden or without a rectangle, so one message serves
  // all three. There is no wait here, both must be shown already.
  auto rect_of = [](const std::string& target) {
    engine::Ref<engine::Object> o = FindTarget(target);
    return o && o->active_in_hierarchy() ? o->Get<engine::ui::RectTransform>() : nullptr;
  };
  auto a = rect_of(one), b = rect_of(other);
  if (!a || !b)
    return fmt::format("expected {} and {} to be shown with rectangles, they are not", one, other);
  if (Overlap(a->pixel_rect(), b->pixel_rect()))
    return fmt::format("expected {} and {} apart, they overlap", one, other);
  return {};
}

// The first word picks the check. The table only limits the words to two or three, so each check
// tests its own count, and a wrong one is the script's fault rather than the game's. The checks
// text, beside and unwrapped wait for their text; the others look at once.
Outcome Expect(Context& c, const Args& a) {
  const std::string& what = a[0];
  if (what == "apart") {
    if (a.size() != 3) throw BadScript("expect apart takes two targets");
    return ExpectApart(a[1], a[2]);
  }
  if (what == "beside") {
    if (a.size() != 3) throw BadScript("expect beside takes a piece of text and a target");
    return ExpectBeside(c, a[1], a[2]);
  }
  if (what == "text") {
    if (a.size() != 2) throw BadScript("expect text takes one piece of text");
    if (c.session.AdvanceUntil([&] { return SomeTextContains(a[1]); }, kExpectTextLimitSeconds)) return {};
    return fmt::format("expected a shown text containing \"{}\", there was none", a[1]);
  }
  if (what == "no-text") {
    if (a.size() != 2) throw BadScript("expect no-text takes one piece of text");
    // Looks at this moment only, so a text that would appear a frame later does not fail it.
    for (auto& t : ShownTexts())
      if (t.plain.find(a[1]) != std::string::npos)
        return fmt::format("expected no shown text containing \"{}\", {} shows \"{}\"", a[1],
                           t.object->path(), t.plain);
    return {};
  }
  if (what == "store") {
    if (a.size() != 3) throw BadScript("expect store takes a key and a value");
    // Compared as text, so the script must write a value the way StoreValueText does. A missing
    // key reads as "absent", which lets a script expect just that.
    std::string have = StoreValueText(a[1]);
    if (have == a[2]) return {};
    return fmt::format("expected {} to be {}, it is {}", a[1], a[2], have);
  }
  if (what == "sound") {
    if (a.size() != 2) throw BadScript("expect sound takes a clip name");
    if (engine::audio::PlayedSinceLastCheck(a[1])) return {};
    return fmt::format("expected the sound {} to have played, it did not", a[1]);
  }
  if (what == "unwrapped") {
    if (a.size() != 2) throw BadScript("expect unwrapped takes one piece of text");
    return ExpectUnwrapped(c, a[1]);
  }
  if (what == "whole") {
    if (a.size() != 2) throw BadScript("expect whole takes one target");
    auto o = FindTarget(a[1]);
    if (!o || !o->active_in_hierarchy())
      return fmt::format("expected {} to be drawn whole, it is not shown", a[1]);
    if (auto over = engine::ui::DrawnOver(*o))
      return fmt::format("expected {} to be drawn whole, {} is drawn over it", a[1], over->path());
    return {};
  }
  throw BadScript(
      fmt::format("expect what? \"{}\" (text, no-text, beside, apart, store, sound or whole)", what));
}

// A form that lacks its second word, such as store without a key, matches no branch and ends in
// BadScript.
Outcome Print(Context& c, const Args& a) {
  const std::string& what = a[0];
  if (what == "store" && a.size() == 2) {
    c.out.push_back(a[1] + "=" + StoreValueText(a[1]));
  } else if (what == "text") {
    // Printed with its tags, whereas expect compares the text without them.
    for (auto& t : ShownTexts()) c.out.push_back("text " + t.object->path() + " " + t.tagged);
  } else if (what == "object" && a.size() == 2) {
    auto o = FindTarget(a[1]);
    if (!o) return fmt::format("expected an object {}, there is none", a[1]);
    c.out.push_back(fmt::format("object active={} world={} local={} euler={} scale={}",
                                o->active_in_hierarchy() ? "true" : "false", Vec(o->position()),
                                Vec(o->local_position()), Vec(o->local_euler()), Vec(o->local_scale())));
  } else if (what == "sounds") {
    for (auto& name : engine::audio::TakePlayLog()) c.out.push_back("sound " + name);
  } else {
    throw BadScript(fmt::format("print what? \"{}\"", what));
  }
  return {};
}

// Has no failure of its own to report: whatever is wrong with the words is raised as BadScript by
// SetStoreValue.
Outcome Set(Context&, const Args& a) {
  SetStoreValue(a);
  return {};
}

// date YYYY-MM-DD [HH:MM]: the wall clock jumps there (UTC) and runs on.
Outcome Date(Context& c, const Args& a) {
  std::tm tm{};
  // A missing time becomes nine o'clock, so a single format reads both forms.
  std::string text = a[0] + " " + (a.size() == 2 ? a[1] : "09:00");
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M");
  if (in.fail()) throw BadScript(fmt::format("date takes YYYY-MM-DD [HH:MM], not \"{}\"", text));
  // timegm takes the fields as UTC; mktime would shift them by the machine's time zone.
  // "1970-01-02" alone gives 86400 + 9 * 3600 = 118800.
  c.session.SetWallClock(double(timegm(&tm)));
  c.session.Frame();
  return {};
}

Outcome Shot(Context& c, const Args& a) {
  // Lets what the last command changed take effect before the picture is drawn.
  c.session.Frame();
  if (auto error = CaptureFrame(a[0])) return fmt::format("expected a picture in {}, {}", a[0], *error);
  return {};
}

// Built on the first call, so an AddCommand from another file's static initialiser finds it ready,
// whichever file is initialised first. The two numbers are the fewest and most words a command
// takes. Handlers read their first words without checking, so whoever calls run must keep to them.
std::vector<Command>& Table() {
  static std::vector<Command> table = {
      {"set", 3, 5, Set},       {"wait", 1, 1, Wait},       {"until", 1, 1, Until},
      {"tap", 1, 1, Tap},       {"key", 2, 2, Key},         {"drag", 2, 2, Drag},
      {"type", 1, 1, Type},     {"suspend", 0, 0, Suspend}, {"resume", 0, 0, Resume},
      {"monkey", 1, 1, Monkey}, {"expect", 2, 3, Expect},   {"print", 1, 2, Print},
      {"shot", 1, 1, Shot},     {"date", 1, 2, Date},
  };
  return table;
}

}  // namespace

// Reads a finite number that fills the whole word, or raises BadScript.
double Number(const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    // stod stops at the first character it cannot use: "12px" uses 2 of 4 and is refused. It also
    // accepts "inf" and "nan", which the second test keeps out. Its own exceptions, for no digits
    // or a value out of range, end in the same BadScript.
    if (used == text.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw BadScript(fmt::format("\"{}\" is not a number", text));
}

std::string Num(float v) {
  double rounded = engine::RoundHalfEven(v, 3);
  return fmt::format("{:.3f}", rounded == 0 ? 0.0 : rounded);  // -0 equals 0, so it prints as 0
}

const std::vector<Command>& Commands() { return Table(); }

// Null when there is no such command. The pointer leads into the table's vector, so do not keep it
// across an AddCommand, which may move the entries.
const Command* FindCommand(const std::string& name) {
  for (auto& c : Table())
    if (name == c.name) return &c;
  return nullptr;
}

void AddCommand(Command command) {
  // A command of a name already there takes its place (the game's print forms stand before the tool's).
  for (auto& c : Table())
    if (std::string_view(c.name) == command.name) {
      // Replaced in its slot, so the order stays and no name stands twice.
      c = std::move(command);
      return;
    }
  Table().push_back(std::move(command));
}

// Expects the type, the key and then the values. The first two words are read before any count is
// checked, so the caller must supply at least those.
void SetStoreValue(const Args& a) {
  engine::Store* store = engine::store::Current();
  if (!store) throw BadScript("the store is not open");
  const std::string& type = a[0];
  const std::string& key = a[1];
  auto need = [&](size_t n) {
    // The 2 stands for the type and the key: a vector needs 3 values, so 5 words.
    if (a.size() != n + 2) throw BadScript(fmt::format("set {} takes {} value(s)", type, n));
  };
  if (type == "int") {
    need(1);
    // Number yields a double and the cast drops the fraction: 2.9 is stored as 2.
    store->SetInt(key, int32_t(Number(a[2])));
  } else if (type == "long") {
    need(1);
    store->SetLong(key, int64_t(Number(a[2])));
  } else if (type == "float") {
    need(1);
    store->SetFloat(key, float(Number(a[2])));
  } else if (type == "bool") {
    need(1);
    if (a[2] != "true" && a[2] != "false") throw BadScript("set bool takes true or false");
    store->SetBool(key, a[2] == "true");
  } else if (type == "string") {
    need(1);
    store->SetString(key, a[2]);
  } else if (type == "vector") {
    need(3);
    store->SetVector(key, {float(Number(a[2])), float(Number(a[3])), float(Number(a[4]))});
  } else {
    throw BadScript(fmt::format("set takes int, long, float, bool, string or vector, not \"{}\"", type));
  }
}

// Writes a stored value as the text that print shows and expect compares. A store that is not open
// and a key that is not there both give "absent".
std::string StoreValueText(const std::string& key) {
  engine::Store* store = engine::store::Current();
  auto value = store ? store->Value(key) : std::nullopt;
  if (!value) return "absent";
  // The return type is spelled out because visit needs the same one for every kind of value, and
  // the bool branch alone would give a character pointer.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The kinds are told apart before the general branch: to_string would write a bool as 1 or
        // 0 and a float with six decimals, 0.5 as "0.500000".
        if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, float>)
          return fmt::format("{}", v);
        else if constexpr (std::is_same_v<T, engine::Vec3>)
          return fmt::format("{},{},{}", v.x, v.y, v.z);
        else
          return std::to_string(v);
      },
      *value);
}

}  // namespace play
