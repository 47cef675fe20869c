#include "game/shell/anime_txt.h"

#include <algorithm>
#include <string>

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

void Forget(const engine::Ref<engine::Object>& m) {
  std::erase(_AddAnimeTxtArray, m);
  engine::Destroy(m);
}

void ShowNow(const std::string& msg, float outlineWidth0, float txtW, float alpha, bool isMostFront) {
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
    box->set_local_position({p.x, kStartY, p.z});
    engine::MoveLocal(box, {p.x, kEndY, p.z}, kLifeSec, {.ease = engine::Ease::Linear});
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
