/*
 * Turns fed events into input state that can be polled during a frame. The feed functions write
 * into one shared State, and the query functions read it back without changing it. BeginFrame
 * wipes what belongs to a single frame, so it has to run before that frame's events are fed; held
 * keys, the pointer position and the composition carry over. Text input mode decides whether
 * typing keys count as key presses and whether fed text is accepted, and a platform handler is
 * told when the mode changes.
 */
#include "engine/input/input.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::input {
namespace {

constexpr size_t kKeyCount = size_t(Key::Count);

// held lasts until release, while pressed and released last until the next BeginFrame. A tap that
// starts and ends within one frame leaves both edges set with held false.
struct KeyState {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

struct State {
  std::array<KeyState, kKeyCount> keys{};
  Vec2 pointer{0, 0};
  Vec2 pointer_delta{0, 0};
  KeyState pointer_button;
  float wheel = 0;
  std::string typed;
  std::string composition;
  bool text_input = false;
  std::function<void(bool)> text_input_handler;
  Vec2 area_top_left{0, 0};
  Vec2 area_size{0, 0};
  std::function<void(Vec2, Vec2)> area_handler;
};

State& S() {
  static State state;
  return state;
}

KeyState& StateOf(Key key) { return S().keys[size_t(key)]; }

// Guards the index into the key array: Count is one past its last entry, and Unknown never gets
// state of its own.
bool Valid(Key key) { return key > Key::Unknown && key < Key::Count; }

// Names as scripts and settings write them; the first spelling of a key is its canonical name.
struct NamedKey {
  std::string_view name;
  Key key;
};
constexpr NamedKey kKeyNames[] = {
    {"A", Key::A},
    {"B", Key::B},
    {"C", Key::C},
    {"D", Key::D},
    {"E", Key::E},
    {"F", Key::F},
    {"G", Key::G},
    {"H", Key::H},
    {"I", Key::I},
    {"J", Key::J},
    {"K", Key::K},
    {"L", Key::L},
    {"M", Key::M},
    {"N", Key::N},
    {"O", Key::O},
    {"P", Key::P},
    {"Q", Key::Q},
    {"R", Key::R},
    {"S", Key::S},
    {"T", Key::T},
    {"U", Key::U},
    {"V", Key::V},
    {"W", Key::W},
    {"X", Key::X},
    {"Y", Key::Y},
    {"Z", Key::Z},
    {"0", Key::Num0},
    {"1", Key::Num1},
    {"2", Key::Num2},
    {"3", Key::Num3},
    {"4", Key::Num4},
    {"5", Key::Num5},
    {"6", Key::Num6},
    {"7", Key::Num7},
    {"8", Key::Num8},
    {"9", Key::Num9},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Return", Key::Enter},
    {"Escape", Key::Escape},
    {"Esc", Key::Escape},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Shift", Key::Shift},
    {"Ctrl", Key::Ctrl},
    {"Control", Key::Ctrl},
    {"Alt", Key::Alt},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Keys that type something: inside a text field they reach it as text only, so typing a name
// does not also walk the player. Editing keys (arrows, Backspace, Enter...) still come through.
bool TypesText(Key key) { return (key >= Key::A && key <= Key::Num9) || key == Key::Space; }

void Press(KeyState& k) {
  k.held = true;
  k.pressed = true;
}

void Release(KeyState& k) {
  // A key that was not held gives no released edge. This lets ReleaseAll sweep over every key, and
  // drops the key-up of a letter whose key-down was withheld by text input.
  if (!k.held) return;
  k.held = false;
  k.released = true;
}

}  // namespace

// Case is ignored and aliases are accepted, so "esc" gives Key::Escape, which KeyName turns back
// into "Escape".
Key KeyFromName(std::string_view name) {
  for (const NamedKey& n : kKeyNames) {
    if (SameIgnoringCase(n.name, name)) return n.key;
  }
  return Key::Unknown;
}

std::string_view KeyName(Key key) {
  for (const NamedKey& n : kKeyNames) {
    if (n.key == key) return n.name;
  }
  return "Unknown";
}

bool Held(Key key) { return Valid(key) && StateOf(key).held; }
bool Pressed(Key key) { return Valid(key) && StateOf(key).pressed; }
bool Released(Key key) { return Valid(key) && StateOf(key).released; }

Vec2 PointerPosition() { return S().pointer; }
bool PointerHeld() { return S().pointer_button.held; }
bool PointerPressed() { return S().pointer_button.pressed; }
bool PointerReleased() { return S().pointer_button.released; }
Vec2 PointerDelta() { return S().pointer_delta; }
float WheelDelta() { return S().wheel; }

const std::string& TypedText() { return S().typed; }
const std::string& Composition() { return S().composition; }

void SetTextInput(bool on) {
  State& s = S();
  // Setting the same mode again does nothing, so the handler hears only real changes.
  if (s.text_input == on) return;
  s.text_input = on;
  // A composition belongs to the field that had focus; it must not leak into the next one.
  if (!on) s.composition.clear();
  if (s.text_input_handler) s.text_input_handler(on);
}

bool TextInputOn() { return S().text_input; }

void SetTextInputArea(Vec2 top_left, Vec2 size) {
  State& s = S();
  // The area is stored even with no handler set, so that one registered later can be given it at
  // once.
  s.area_top_left = top_left;
  s.area_size = size;
  if (s.area_handler) s.area_handler(top_left, size);
}

void BeginFrame() {
  State& s = S();
  for (KeyState& k : s.keys) k.pressed = k.released = false;
  s.pointer_button.pressed = s.pointer_button.released = false;
  s.pointer_delta = {0, 0};
  s.wheel = 0;
  s.typed.clear();
}

void FeedKey(Key key, bool down) {
  if (!Valid(key)) return;
  KeyState& k = StateOf(key);
  // Releases are handled before the text filter, so a letter already held when a field takes focus
  // can still be let go.
  if (!down) return Release(k);
  if (S().text_input && TypesText(key)) return;
  // A key already held only repeats inside a text field, where a held Backspace should keep deleting.
  if (k.held && !S().text_input) return;
  Press(k);
}

void FeedPointerMove(Vec2 position) {
  State& s = S();
  // Adds up over the frame: moves from x = 10 to 14 and then to 11 leave a delta of 1.
  s.pointer_delta += position - s.pointer;
  s.pointer = position;
}

void FeedPointer(Vec2 position, bool down) {
  // The move is applied even when the button state is unchanged, so a drag fed as repeated down
  // events still updates position and delta.
  FeedPointerMove(position);
  KeyState& b = S().pointer_button;
  if (down == b.held) return;
  if (down) {
    Press(b);
  } else {
    Release(b);
  }
}

void FeedWheel(float notches) { S().wheel += notches; }

void FeedText(std::string_view utf8) {
  State& s = S();
  if (!s.text_input) return;
  s.typed.append(utf8);
  // Committed text ends the composition it came from.
  s.composition.clear();
}

void FeedComposition(std::string_view utf8) {
  State& s = S();
  if (!s.text_input) return;
  // Each call replaces the whole composition, unlike FeedText, which appends to what was typed
  // this frame.
  s.composition.assign(utf8);
}

void ReleaseAll() {
  State& s = S();
  // Going through Release gives held keys a released edge, so code waiting for a key to come up
  // still sees it.
  for (KeyState& k : s.keys) Release(k);
  Release(s.pointer_button);
  s.composition.clear();
}

void SetTextInputHandler(std::function<void(bool)> platform_switch) {
  State& s = S();
  s.text_input_handler = std::move(platform_switch);
  // The platform may start with text input on; bring it in line with the engine at once.
  if (s.text_input_handler) s.text_input_handler(s.text_input);
}

void SetTextInputAreaHandler(std::function<void(Vec2 top_left, Vec2 size)> platform_area) {
  State& s = S();
  s.area_handler = std::move(platform_area);
  if (s.area_handler) s.area_handler(s.area_top_left, s.area_size);
}

}  // namespace engine::input
