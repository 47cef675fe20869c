// The warp panel: 59 buttons, a random one and 58 destinations (places and vehicles), each unlocked
// for good for 100 coins. The same class places the player at random when a game starts late in the
// school year without a saved place, and rescues a player who fell out of the world.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Warp {

inline constexpr int kButtonCount = 59;
inline constexpr int kUnlockPrice = 100;

// Never set true: every opening builds the grid anew.
inline bool isInit = false;
inline std::vector<engine::Ref<engine::Object>> _btns;
// Warps of any kind since the process started.
inline int _nowWarpCount = 0;

// isRandomForce first warps at random; then isHideWarp closes everything, else the panel opens.
void Show(bool isRandomForce, bool isHideWarp);
// Destroys the buttons and flips the panel back through the HUD toggle.
void Hide();

// One button of the panel: its key, its label in the current language and its place in the grid.
struct WarpButton {
  std::string key;
  std::string label;
  engine::Vec2 pos{0};
  float width = 1;
  bool green = false;
};
// The 59 buttons in panel order, labelled in the current language.
std::vector<WarpButton> Buttons();

// Where a destination puts the player. A vehicle's place is where its object stands, else its
// fallback point, raised by its height offset; yaw is absent where the destination has none.
struct Target {
  engine::Vec3 pos{0};
  std::optional<float> yaw;
};
std::optional<Target> FindTarget(std::string_view key);
// The angles the player faces after a warp through button index to the destination key.
engine::Vec3 TargetAngles(std::string_view key, int index);

}  // namespace Warp
