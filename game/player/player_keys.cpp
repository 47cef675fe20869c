// The keyboard stands in for the stick and the drag area: W, A, S, D walk, the arrows turn the
// camera, Q jumps.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/player/player.h"
#include "game/shell/sound.h"

namespace {

using engine::input::Key;

// The edge query is passed in, so held, pressed and released keys are all read in the same W, A,
// S, D order.
movement::Keys Read(bool (*edge)(Key)) { return {edge(Key::W), edge(Key::A), edge(Key::S), edge(Key::D)}; }

void Press(bool movement::Keys::*key) {
  movement::KeyEdges edges;
  edges.pressed.*key = true;
  Sound::WalkStart();
  Player::_stick = movement::ApplyKeys(Player::_stick, edges, Player::_speed);
}

// The key being let go may still read as held, so it is cleared by hand. With W released and D
// still down, ApplyKeys sees D alone as held, and the walking sound goes on if the stick stays
// pressed.
void Release(bool movement::Keys::*key) {
  movement::KeyEdges edges;
  edges.held = Read(engine::input::Held);
  edges.held.*key = false;
  edges.released.*key = true;
  Player::_stick = movement::ApplyKeys(Player::_stick, edges, Player::_speed);
  if (!Player::_stick.pressed) Sound::WalkEnd();
}

}  // namespace

void Player::OnW() { Press(&movement::Keys::w); }
void Player::OnA() { Press(&movement::Keys::a); }
void Player::OnS() { Press(&movement::Keys::s); }
void Player::OnD() { Press(&movement::Keys::d); }
void Player::UpW() { Release(&movement::Keys::w); }
void Player::UpA() { Release(&movement::Keys::a); }
void Player::UpS() { Release(&movement::Keys::s); }
void Player::UpD() { Release(&movement::Keys::d); }

// OnFrame calls this between ReadStick and TurnCamera, so an arrow key replaces the drag area's
// value on its axis and the other axis keeps its own.
void Player::moveKeyboard() {
  using engine::input::Held;
  using engine::input::Pressed;
  // Unscaled time keeps the arrows' pace independent of the game's time scale.
  float frameSec = float(engine::time::UnscaledDelta());
  if (Held(Key::Left) || Held(Key::Right))
    _drag.x = movement::ArrowDelta(Held(Key::Left), Held(Key::Right), _speed_r_x, frameSec);
  if (Held(Key::Up) || Held(Key::Down))
    _drag.y = movement::ArrowDelta(Held(Key::Down), Held(Key::Up), _speed_r_y, frameSec);
  movement::KeyEdges edges{Read(Held), Read(Pressed), Read(engine::input::Released)};
  bool anyPress = edges.pressed.w || edges.pressed.a || edges.pressed.s || edges.pressed.d;
  bool anyRelease = edges.released.w || edges.released.a || edges.released.s || edges.released.d;
  if (anyPress) Sound::WalkStart();
  // The stick is recomputed just on frames where a key changes; in between it keeps its value, as
  // ReadStick leaves it alone while the joystick is idle.
  if (anyPress || anyRelease) _stick = movement::ApplyKeys(_stick, edges, _speed);
  if (anyRelease && !_stick.pressed) Sound::WalkEnd();
  if (Pressed(Key::Q)) Jump(false);
  if (Pressed(Key::E)) AttackPlayer();
}
