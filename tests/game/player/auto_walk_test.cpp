// The auto-walk presses one direction key a step and ends when switched off.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/player.h"

namespace {

TEST(AutoWalk, EachStepPressesOneDirectionUntilSwitchedOff) {
  Player::_stick = {};
  Player::StartAuto();
  EXPECT_TRUE(Player::_isAuto);
  EXPECT_TRUE(Player::_stick.pressed);
  // Forward or back at the key's deflection, or sideways with the forward part let go.
  const float x = std::abs(Player::_stick.value.x), y = std::abs(Player::_stick.value.y);
  EXPECT_TRUE((x == Player::_speed && y == 0) || (y == Player::_speed && x == 0)) << x << "," << y;
  EXPECT_TRUE(Player::_autoTween.alive());

  Player::EndAuto();
  EXPECT_FALSE(Player::_isAuto);
  EXPECT_FALSE(Player::_autoTween.alive());
  // A step that comes after the walk ended changes nothing.
  Player::_stick = {};
  Player::Auto(false);
  EXPECT_FALSE(Player::_stick.pressed);
}

}  // namespace
