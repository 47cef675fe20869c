// Signs: a board with its words drawn by Cairo as the model's texture (room names in Japanese over
// the doors, the shops' names, the school's name at its entrance).
#pragma once

#include <string>
#include <vector>

#include "tools/bake/kit/model.h"

namespace bake::campus {

struct SignSpec {
  std::string key;   // the model is Prefab/Models/Sign_<key>
  std::string text;  // what it says
  float width, height;
  uint32_t board, ink;
};

// A board `width` x `height`, origin at its bottom middle, words on its +z face.
Model SignModel(const SignSpec& spec);
const std::vector<SignSpec>& Signs();

}  // namespace bake::campus
