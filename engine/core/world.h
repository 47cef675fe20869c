// Internal to engine/core: the registry of live components, shared by object.cpp and loop.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine::detail {

// Every component ever attached and not yet freed, in attach order (the dispatch order).
std::vector<Ref<Component>>& AllComponents();
// Components that have not had their start handler yet.
std::vector<Ref<Component>>& PendingStart();
// Runs the created handler of c now, or when its object first becomes shown.
void RunCreated(Component& c);
void CompactComponentLists();
// Changes whenever CompactComponentLists removed freed components from the registry.
uint64_t ComponentListEpoch();

}  // namespace engine::detail
