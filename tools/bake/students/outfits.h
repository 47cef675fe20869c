// The outfit models: one per model file that the clothing catalogue and the game name. Each is a
// student in a garment combination looked up from the file's outfit word and variant number.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/students/garments.h"

namespace bake::students {

struct OutfitModel {
  std::string mark;  // the student
  std::string file;  // "f02_blazer_000_l"
};

// Every outfit model of the four students, the catalogue's order.
const std::vector<OutfitModel>& OutfitModels();
// The garments of a model file ("f02_blazer_000_l"); throws for an outfit word it does not know.
OutfitSpec OutfitFor(const Student& st, const std::string& file);

}  // namespace bake::students
