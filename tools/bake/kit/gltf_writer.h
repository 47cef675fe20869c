// Writes a model as binary glTF in the engine's model format: COLOR_0 albedo, COLOR_1 shade, _OUTLINE
// (push direction, width), TEXCOORD_0 for the decal, a skin whose joints are named by joint id, clips as
// animations keyed by joint node name, and the node extras of engine/render/model_format.h.
#pragma once

#include <string>

#include "tools/bake/kit/model.h"

namespace bake {

// `name` names the root node. The bytes are the same for the same model.
Bytes WriteGlb(const Model& model, const std::string& name);

}  // namespace bake
