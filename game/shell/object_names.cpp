/*
 * Classifies objects by case-sensitive substring search, so a match anywhere in the name counts;
 * an empty handle is not human.
 */
#include "game/shell/object_names.h"

#include <string>

namespace Com {

bool IsHuman(engine::Ref<engine::Object> fbx) { return fbx && fbx->name().find("f0") != std::string::npos; }

bool isDeskChair(std::string_view name) {
  for (std::string_view part : {"SchoolChair", "SchoolDesk", "TeacherDesk"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

}  // namespace Com
