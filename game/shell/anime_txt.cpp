#include "game/shell/anime_txt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/cover.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/rich_text.h"
#include "game/shell/com.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"

namespace Com {
namespace {

// Every notice: a 2 s spacing, 4 s on screen, 0.5 s in, 1 s out, sliding from y 120 down to 40.
constexpr float kSpacingSec = 2, kLifeSec = 4, kFadeInSec = 0.5f, kFadeOutSec = 1;
constexpr float kStartY = 120, kEndY = 40;
// The label's own colour turns on a moment after it appears, once its fade has begun.
constexpr float kColourDelaySec = 0.01f;
// The thinnest outline a rising text gets, whatever its caller asks: the texts rise at 0.7 opacity
// over a pale sky and bright walls, and at the usual 0.16 white letters with a hairline edge were
// hard to read (the home's lock message, the warp notices).
constexpr float kReadableOutline = 0.3f;
constexpr engine::Color kHiddenInk{0, 0, 0, 0}, kInk{0, 0, 0, 1};
constexpr float kFadeTxtSec = 1;
// A notice read this long may go early to make room for one that waits; it fades out in kHurrySec.
constexpr float kReadSec = 1, kHurrySec = 0.3f;
// How often a text held back by a covering panel or by notices filling the band looks again.
constexpr float kHeldPollSec = 0.25f;
// Stacking: a line's height per unit of font size, the template's font size, and the space kept
// between two notices on screen, canvas units.
constexpr float kLineHeight = 1.35f, kTemplateFontSize = 25, kStackGap = 6;
// The lowest a notice may start: lower ones would slide onto the touch menu and the joystick.
constexpr float kLowestStartY = 30;

// Tall enough for the biggest size tag on each line; texts rarely wrap inside the 720-unit box.
float TextHeight(std::string_view msg) {
  float size = 0;
  for (size_t at = msg.find("<size="); at != std::string_view::npos; at = msg.find("<size=", at + 1))
    size = std::max(size, std::strtof(std::string(msg.substr(at + 6, 8)).c_str(), nullptr));
  if (size <= 0) size = kTemplateFontSize;
  float lines = 1 + float(std::count(msg.begin(), msg.end(), '\n'));
  return lines * size * kLineHeight;
}

std::string_view TextOf(const engine::Ref<engine::Object>& m) {
  engine::Ref<engine::Object> box = m ? FindChild(m, "TextName") : nullptr;
  engine::Ref<engine::ui::Text> label = box ? box->GetInChildren<engine::ui::Text>(true) : nullptr;
  return label ? std::string_view(label->text()) : std::string_view();
}

float BoxY(const engine::Ref<engine::Object>& m) {
  engine::Ref<engine::Object> box = m ? FindChild(m, "TextName") : nullptr;
  return box ? box->local_position().y : kStartY;
}

}  // namespace

std::optional<float> AnimeTxtStartY(float height, const std::vector<AnimeTxtSpan>& live) {
  // Every notice slides at the same speed, so one placed clear of the others stays clear. A new one
  // goes below every notice on screen, so that the column reads from the oldest down to the newest;
  // when that would reach the touch menu and joystick, it waits for the column to clear.
  float y = kStartY;
  for (const AnimeTxtSpan& o : live) y = std::min(y, o.y - (height + o.height) / 2 - kStackGap);
  if (y < kLowestStartY) return std::nullopt;
  return y;
}

namespace {

std::optional<float> StartYClearOfLive(std::string_view msg) {
  std::vector<AnimeTxtSpan> live;
  for (const engine::Ref<engine::Object>& m : _AddAnimeTxtArray)
    if (m) live.push_back({BoxY(m), TextHeight(TextOf(m))});
  return AnimeTxtStartY(TextHeight(msg), live);
}

void Forget(const engine::Ref<engine::Object>& m) {
  std::erase(_AddAnimeTxtArray, m);
  engine::Destroy(m);
}

engine::Ref<engine::Object> ShowNow(const std::string& msg, float start_y, float outlineWidth0, float txtW,
                                    float alpha, bool isMostFront) {
  engine::Ref<engine::Object> m = AddChild(isMostFront ? "Prefab/TextMostFront" : "Prefab/Text");
  if (!m) return {};
  _AddAnimeTxtArray.push_back(m);
  engine::Ref<engine::Object> box = FindChild(m, "TextName");
  engine::Ref<engine::ui::Text> label = box ? box->GetInChildren<engine::ui::Text>(true) : nullptr;
  if (label) {
    label->set_text(msg);
    if (txtW > 0)
      if (auto rect = box->Get<engine::ui::RectTransform>()) rect->size_delta = {txtW, txtW};
    if (outlineWidth0 >= 0) label->outline_width = std::max(outlineWidth0, kReadableOutline);
    label->color = kHiddenInk;
    SetTimeout(
        [label] {
          if (label) label->color = kInk;
        },
        kColourDelaySec);
  }
  if (box) {
    engine::Vec3 p = box->local_position();
    box->set_local_position({p.x, start_y, p.z});
    engine::MoveLocal(box, {p.x, start_y - (kStartY - kEndY), p.z}, kLifeSec, {.ease = engine::Ease::Linear});
  }
  auto fade = m->GetInChildren<engine::ui::FadeGroup>(true);
  if (fade) {
    fade->alpha = 0;
    fade->FadeTo(alpha, kFadeInSec);
  }
  engine::After(m, kLifeSec - kFadeOutSec,
                [m, fade] {
                  if (fade)
                    fade->FadeTo(0, kFadeOutSec, {.on_complete = [m] { Forget(m); }});
                  else
                    Forget(m);
                },
                {.clock = engine::Clock::Game});
  return m;
}

}  // namespace

float AnimeTxtDelay(float now, float& lastCallTime) {
  float delay = kSpacingSec - (now - lastCallTime);
  lastCallTime = now;
  return delay;
}

bool SameButForNumbers(std::string_view a, std::string_view b) {
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  auto drop_digits = [&](std::string_view s) {
    std::string out;
    for (char c : s)
      if (!is_digit(c)) out += c;
    return out;
  };
  return a != b && std::any_of(a.begin(), a.end(), is_digit) && drop_digits(a) == drop_digits(b);
}

namespace {

// The one timer that lets the line of waiting texts move on; dead when nothing waits.
engine::Timer _animeTxtTurn;

// When each notice on screen appeared (real clock), oldest first, and whether it was sent off early.
struct Shown {
  engine::Ref<engine::Object> text;
  double at;
  bool hurried = false;
};
std::vector<Shown> _shown;

void RecordShown(engine::Ref<engine::Object> text, double now) {
  std::erase_if(_shown, [](const Shown& s) { return !s.text; });
  if (text) _shown.push_back({std::move(text), now});
}

// A burst longer than the band holds would otherwise keep the last of it waiting for many seconds,
// until it tells of a place long left: the oldest notice, once read, fades out early instead, one
// at a time.
void HurryOldest(double now) {
  std::erase_if(_shown, [](const Shown& s) { return !s.text; });
  for (Shown& s : _shown) {
    if (s.hurried || now - s.at < kReadSec) return;
    s.hurried = true;
    engine::Ref<engine::Object> m = s.text;
    if (auto fade = m->GetInChildren<engine::ui::FadeGroup>(true))
      fade->FadeTo(0, kHurrySec, {.on_complete = [m] { Forget(m); }});
    else
      Forget(m);
    return;
  }
}

// A count on screen ("4 left") gives way to its newer figure, which then takes its place in the line
// instead of stacking a column of falling numbers.
void ReplaceOlderCount(std::string_view msg) {
  std::vector<engine::Ref<engine::Object>> older;
  for (const engine::Ref<engine::Object>& m : _AddAnimeTxtArray)
    if (m && SameButForNumbers(TextOf(m), msg)) older.push_back(m);
  for (const engine::Ref<engine::Object>& m : older) {
    std::erase(_AddAnimeTxtArray, m);
    engine::DestroyNow(m);
  }
}

bool Readable(std::string_view msg) {
  std::string plain = engine::ui::ParseTags(msg).text;
  return plain.find_first_not_of(" \n\t") != std::string::npos;
}

// Shows the waiting texts whose time has come, in order, while there is room for them; then looks
// again when the next is due, or soon when one is held back.
void NextAnimeTxt() {
  while (!_waitingAnimeTxt.empty()) {
    const WaitingAnimeTxt& next = _waitingAnimeTxt.front();
    const double now = engine::time::Unscaled();
    if (next.due > now) {
      _animeTxtTurn = SetTimeout(NextAnimeTxt, float(next.due - now));
      return;
    }
    // A panel or dialog over the view would hide it, or it would be drawn over the panel: it waits.
    if (engine::ui::ViewCovered()) {
      _animeTxtTurn = SetTimeout(NextAnimeTxt, kHeldPollSec);
      return;
    }
    ReplaceOlderCount(next.msg);
    std::optional<float> start_y = StartYClearOfLive(next.msg);
    if (!start_y) {
      HurryOldest(now);
      _animeTxtTurn = SetTimeout(NextAnimeTxt, kHeldPollSec);
      return;
    }
    RecordShown(ShowNow(next.msg, *start_y, next.outlineWidth0, next.txtW, next.alpha, next.isMostFront),
                now);
    _waitingAnimeTxt.pop_front();
  }
}

}  // namespace

void AddAnimeTxt(std::string_view msg, float outlineWidth0, float /*animeSec*/, float txtW, bool /*isYHosei*/,
                 bool /*isHideIgnore*/, float /*startY_add*/, float alpha, bool isMostFront) {
  if (!Readable(msg)) return;
  // A count that changed while its notice waited: the newer number is the one worth reading.
  if (!_waitingAnimeTxt.empty() && SameButForNumbers(_waitingAnimeTxt.back().msg, msg)) {
    _waitingAnimeTxt.back().msg = std::string(msg);
    return;
  }
  // The spacing is counted on the game clock, the wait on the real one, as the timers count.
  float delay = std::max(0.0f, AnimeTxtDelay(float(engine::time::Game()), _lastAnimeTxtTime));
  _waitingAnimeTxt.push_back(
      {std::string(msg), outlineWidth0, txtW, alpha, isMostFront, engine::time::Unscaled() + delay});
  // Never inside the call: the text appears at the next update at the soonest.
  if (!_animeTxtTurn.alive()) _animeTxtTurn = SetTimeout(NextAnimeTxt, delay);
}

void RemoveAllAnimeTxt() {
  for (const engine::Ref<engine::Object>& m : _AddAnimeTxtArray) engine::DestroyNow(m);
  _AddAnimeTxtArray.clear();
}

void FadeTxt(std::string_view msg, float x0, float y0, float showSec, float /*showDelay*/) {
  engine::Ref<engine::Object> m = AddChild("Prefab/FadeTxt");
  if (!m) return;
  engine::Ref<engine::ui::Text> label = m->GetInChildren<engine::ui::Text>(true);
  if (label) {
    label->set_text(std::string(msg));
    label->owner().set_local_position({x0, y0, 0});
  }
  if (engine::Ref<engine::Object> panel = FindChild(m, "Panel")) panel->set_local_position({x0, y0, 0});
  auto fade = m->GetInChildren<engine::ui::FadeGroup>(true);
  if (!fade) return;
  fade->alpha = 0;
  fade->FadeTo(1, kFadeTxtSec);
  engine::After(m, showSec,
                [m, fade] {
                  if (fade) fade->FadeTo(0, kFadeTxtSec, {.on_complete = [m] { engine::Destroy(m); }});
                },
                {.clock = engine::Clock::Game});
}

void Poyon(engine::Ref<engine::Object> m) {
  if (m) engine::PunchScale(m, engine::Vec3(1), 1, 10, 1);
}

}  // namespace Com
