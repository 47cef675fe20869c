// The add-character panel: a grid of 35 icons that put a student, an animal or a piece of classroom
// furniture beside the player for 10 coins each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Campus {

enum class EntryKind { Student, Animal, Furniture };

struct AddEntry {
  std::string key;
  std::string icon;  // the picture "Img/Icon" + icon
  EntryKind kind;
  std::string tmpl;    // student model path, animal kind or furniture template
  std::string object;  // furniture: the name of the piece
  std::string quest;   // furniture: the label its adding records
};

// The grid's entries, in grid order.
const std::vector<AddEntry>& AddEntries();
constexpr int kAddCharaPrice = 10;
// Where grid button i stands on the panel: rows of 11, 71 apart.
engine::Vec2 AddGridPosition(int i);

}  // namespace Campus
