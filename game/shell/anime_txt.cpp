#include "game/shell/anime_txt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/aside.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cover.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/rich_text.h"
#include "game/shell/balanced_wrap.h"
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
// The outline of a panel's own notice, as its callers give the others.
constexpr float kPanelOutline = 0.16f;
// A notice read this long may go early to make room for one that waits; it fades out in kHurrySec.
constexpr float kReadSec = 1, kHurrySec = 0.3f;
// How often a text held back by a covering panel or by notices filling the band looks again.
constexpr float kHeldPollSec = 0.25f;
// Stacking: a line's height per unit of font size, the template's font size, and the space kept
// between two notices on screen, canvas units.
constexpr float kLineHeight = 1.35f, kTemplateFontSize = 25, kStackGap = 6;
// The lowest a notice may start: lower ones would slide onto the touch menu and the joystick.
constexpr float kLowestStartY = 30;
// The notices' column: at most the template's box, at least this wide to read, and this far from the
// view's edges and from what stands at its sides, canvas units.
constexpr float kColumnMaxWidth = 720, kColumnMinWidth = 360, kColumnEdge = 10;
// Narrower than kColumnMinWidth, an open part beside a panel still beats running under the panel,
// down to this width (the home screen's button row leaves 344).
constexpr float kColumnLeastWidth = 340;
// How far above and below the course of the notices a side panel or button row narrows their column.
constexpr float kBandReach = 40;

// The height the letters of msg take, wrapped at `width` (none: at its own line breaks only); measured
// alike in every window, so that notices stack and wait alike in all of them.
float MeasuredHeight(std::string_view msg, float width) {
  return WrappedHeight(msg, width, kTemplateFontSize);
}

// Pixels a canvas unit of the notices' canvas, which fits the whole reference in the window.
float NoticeScale(engine::Vec2 window) {
  return std::min(window.x / engine::ui::kReferenceSize.x, window.y / engine::ui::kReferenceSize.y);
}

// What stands at the sides of the notices' course now, canvas units from the centre.
std::vector<AnimeTxtSide> SidesNow(engine::Vec2 window) {
  const float scale = NoticeScale(window);
  const float band_top = kStartY + kBandReach, band_bottom = kLowestStartY - (kStartY - kEndY) - kBandReach;
  std::vector<AnimeTxtSide> sides;
  for (const engine::render::PixelRect& r : engine::ui::ShownAsides()) {
    const float top = (window.y / 2 - r.y) / scale, bottom = (window.y / 2 - r.y - r.h) / scale;
    if (bottom > band_top || top < band_bottom) continue;
    sides.push_back({(r.x - window.x / 2) / scale, (r.x + r.w - window.x / 2) / scale});
  }
  return sides;
}

