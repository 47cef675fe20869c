// Growing and shrinking touched things, and laying out what the player carries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace player_resize {

// The size menu for a thing of local scale x: its captions and which of them grows and throws
// (-1: absent).
struct SizeMenu {
  std::vector<std::string> labels;
  int largeIndex = 0;
  int throwIndex = -1;
};
SizeMenu BuildSizeMenu(float scaleX, bool isCarrying, bool isEn);

// Growing adds a quarter on every axis, shrinking takes a quarter off; the thing's physics layer
// follows its new size (none: it keeps its layer).
engine::Vec3 Grown(engine::Vec3 s);
engine::Vec3 Shrunk(engine::Vec3 s);
std::optional<int> LayerAfterGrow(float x);
std::optional<int> LayerAfterShrink(float x);

enum Formation { kVertical = 0, kSide = 1, kBack = 2, kCentre = 3, kFormationCount = 4 };

// World positions of the carried things in formation i around p, with the avatar facing +z; each
// thing's render size (x, y, z) spaces it from the one before.
std::vector<engine::Vec3> Layout(int i, engine::Vec3 p, const std::vector<engine::Vec3>& sizes);
// The notice of formation i ("Formation 2/4 side").
std::string FormationNotice(int i, bool isEn);

}  // namespace player_resize
