// Rising texts: short notices that need no answer (a reward, a cleared quest, an unlock). Each lasts
// 4 s, sliding and fading; successive ones are spaced about 2 s apart so a burst does not pile up.
// One that appears while others are still on screen starts below them, so the column reads from the
// oldest down; when there is no room below, it waits its turn, so no notice ever covers another or
// comes out of order. While a panel or dialog covers the view (engine/ui/cover.h), new ones wait and
// appear when it closes, and those already rising pass behind it; a panel's own notice rises over it.
// They keep to a column of the open view, beside the side panels and button rows (engine/ui/aside.h),
// and one on screen moves into the new column when such a panel opens or closes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Com {

// Shows msg (tags allowed) as a rising text 2 s after the previous call, or at once when that was
// 2 s or more ago, and later while the notices on screen leave no room for it or the view is covered. A count
// that changes while its notice still waits ("8 left", then "7 left") updates the waiting notice instead of
// queueing another. A text with nothing to read is not shown. outlineWidth0 < 0 keeps the template's outline,
// txtW > 0 sizes the label; alpha is the opacity it fades in to. animeSec, isYHosei, isHideIgnore and
// startY_add change nothing: every notice takes the same 4-second course.
void AddAnimeTxt(std::string_view msg, float outlineWidth0 = 0.16f, float animeSec = 4, float txtW = 0,
                 bool isYHosei = false, bool isHideIgnore = false, float startY_add = 0, float alpha = 1,
                 bool isMostFront = false);
// A notice of the covering panel `screen`, shown now: it rises over that panel at once, starting at y
// `top` (canvas units; a panel knows where it has room), ahead of the notices the panel holds back, in
// front of the panel and beneath anything opened over it. It still counts for the spacing of the others,
// and is dropped if the panel closes before its turn.
void AddAnimeTxtOver(engine::Ref<engine::Object> screen, std::string_view msg, float top, float alpha = 1);

// A rising text waiting for its turn.
struct WaitingAnimeTxt {
  std::string msg;
  float outlineWidth0, txtW, alpha;
  bool isMostFront;
  double due;  // the real clock's time from which it may appear
  // One of a panel (AddAnimeTxtOver): that panel and where over it the notice starts.
  bool belongs = false;
  engine::Ref<engine::Object> screen;
  float top = 0;
};
// In the order of the calls; the front one is next.
inline std::deque<WaitingAnimeTxt> _waitingAnimeTxt;

// Destroys the rising texts on screen at once; ones still waiting for their turn appear later.
void RemoveAllAnimeTxt();
// msg at (x0, y0), fading in over 1 s and out over 1 s from showSec on.
void FadeTxt(std::string_view msg, float x0, float y0, float showSec, float showDelay = 0);
// A springy bounce of m's scale, settling back where it was.
void Poyon(engine::Ref<engine::Object> m);

// A rising text on screen: the centre of its box and its height, canvas units.
struct AnimeTxtSpan {
  float y, height;
};
// The height msg takes wrapped in a column `width` wide, canvas units; the same in every window.
float AnimeTxtHeight(std::string_view msg, float width);
// Where a text `height` tall starts: at the top of its course (the usual 120), or just below the lowest
// of the live ones when it would meet them; none when that is more than 90 below the top.
std::optional<float> AnimeTxtStartY(float height, const std::vector<AnimeTxtSpan>& live, float top = 120);

// The notices' column: its centre and width, canvas units from the centre of the view.
struct AnimeTxtColumn {
  float x, width;
  bool operator==(const AnimeTxtColumn&) const = default;
};
// The x extent of a panel or a row of buttons at the side of the notices' course.
struct AnimeTxtSide {
  float left, right;
};
// The column in a view `view_width` wide with those at its sides: centred, at most 720 wide and clear
// of them by 10, while that leaves 360 or more; else in the middle of the open part beside them, while
// that is 340 or more wide; else centred, 360 wide.
AnimeTxtColumn AnimeTxtColumnBeside(float view_width, const std::vector<AnimeTxtSide>& sides);

// How long a call made at `now` waits, given the previous call's time (which it then becomes).
float AnimeTxtDelay(float now, float& lastCallTime);
// Whether b is a (maybe newer) form of a that differs from it only in its numbers.
bool SameButForNumbers(std::string_view a, std::string_view b);

}  // namespace Com
