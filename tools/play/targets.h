// What a script names: an object's name or path, "text:" and a piece of a button's caption, or
// "PIECE@N" for the N-th (from 1) shown object whose name contains PIECE.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace play {

engine::Ref<engine::Object> FindTarget(const std::string& target);
// Every shown text, tags removed, with its object.
struct ShownText {
  engine::Ref<engine::Object> object;
  std::string tagged;
  std::string plain;
};
std::vector<ShownText> ShownTexts();

}  // namespace play