AnimeTxtColumn ColumnNow() {
  const engine::Vec2 window = engine::ui::ScreenSize();
  return AnimeTxtColumnBeside(window.x / NoticeScale(window), SidesNow(window));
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

float AnimeTxtHeight(std::string_view msg, float width) {
  // Each of its own lines is kept as tall as its biggest size tag calls for, with room for the
  // outline; the lines it breaks into in the column add to that in proportion.
  float size = 0;
  for (size_t at = msg.find("<size="); at != std::string_view::npos; at = msg.find("<size=", at + 1))
    size = std::max(size, std::strtof(std::string(msg.substr(at + 6, 8)).c_str(), nullptr));
  if (size <= 0) size = kTemplateFontSize;
  const float lines = 1 + float(std::count(msg.begin(), msg.end(), '\n'));
  const float unwrapped = MeasuredHeight(msg, -1), wrapped = MeasuredHeight(msg, width);
  return lines * size * kLineHeight * (unwrapped > 0 ? std::max(1.0f, wrapped / unwrapped) : 1);
}

std::optional<float> AnimeTxtStartY(float height, const std::vector<AnimeTxtSpan>& live, float top) {
  // Every notice slides at the same speed, so one placed clear of the others stays clear. A new one
  // goes below every notice on screen, so that the column reads from the oldest down to the newest;
  // when that would reach the touch menu and joystick, it waits for the column to clear.
  float y = top;
  for (const AnimeTxtSpan& o : live) y = std::min(y, o.y - (height + o.height) / 2 - kStackGap);
  if (y < top - (kStartY - kLowestStartY)) return std::nullopt;
  return y;
}

AnimeTxtColumn AnimeTxtColumnBeside(float view_width, const std::vector<AnimeTxtSide>& sides) {
  // What stands left of the centre pushes the column's left edge right, and the rest its right edge left.
  float left = -view_width / 2 + kColumnEdge, right = view_width / 2 - kColumnEdge;
  for (const AnimeTxtSide& s : sides) {
    if (s.left + s.right < 0)
      left = std::max(left, s.right + kColumnEdge);
    else
      right = std::min(right, s.left - kColumnEdge);
  }
  // Centred while that leaves a column wide enough to read; beside a side panel otherwise.
  const float half = std::min({kColumnMaxWidth / 2, right, -left});
  if (2 * half >= kColumnMinWidth) return {0, 2 * half};
  if (right - left < kColumnLeastWidth) return {0, kColumnMinWidth};
  return {(left + right) / 2, std::min(right - left, kColumnMaxWidth)};
}

namespace {

void Forget(const engine::Ref<engine::Object>& m) {
  std::erase(_AddAnimeTxtArray, m);
  engine::Destroy(m);
}

// Where a notice goes: its column and the height it takes there.
struct Placement {
  AnimeTxtColumn column;
  float height;
};

Placement PlaceIn(std::string_view msg, AnimeTxtColumn column, float txtW) {
  if (txtW > 0) column.width = std::min(column.width, txtW);
  // A text that breaks into more lines in the column gets them alike.
  column.width = BalancedWidth(msg, column.width, kTemplateFontSize);
  return {column, AnimeTxtHeight(msg, column.width)};
}

// Where a notice on screen stands now. A side panel that opens or closes while it rises changes the
// open column: the notice moves into the new one, as a notice shown then would, so that it is never
// cut at the panel's edge for the rest of its course.
struct Fit {
  AnimeTxtColumn open;  // the column it was fitted to
  Placement at;
};

void Refit(Fit& fit, const engine::Ref<engine::Object>& box, std::string_view msg, float txtW) {
  const AnimeTxtColumn open = ColumnNow();
  if (open == fit.open) return;
  fit.open = open;
  fit.at = PlaceIn(msg, open, txtW);
  if (auto rect = box->Get<engine::ui::RectTransform>()) rect->size_delta.x = fit.at.column.width;
}

engine::Ref<engine::Object> ShowNow(const WaitingAnimeTxt& next, const std::shared_ptr<Fit>& fit,
                                    float start_y) {
  const Placement& at = fit->at;
  engine::Ref<engine::Object> m = AddChild(next.isMostFront ? "Prefab/TextMostFront" : "Prefab/Text");
  if (!m) return {};
  _AddAnimeTxtArray.push_back(m);
  if (next.screen)
    if (auto canvas = m->Get<engine::ui::Canvas>()) canvas->belongs_to = next.screen;
  engine::Ref<engine::Object> box = FindChild(m, "TextName");
  engine::Ref<engine::ui::Text> label = box ? box->GetInChildren<engine::ui::Text>(true) : nullptr;
  if (label) {
    label->set_text(next.msg);
    if (auto rect = box->Get<engine::ui::RectTransform>())
      rect->size_delta = {at.column.width, next.txtW > 0 ? next.txtW : rect->size_delta.y};
    if (next.outlineWidth0 >= 0) label->outline_width = std::max(next.outlineWidth0, kReadableOutline);
    label->color = kHiddenInk;
    SetTimeout(
        [label] {
          if (label) label->color = kInk;
        },
        kColourDelaySec);
  }
  if (box) {
    engine::Vec3 p = box->local_position();
    box->set_local_position({at.column.x, start_y, p.z});
    // The slide writes the whole position; the open column then sets its x.
    auto keep_in_column = [fit, box, msg = next.msg, txtW = next.txtW] {
      if (!box) return;
      Refit(*fit, box, msg, txtW);
      engine::Vec3 now = box->local_position();
      if (now.x != fit->at.column.x) box->set_local_position({fit->at.column.x, now.y, now.z});
    };
    engine::MoveLocal(box, {at.column.x, start_y - (kStartY - kEndY), p.z}, kLifeSec,
                      {.ease = engine::Ease::Linear, .on_update = std::move(keep_in_column)});
  }
  auto fade = m->GetInChildren<engine::ui::FadeGroup>(true);
  if (fade) {
    fade->alpha = 0;
    fade->FadeTo(next.alpha, kFadeInSec);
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

// Each notice on screen: when it appeared (real clock), where it stands and the height it takes, the
// panel it belongs to (none for most), and whether it was sent off early.
struct Shown {
  engine::Ref<engine::Object> text;
  double at;
  std::shared_ptr<Fit> fit;
  engine::Ref<engine::Object> screen;
  bool hurried = false;
};
std::vector<Shown> _shown;

// Shows the waiting notice `next` fitted to the open column at y start_y, and keeps track of it.
void ShowAndRecord(const WaitingAnimeTxt& next, const Placement& at, float start_y, double now) {
  auto fit = std::make_shared<Fit>(Fit{ColumnNow(), at});
  engine::Ref<engine::Object> text = ShowNow(next, fit, start_y);
  std::erase_if(_shown, [](const Shown& s) { return !s.text; });
  if (text) _shown.push_back({std::move(text), now, std::move(fit), next.screen});
}

// The notices on screen that a new one must stay clear of: all of them, or only those over the same
// panel when it belongs to one (the others pass behind that panel).
std::vector<AnimeTxtSpan> LiveSpans(const engine::Ref<engine::Object>& screen) {
  std::vector<AnimeTxtSpan> live;
  for (const Shown& s : _shown)
    if (s.text && (!screen || s.screen == screen)) live.push_back({BoxY(s.text), s.fit->at.height});
  return live;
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

bool Shown(const engine::Ref<engine::Object>& screen) { return screen && screen->active_in_hierarchy(); }

// A notice of a panel that has closed before its turn tells of something no longer there.
void DropOrphans() {
  std::erase_if(_waitingAnimeTxt, [](const WaitingAnimeTxt& w) { return w.belongs && !Shown(w.screen); });
}

// Shows the first waiting notice of a shown panel that nothing else covers, ahead of those held back
// by that panel; whether it did.
bool ShowOneOverItsPanel(double now) {
  for (auto it = _waitingAnimeTxt.begin(); it != _waitingAnimeTxt.end(); ++it) {
    if (!it->belongs || engine::ui::ViewCoveredBesides(*it->screen)) continue;
    Placement at = PlaceIn(it->msg, ColumnNow(), it->txtW);
    std::optional<float> start_y = AnimeTxtStartY(at.height, LiveSpans(it->screen), it->top);
    if (!start_y) return false;
    ShowAndRecord(*it, at, *start_y, now);
    _waitingAnimeTxt.erase(it);
    return true;
  }
  return false;
}

// Shows the waiting texts whose time has come, in order, while there is room for them; then looks
// again when the next is due, or soon when one is held back.
void NextAnimeTxt() {
  DropOrphans();
  while (!_waitingAnimeTxt.empty()) {
    const double now = engine::time::Unscaled();
    if (ShowOneOverItsPanel(now)) continue;
    const WaitingAnimeTxt& next = _waitingAnimeTxt.front();
    if (next.due > now) {
      _animeTxtTurn = SetTimeout(NextAnimeTxt, float(next.due - now));
      return;
    }
    // A panel or dialog over the view would hide it, or it would be drawn over the panel: it waits.
    if (engine::ui::ViewCovered() || next.belongs) {
      _animeTxtTurn = SetTimeout(NextAnimeTxt, kHeldPollSec);
      return;
    }
    ReplaceOlderCount(next.msg);
    Placement at = PlaceIn(next.msg, ColumnNow(), next.txtW);
    std::optional<float> start_y = AnimeTxtStartY(at.height, LiveSpans({}));
    if (!start_y) {
      HurryOldest(now);
      _animeTxtTurn = SetTimeout(NextAnimeTxt, kHeldPollSec);
      return;
    }
    ShowAndRecord(next, at, *start_y, now);
    _waitingAnimeTxt.pop_front();
  }
}

// Lets the line move on at the next update, or when its timer fires.
void TakeTurn(float delay) {
  if (!_animeTxtTurn.alive()) _animeTxtTurn = SetTimeout(NextAnimeTxt, delay);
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
  TakeTurn(delay);
}

void AddAnimeTxtOver(engine::Ref<engine::Object> screen, std::string_view msg, float top, float alpha) {
  if (!Readable(msg) || !Shown(screen)) return;
  AnimeTxtDelay(float(engine::time::Game()), _lastAnimeTxtTime);
  WaitingAnimeTxt w{std::string(msg), kPanelOutline, 0, alpha, false, engine::time::Unscaled()};
  w.screen = std::move(screen);
  w.belongs = true;
  w.top = top;
  _waitingAnimeTxt.push_back(std::move(w));
  // Its panel is up now: it need not wait for the line's timer.
  _animeTxtTurn.Kill();
  TakeTurn(0);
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
