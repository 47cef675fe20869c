/*
 * Resolves the names a script uses to objects in the scene. FindTarget tries a button caption
 * first, then a numbered name, and leaves the rest to the engine's own lookup. Captions and
 * ShownTexts both go through ParseTags, so a script matches the text without its markup.
 */
#include "tools/play/targets.h"

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace play {
namespace {

constexpr std::string_view kTextPrefix = "text:";

bool CaptionContains(const engine::Object& button, const std::string& piece) {
  for (auto& t : button.GetAllInChildren<engine::ui::Text>())
    if (engine::ui::ParseTags(t->text()).text.find(piece) != std::string::npos) return true;
  return false;
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> out;
  for (auto& t : engine::FindComponents<engine::ui::Text>()) {
    if (!t->active()) continue;
    out.push_back({t->object(), t->text(), engine::ui::ParseTags(t->text()).text});
  }
  return out;
}

engine::Ref<engine::Object> FindTarget(const std::string& target) {
  if (target.starts_with(kTextPrefix)) {
    std::string piece = target.substr(kTextPrefix.size());
    for (auto& b : engine::FindComponents<engine::ui::Button>())
      if (b->active() && CaptionContains(b->owner(), piece)) return b->object();
    // No fallback to a name lookup: a caption that matches nothing gives an empty reference.
    return {};
  }
  // The last @ splits the target, so A@B@2 means the second object whose name contains A@B.
  if (auto at = target.rfind('@'); at != std::string::npos && at + 1 < target.size()) {
    std::string piece = target.substr(0, at);
    int n = std::atoi(target.c_str() + at + 1);
    // atoi gives 0 for a suffix that is no number, so such a target is looked up whole below.
    if (n >= 1) {
      int seen = 0;
      engine::Ref<engine::Object> found;
      for (auto& root : engine::Roots())
        root->Walk(
            [&](const engine::Object& o) {
              // The count runs on across the roots, and passes n after the hit, so a later match
              // cannot replace it.
              if (o.name().find(piece) != std::string::npos && ++seen == n)
                found = engine::Ref<engine::Object>(const_cast<engine::Object*>(&o));
              return !found;
            },
            false);
      return found;
    }
  }
  return engine::Find(target);
}

}  // namespace play
