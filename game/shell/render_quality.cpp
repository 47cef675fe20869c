#include "game/shell/render_quality.h"

#include <initializer_list>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/home/edit_manager.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/placement.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace {

constexpr int kQualityLow = 1, kQualityMiddle = 2, kQualityHigh = 3;
constexpr float kShareLow = 0.5f, kShareMiddle = 0.8f;
// A window wider than 16:9 lets the canvases follow its height: our panels and buttons are placed
// from the canvas's centre, so any share of the width would push the header row and the jump button
// past the window's edges (at 2:1 a share of 0.7 already cut the header in half).
constexpr float kWideMatch = 1;
constexpr float kHeaderBaseY = 200, kHeaderExtraY = 30;

void Rise(const engine::Ref<engine::Object>& m, float dy) {
  if (m) Com::PosY(m, m->local_position().y + dy);
}

// The canvas that scales m: its own, or the one of the panel it sits in.
void Match(const engine::Ref<engine::Object>& m) {
  if (!m) return;
  if (auto canvas = m->GetInParent<engine::ui::Canvas>()) canvas->match = kWideMatch;
}

void MatchChildren(const engine::Ref<engine::Object>& parent, std::initializer_list<std::string_view> names) {
  if (!parent) return;
  for (std::string_view name : names) Match(parent->Find(name));
}

}  // namespace

float LowResolutionCamera::Factor(int quality) {
  if (quality == kQualityLow) return kShareLow;
  if (quality == kQualityMiddle) return kShareMiddle;
  return 1;
}

void LowResolutionCamera::UpdateResolution() {
  int q = Com::LoadLocalInt("quality", kQualityHigh);
  engine::Vec2 screen = engine::ui::ScreenSize();
  float factor = Factor(q);
  width = int(factor * screen.x);
  height = int(factor * screen.y);
  // The renderer keeps one scaled target for the 3D view and releases the one it replaces at once,
  // so changing the quality again and again holds no more memory than the last size needs.
  engine::render::SetQuality(q == kQualityLow || q == kQualityMiddle ? q : kQualityHigh);
}

namespace Com {

float HeaderYForNarrow(float d) { return d * kHeaderBaseY + (d - 1) * kHeaderExtraY; }

void UpdateUiRate() {
  engine::Vec2 screen = engine::ui::ScreenSize();
  if (screen.y <= 0) return;
  float r = screen.x / screen.y;
  _screen_rate_diff = r / kAspect16x9;
  float d = kAspect16x9 / r;
  _screen_rate_diff2 = d;
  _matchWidthOrHeight = 0;
  if (d > 1) {
    // The header row rises with the taller canvas: a button on the row's line (y 200) lands on
    // HeaderYForNarrow, and what sits above or below it keeps its distance, so the coins and the
    // name under them never run into each other.
    float rise = HeaderYForNarrow(d) - kHeaderBaseY;
    if (Main::_isGame) {
      // Our game header shows the coins as "TxtCoin" and has a ranking button; they rise with the
      // buttons beside them.
      if (GameManager::_UI_Param)
        for (std::string_view name : {"BtnCoinAdd", "TxtCoin", "BtnSetting", "BtnRetire", "BtnWarp",
                                      "BtnSeiseki", "BtnQuest", "BtnShare", "BtnRanking"})
          Rise(GameManager::_UI_Param->Find(name), rise);
    } else {
      // The whole header row rises together: ranking and share stay beside the record button.
      for (std::string_view name : {"BtnSetting", "BtnCoinAdd", "TxtName", "BtnSeiseki", "BtnRanking",
                                    "BtnCamera", "HeaderImageBorder"})
        Rise(engine::Find(name), rise);
    }
  } else if (d < 1) {
    _matchWidthOrHeight = kWideMatch;
    if (Main::_isGame) {
      for (const engine::Ref<engine::Object>& m :
           {GameManager::_UI_Param, GameManager::_GameBtn, GameManager::_MiniBtns, GameManager::_GameOver,
            GameManager::_GameOverLoading})
        Match(m);
      Match(engine::Find("OpBanner"));
      MatchChildren(GameManager::_UI,
                    {"UI_Setting", "UI_Quest", "UI_Warp", "UI_Seiseki", "CanvasBlood", "ScrollCanvas"});
    } else {
      Match(EditManager::_Btns);
      Match(EditManager::_Header);
      MatchChildren(Main::_EditRoot, {"UI_Seiseki", "Setting"});
    }
  }
}

}  // namespace Com
