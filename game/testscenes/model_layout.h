// A developer scene that stands every animal model and the four students in rows in front of the
// camera, so that a change to a model or its scale shows beside all the others.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/props.h"

namespace game {

struct LayoutModel {
  std::string path;  // the template
  bool isStudent = false;
};

// The 30 models in the order they stand: 26 animals, then Vaz, Zadaza, Roraru and Zezive.
const std::vector<LayoutModel>& LayoutModels();
// Where each of count models stands (local x, y; z is always 10). Rows end once x passes 3.2, summed
// in float: the eleventh step of 0.62 gives 3.1999998, which still belongs to the row.
std::vector<engine::Vec2> LayoutPositions(size_t count);

class TestAnimalImg : public engine::Component {
 public:
  std::string type_name() const override { return "TestAnimalImg"; }
  void Load(const engine::Props&) {}
  void OnStart() override;
};

}  // namespace game
