#include "engine/ui/cover.h"

#include <algorithm>

#include "engine/ui/aside.h"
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

// The outermost enabled canvas above the object: the one that draws it.
Canvas* DrawingCanvas(const Object& o) {
  Canvas* outermost = nullptr;
  for (const Object* at = &o; at; at = at->parent().get_or_null())
    if (const Ref<Canvas> c = at->Get<Canvas>(); c && c->enabled()) outermost = c.get_or_null();
  return outermost;
}

bool IsShownCover(const Ref<Object>& o) {
  if (!o || !o->active_in_hierarchy()) return false;
  const Ref<Cover> cover = o->Get<Cover>();
  return cover && cover->enabled();
}

// A canvas that gives way to every cover but the shown one it belongs to.
bool GivesWayToAll(const Canvas* c) { return c->beneath_covers && !IsShownCover(c->belongs_to); }

}  // namespace

void Cover::OnCreated() { Registry().emplace_back(this); }

bool ViewCovered() { return !ShownCovers().empty(); }

bool ViewCoveredBesides(const Object& screen) {
  for (const Ref<Cover>& c : ShownCovers())
    if (&c->owner() != &screen) return true;
  return false;
}

void PutBeneathCovers(std::vector<Canvas*>& screen_canvases) {
  // A side panel hides nothing, but a notice that was rising where it opened passes behind it too.
  std::vector<const Canvas*> covering;
  for (const Ref<Cover>& c : ShownCovers())
    if (const Canvas* canvas = DrawingCanvas(c->owner())) covering.push_back(canvas);
  for (const Object* o : ShownAsideObjects())
    if (const Canvas* canvas = DrawingCanvas(*o)) covering.push_back(canvas);
  if (covering.empty()) return;
  auto first = std::find_if(screen_canvases.begin(), screen_canvases.end(), [&](const Canvas* c) {
    return std::find(covering.begin(), covering.end(), c) != covering.end();
  });
  if (first == screen_canvases.end()) return;
  // Those after the first covering canvas that give way go, in their own order, just before it.
  std::stable_partition(first, screen_canvases.end(), GivesWayToAll);
  // Those that belong to a shown cover go just after the canvas that draws it.
  std::vector<Canvas*> owned;
  for (Canvas* c : screen_canvases)
    if (c->beneath_covers && IsShownCover(c->belongs_to)) owned.push_back(c);
  for (Canvas* c : owned) {
    const Canvas* screen = DrawingCanvas(*c->belongs_to);
    auto at = std::find(screen_canvases.begin(), screen_canvases.end(), screen);
    if (at == screen_canvases.end()) continue;
    std::erase(screen_canvases, c);
    at = std::find(screen_canvases.begin(), screen_canvases.end(), screen);
    screen_canvases.insert(at + 1, c);
  }
}

}  // namespace engine::ui
