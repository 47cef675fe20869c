// The UI's part of the frame. Early (input phase): hit-test the pointer topmost first against the
// layout the last frame drew, and hand presses, drags, the wheel and typed text to elements. Late
// (visibility phase, after game code has moved things): lay out every canvas and submit the frame's
// quads to the renderer. The layout is made once a frame: the early half lays out anew only when
// something was shown, hidden, moved, reordered or made a canvas, or the window was resized, since.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

// Registers the UI component types and the platform's drawn web view, warms the fonts up and adds
// the two phase hooks
// ("ui.pointer" to Phase::Input, "ui.draw" to Phase::Visibility). Install after the platform, whose
// input hook must feed the frame's events first.
void InstallUi();
// Component types by name for content: Canvas, RectTransform, Image, PlainText, Label, Button, Slider,
// FadeGroup, ScrollView, TextField, Joystick, DragArea, WebView.
void RegisterUiComponents();

// The two halves of the frame, for the hooks and for tests. UpdateUi lays out first, always (tools
// call it after moving things); the input hook calls UpdateUiOnLastLayout.
void UpdateUi();
void UpdateUiOnLastLayout();
DrawList BuildDrawList();

// The topmost raycast target under a window pixel, as the pointer sees it: hidden objects, culled rows,
// clipped parts and fade groups that do not block are skipped. Null when the pixel is free.
Ref<Object> HitTest(Vec2 pixel);
// The first object of another canvas drawn after o whose picture overlaps o's rectangle as last laid
// out: another panel, strip or dialog covering a part of it. Null when o is drawn whole (or was not
// laid out). Shadows count; empty texts, clear images and faded-out groups draw nothing.
Ref<Object> DrawnOver(const Object& o);
// The pointer is over a raycast target (the game then ignores the tap in the world).
bool PointerOverUi();

// The window size the UI lays out for; by default the renderer's. Tests and captures fix one.
void SetScreenSize(std::optional<Vec2> pixels);
Vec2 ScreenSize();

struct UiStats {
  size_t laid_out = 0;   // objects laid out in the last pass
  size_t culled = 0;     // rows of scroll views left out
  size_t quads = 0;      // in the last draw list
  uint64_t layouts = 0;  // passes laid out since the start
};
const UiStats& Stats();

}  // namespace engine::ui
