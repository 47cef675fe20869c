#include "engine/ui/cover.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

std::vector<Ref<Cover>>& Registry() {
  static std::vector<Ref<Cover>> all;
  return all;
}

std::vector<Ref<Cover>> ShownCovers() {
  auto& all = Registry();
  std::erase_if(all, [](const Ref<Cover>& c) { return !c; });
  std::vector<Ref<Cover>> shown;
  for (const Ref<Cover>& c : all)
    if (c->enabled() && c->owner().active_in_hierarchy()) shown.push_back(c);
  return shown;
}

// The outermost enabled canvas above the cover: the one that draws it.
const Canvas* DrawingCanvas(const Cover& cover) {
  const Canvas* outermost = nullptr;
  for (const Object* o = &cover.owner(); o; o = o->parent().get_or_null())
    if (const Ref<Canvas> c = o->Get<Canvas>(); c && c->enabled()) outermost = c.get_or_null();
  return outermost;
}

}  // namespace

void Cover::OnCreated() { Registry().emplace_back(this); }

bool ViewCovered() { return !ShownCovers().empty(); }

void PutBeneathCovers(std::vector<Canvas*>& screen_canvases) {
  std::vector<const Canvas*> covering;
  for (const Ref<Cover>& c : ShownCovers())
    if (const Canvas* canvas = DrawingCanvas(*c)) covering.push_back(canvas);
  if (covering.empty()) return;
  auto first = std::find_if(screen_canvases.begin(), screen_canvases.end(), [&](const Canvas* c) {
    return std::find(covering.begin(), covering.end(), c) != covering.end();
  });
  if (first == screen_canvases.end()) return;
  // Those after the first covering canvas that give way go, in their own order, just before it.
  std::stable_partition(first, screen_canvases.end(), [](const Canvas* c) { return c->beneath_covers; });
}

}  // namespace engine::ui
