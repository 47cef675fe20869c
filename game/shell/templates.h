// Copies of object templates ("Prefab/Dialog") through the process-wide cache Com::_resourcesMap, and
// finding, showing, hiding and destroying scene objects.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Com {

// A copy of the template at resourceName: under parent at the world origin with no world rotation (the
// template's scale kept), or at the top level with the template's own placement. A non-zero pos becomes
// the local position, a non-zero rot the world angles. A path that names no template is logged once,
// remembered as missing and gives none.
engine::Ref<engine::Object> AddChild(std::string_view resourceName, engine::Ref<engine::Object> parent = {},
                                     std::string_view name = {}, engine::Vec3 pos = engine::Vec3(0),
                                     engine::Vec3 rot = engine::Vec3(0));
// Moves m into the player's hand: the right hand when it hangs in a rig, else the avatar model at
// shoulder height.
void PutInHand(engine::Ref<engine::Object> m);
// The first descendant named name0, depth-first in child order, p itself excluded.
engine::Ref<engine::Object> FindChild(engine::Ref<engine::Object> p, std::string_view name0);
// Each direct child, then g itself, at the end of the frame.
void DestroyAll(engine::Ref<engine::Object> g);
void Show(engine::Ref<engine::Object> m);
void Hide(engine::Ref<engine::Object> m);
// Hides the shown object at name (a path may be given) and returns it; none when nothing shown has it.
engine::Ref<engine::Object> FindHide(std::string_view name);

}  // namespace Com
