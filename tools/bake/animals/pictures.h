// Pictures drawn from the baked animals: shop icons, and the contact sheets we check them by.
#pragma once

#include "tools/bake/animals/kinds.h"
#include "tools/bake/kit/model.h"
#include "tools/bake/kit/picture.h"

namespace bake::animals {

constexpr int kIconPixels = 256;

// The kind in its idle pose, turned three-quarters to the viewer, on a transparent ground.
Picture AnimalIcon(const Model& model);
// Kinds from the front three-quarters, named, in rows of `columns` cells.
Bytes AnimalSheet(const std::vector<const Kind*>& kinds, int columns = 6, int cell_width = 320,
                  int cell_height = 300);
// Every kind in one picture.
Bytes AnimalSheet();
// One row per motion, frames from the side: how a kind moves.
Bytes ClipStrips(const Kind& kind);

}  // namespace bake::animals
