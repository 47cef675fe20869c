// Keyboard, pointer and text input, fed by the platform each frame and read by UI and game.
// The mouse is one finger. Losing focus releases held keys.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::input {

enum class Key {
  Unknown,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Up,
  Down,
  Left,
  Right,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  Shift,
  Ctrl,
  Alt,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};
Key KeyFromName(std::string_view name);  // "W", "Left", "Space"...
std::string_view KeyName(Key key);

bool Held(Key key);
bool Pressed(Key key);   // went down this frame
bool Released(Key key);  // went up this frame

// The pointer in window pixels, origin top-left.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerPressed();
bool PointerReleased();
Vec2 PointerDelta();  // pixels moved this frame
float WheelDelta();   // notches this frame, up positive

// Text typed this frame (UTF-8), and the composition shown while an IME is open.
const std::string& TypedText();
const std::string& Composition();
// While text input is on, letters, digits and Space arrive only as text; editing keys (Backspace,
// Enter, arrows...) come through Pressed(), repeating while held.
void SetTextInput(bool on);  // on only while a text field has focus
bool TextInputOn();
// Where the focused field is, in the pointer's pixels, so the IME shows its candidates beside it.
void SetTextInputArea(Vec2 top_left, Vec2 size);

// ---- Feeding, by the platform (or the scripted player)
void BeginFrame();  // clears the per-frame edges
void FeedKey(Key key, bool down);
void FeedPointer(Vec2 position, bool down);
void FeedPointerMove(Vec2 position);
void FeedWheel(float notches);
void FeedText(std::string_view utf8);
void FeedComposition(std::string_view utf8);
void ReleaseAll();  // focus lost
void SetTextInputHandler(std::function<void(bool)> platform_switch);
void SetTextInputAreaHandler(std::function<void(Vec2 top_left, Vec2 size)> platform_area);

}  // namespace engine::input
