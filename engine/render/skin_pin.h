// Reading a skinned body by its bones: pinning a rigid piece (a worn accessory, what the hand holds)
// to the skin under it, so that it moves with the bone that moves that part of the skin instead of
// staying where the body was modelled; and the part of the skin a bone moves.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine::render {

// Re-parents piece under the bone that carries the skin vertex nearest to it, keeping the pose it has
// now relative to the body's modelled (bind) pose. The piece must lie under model, posed against the
// model as modelled. Returns false, and leaves the piece where it is, when model has no skinned mesh.
bool PinToSkin(Ref<Object> piece, Ref<Object> model);

// As PinToSkin, and the piece moves into the middle of the far end of what its bone carries: the
// last `length` metres of it, going out from the bone through the piece (a hand at the end of the
// forearm). It keeps its turn.
bool PinToFarEnd(Ref<Object> piece, Ref<Object> model, float length);

// The vertices of model's skins that bone weighs most on, where they lie as modelled, in the bone's
// own frame: the drawn part that bone moves. Empty when no skin of model uses the bone.
std::vector<Vec3> SkinOfBone(Ref<Object> model, Ref<Object> bone);

}  // namespace engine::render
