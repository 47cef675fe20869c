/*
 * Writes a text into the first label found under a named object; a missing object or label changes
 * nothing.
 */
#include "game/shell/scene_objects.h"

#include <string>

#include "engine/ui/text.h"

namespace Com {

void SetTxt(std::string_view key, std::string_view txt, engine::Ref<engine::Object> parent) {
  engine::Ref<engine::Object> target = parent ? parent->Find(key) : engine::Find(key);
  if (!target) return;
  if (auto label = target->GetInChildren<engine::ui::Text>(true)) label->set_text(std::string(txt));
}

}  // namespace Com
