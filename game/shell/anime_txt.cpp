#include "game/shell/anime_txt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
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
constexpr engine::Color kHiddenInk{0, 0, 0, 0}, kInk{0, 0, 0, 1};
constexpr float kFadeTxtSec = 1;
// Stacking: a line's height per unit of font size, the template's font size, and the space kept
// between two notices on screen, canvas units.
constexpr float kLineHeight = 1.35f, kTemplateFontSize = 25, kStackGap = 6;
// The band a notice may start in: lower ones would slide onto the touch menu and the joystick,
// higher ones under the top bar of buttons.
constexpr float kLowestStartY = 30, kHighestStartY = 150;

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

float AnimeTxtStartY(float height, std::vector<AnimeTxtSpan> live) {
  // Every notice slides at the same speed, so one placed clear of the others stays clear. Below them
  // first, where the eye reads on; above them when that would reach the touch menu and joystick;
  // in a burst too long for either, over the others at the usual place.
  auto clear_of = [&](float direction) {
    std::sort(live.begin(), live.end(), [direction](const AnimeTxtSpan& a, const AnimeTxtSpan& b) {
      return a.y * direction < b.y * direction;
    });
    float y = kStartY;
    for (const AnimeTxtSpan& o : live) {
      float apart = (height + o.height) / 2 + kStackGap;
      if (std::abs(y - o.y) < apart) y = o.y + direction * apart;
    }
    return y;
  };
  if (float below = clear_of(-1); below >= kLowestStartY) return below;
  if (float above = clear_of(1); above <= kHighestStartY) return above;
  return kStartY;
}

namespace {

float StartYClearOfLive(std::string_view msg) {
  std::vector<AnimeTxtSpan> live;
  for (const engine::Ref<engine::Object>& m : _AddAnimeTxtArray)
    if (m) live.push_back({BoxY(m), TextHeight(TextOf(m))});
  return AnimeTxtStartY(TextHeight(msg), std::move(live));
}

void Forget(const engine::Ref<engine::Object>& m) {
  std::erase(_AddAnimeTxtArray, m);
  engine::Destroy(m);
}

void ShowNow(const std::string& msg, float outlineWidth0, float txtW, float alpha, bool isMostFront) {
  const float start_y = StartYClearOfLive(msg);
  engine::Ref<engine::Object> m = AddChild(isMostFront ? "Prefab/TextMostFront" : "Prefab/Text");
  if (!m) return;
  _AddAnimeTxtArray.push_back(m);
  engine::Ref<engine::Object> box = FindChild(m, "TextName");
  engine::Ref<engine::ui::Text> label = box ? box->GetInChildren<engine::ui::Text>(true) : nullptr;
  if (label) {
    label->set_text(msg);
    if (txtW > 0)
      if (auto rect = box->Get<engine::ui::RectTransform>()) rect->size_delta = {txtW, txtW};
    if (outlineWidth0 >= 0) label->outline_width = outlineWidth0;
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
}

}  // namespace

float AnimeTxtDelay(float now, float& lastCallTime) {
  float delay = kSpacingSec - (now - lastCallTime);
  lastCallTime = now;
  return delay;
}

void AddAnimeTxt(std::string_view msg, float outlineWidth0, float /*animeSec*/, float txtW, bool /*isYHosei*/,
                 bool /*isHideIgnore*/, float /*startY_add*/, float alpha, bool isMostFront) {
  float delay = AnimeTxtDelay(float(engine::time::Game()), _lastAnimeTxtTime);
  SetTimeout([text = std::string(msg), outlineWidth0, txtW, alpha,
              isMostFront] { ShowNow(text, outlineWidth0, txtW, alpha, isMostFront); },
             std::max(0.0f, delay));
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
