// What an object's name tells of it.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Com {

// A female student's model ("f02_uniform_00_l").
bool IsHuman(engine::Ref<engine::Object> fbx);
// A classroom's chair or desk, or the teacher's desk, by its name.
bool isDeskChair(std::string_view name);

}  // namespace Com
