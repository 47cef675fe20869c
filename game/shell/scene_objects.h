// Small operations on scene objects: texts by name.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Com {

// The first label in the object at key (under parent, or a shown object anywhere) gets txt.
void SetTxt(std::string_view key, std::string_view txt, engine::Ref<engine::Object> parent = {});

}  // namespace Com
