// Baked .glb models as templates: a copy is an object tree with one object a glTF node, renderers
// on mesh nodes and bones as plain objects.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/scene/scene.h"

namespace engine::render {

// Registers the ".glb" template source (RegisterRenderTypes does this).
void RegisterGlbTemplates();
// Reads a baked model by resource path; null (and one log line) when it is absent or unreadable.
std::unique_ptr<Template> LoadGlb(const std::string& resource_path, const std::string& name);

// Other folders read node extras the renderer does not (a collider, say): the hook is called for every
// node with extras, once its object exists.
using NodeExtrasHook = std::function<void(Object& node, const Props& extras)>;
void AddNodeExtrasHook(NodeExtrasHook hook);

}  // namespace engine::render
