#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/aside.h"
#include "engine/ui/cover.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/fresh_work.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_render.h"
#include "engine/ui/web_view.h"

namespace engine::ui {
namespace {

// A finger that moves this far while pressed is dragging, not tapping.
constexpr float kDragThresholdPx = 8;
constexpr render::PixelRect kNoClip{0, 0, -1, -1};

// One laid-out object, in drawing order.
struct Visit {
  Ref<Object> object;
  render::PixelRect rect;
  float px_per_unit = 1;
  float alpha = 1;
  render::PixelRect clip = kNoClip;
  bool hittable = true;      // no fade group above lets the pointer through
  bool interactable = true;  // no fade group above turns its elements off
};

// What a parent hands down to its children while laying out.
struct Frame {
  render::PixelRect rect;
  Vec2 px_per_unit{1};
  float alpha = 1;
  render::PixelRect clip = kNoClip;
  bool hittable = true;
  bool interactable = true;
  ScrollView* scroll = nullptr;  // the nearest scroll view above, and its parts
  float scroll_px_per_unit = 1;
  uint64_t viewport_id = 0, content_id = 0;
  float viewport_height_units = 0;
  bool rows = false;  // children are the rows of a scroll view's content: cull them
};

struct Pointer {
  Ref<Interactive> press;  // gets the click
  Ref<Interactive> drag;   // takes the drag once it goes past the threshold
  Ref<Interactive> hover;
  bool dragging = false;
  Vec2 down_at{0};
  Vec2 last{0};
};

// What the last layout was made of: while the tree, the objects' places, the set of canvases and the
// window stay as they were, it still stands for what is on the screen.
struct LayoutStamp {
  uint64_t hierarchy = 0, transforms = 0, canvases = 0;
  Vec2 window{-1};
  bool operator==(const LayoutStamp&) const = default;
};

LayoutStamp StampNow(Vec2 window) {
  return {HierarchyVersion(), TransformVersion(), Canvas::Generation(), window};
}

struct State {
  std::vector<Visit> visits;
  std::optional<Vec2> screen;
  UiStats stats;
  Pointer pointer;
  std::optional<LayoutStamp> laid_out;  // none once the input phase has used it
};

State& S() {
  static State s;
  return s;
}

bool Overlaps(const render::PixelRect& a, const render::PixelRect& b) {
  if (b.w < 0 || b.h < 0) return true;
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

template <class T>
T* Enabled(const Object& o) {
  Ref<T> c = o.Get<T>();
  return c && c->enabled() ? c.get() : nullptr;
}

// What a concrete component type is to the layout: a rectangle, a fade group, a scroll view, something
// drawn (a picture, a text). A dynamic_cast that fails walks the whole class tree, and the layout asked
// it of every component of every object several times a pass, twice a frame; the answer for a type
// never changes, so it is worked out once.
enum LayoutRole : uint8_t {
  kNoRole = 0,
  kRectRole = 1,
  kFadeRole = 2,
  kScrollRole = 4,
  kGraphicRole = 8,
  kImageRole = 16,
  kTextRole = 32,
};

uint8_t RoleOf(const Component& c) {
  static std::unordered_map<const std::type_info*, uint8_t> known;
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  if (it != known.end()) return it->second;
  uint8_t role = kNoRole;
  if (dynamic_cast<const RectTransform*>(&c)) role |= kRectRole;
  if (dynamic_cast<const FadeGroup*>(&c)) role |= kFadeRole;
  if (dynamic_cast<const ScrollView*>(&c)) role |= kScrollRole;
  if (dynamic_cast<const Graphic*>(&c)) role |= kGraphicRole;
  if (dynamic_cast<const Image*>(&c)) role |= kImageRole;
  if (dynamic_cast<const Text*>(&c)) role |= kTextRole;
  return known.emplace(type, role).first->second;
}

// The components of one object that the layout reads, each the first alive one of its type (as Get
// finds it); rect, fade and scroll are null when that one is switched off.
struct LayoutParts {
  bool has_rect = false;
  RectTransform* rect = nullptr;
  FadeGroup* fade = nullptr;
  ScrollView* scroll = nullptr;
};

template <class T>
void TakeFirst(Component& c, bool& seen, T*& out) {
  if (seen) return;
  seen = true;
  // RoleOf found that c is a T.
  T* t = static_cast<T*>(&c);
  out = t->enabled() ? t : nullptr;
}

LayoutParts PartsOf(const Object& o) {
  LayoutParts parts;
  bool fade_seen = false, scroll_seen = false;
  for (const auto& c : o.components()) {
    const uint8_t role = RoleOf(*c);
    if (role == kNoRole || !c->alive()) continue;
    if (role & kRectRole) TakeFirst(*c, parts.has_rect, parts.rect);
    if (role & kFadeRole) TakeFirst(*c, fade_seen, parts.fade);
    if (role & kScrollRole) TakeFirst(*c, scroll_seen, parts.scroll);
  }
  return parts;
}

// The rectangle of o inside its parent's frame: anchors in the parent, the pivot at the anchored
// position, the local scale about the pivot.
render::PixelRect PlaceRect(const Object& o, RectTransform* rt, const Frame& parent, Vec2& px_per_unit_out) {
  const Vec2 scale{o.local_scale().x, o.local_scale().y};
  const Vec2 pos{o.local_position().x, o.local_position().y};
  const render::PixelRect& p = parent.rect;
  px_per_unit_out = parent.px_per_unit * scale;
  if (!rt) {
    // No rectangle of its own: the parent's, moved and scaled about its centre.
    Vec2 c{p.x + p.w / 2 + pos.x * parent.px_per_unit.x, p.y + p.h / 2 - pos.y * parent.px_per_unit.y};
    Vec2 size{p.w * scale.x, p.h * scale.y};
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
  }
  const float left = p.x + rt->anchor_min.x * p.w, right = p.x + rt->anchor_max.x * p.w;
  const float bottom = p.y + p.h - rt->anchor_min.y * p.h, top = p.y + p.h - rt->anchor_max.y * p.h;
  const Vec2 anchor_point{left + (right - left) * rt->pivot.x, bottom + (top - bottom) * rt->pivot.y};
  const Vec2 pivot_px = anchor_point + Vec2(pos.x * parent.px_per_unit.x, -pos.y * parent.px_per_unit.y);
  const Vec2 size = (Vec2(right - left, bottom - top) + rt->size_delta * parent.px_per_unit) * scale;
  render::PixelRect r{pivot_px.x - rt->pivot.x * size.x, pivot_px.y - (1 - rt->pivot.y) * size.y, size.x,
                      size.y};
  rt->SetLaidOut(r, px_per_unit_out.y, Vec2(p.w / parent.px_per_unit.x, p.h / parent.px_per_unit.y));
  return r;
}

void LayOut(Object& o, const Frame& parent, bool is_root) {
  if (!o.active_self()) return;
  State& s = S();
  const LayoutParts parts = PartsOf(o);
  Frame f = parent;
  f.rows = false;
  if (!is_root) f.rect = PlaceRect(o, parts.rect, parent, f.px_per_unit);
  if (o.id() == parent.content_id && parent.scroll) {
    parent.scroll->SetExtent(f.rect.h / parent.scroll_px_per_unit, parent.viewport_height_units);
    f.rect.y -= parent.scroll->scroll() * parent.scroll_px_per_unit;
    f.rows = true;
  }
  if (parent.rows && parts.has_rect && !Overlaps(f.rect, parent.clip)) {
    ++s.stats.culled;
    return;
  }
  if (FadeGroup* g = parts.fade) {
    f.alpha *= g->alpha;
    f.hittable = f.hittable && g->blocks_raycasts;
    f.interactable = f.interactable && g->interactable;
  }
  if (ScrollView* sv = parts.scroll) {
    f.scroll = sv;
    f.scroll_px_per_unit = f.px_per_unit.y;
    Ref<Object> vp = sv->viewport(), content = sv->content();
    f.viewport_id = vp ? vp->id() : 0;
    f.content_id = content ? content->id() : 0;
  }
  if (o.id() == f.viewport_id) {
    f.clip = ClipTo(f.clip, f.rect);
    f.viewport_height_units = f.rect.h / f.scroll_px_per_unit;
  }
  s.visits.push_back({Ref<Object>(&o), f.rect, f.px_per_unit.y, f.alpha, f.clip, f.hittable, f.interactable});
  ++s.stats.laid_out;
  for (const Ref<Object>& child : o.children())
    if (Object* c = child.get_or_null()) LayOut(*c, f, false);
}

// A canvas that roots a shown UI tree, with its place in the scene's depth-first order (root index,
// then sibling indices down to it).
struct RootedCanvas {
  std::vector<int> order;
  Canvas* canvas;
};

// The canvases that root a shown UI tree (a canvas inside another is only a group of that tree).
std::vector<RootedCanvas> FindRootedCanvases(const std::vector<Ref<Canvas>>& all) {
  std::unordered_map<uint64_t, int> root_index;
  int n = 0;
  for (const Ref<Object>& r : Roots()) root_index[r.id()] = n++;
  std::vector<RootedCanvas> out;
  for (const Ref<Canvas>& ref : all) {
    Canvas* c = ref.get_or_null();
    if (!c || !c->enabled() || !c->owner().active_in_hierarchy()) continue;
    std::vector<int> key;
    bool nested = false;
    const Object* o = &c->owner();
    for (;;) {
      if (o != &c->owner() && Enabled<Canvas>(*o)) {
        nested = true;
        break;
      }
      Object* parent = o->parent().get_or_null();
      if (!parent) break;
      key.push_back(o->sibling_index());
      o = parent;
    }
    if (nested) continue;
    auto it = root_index.find(o->id());
    key.push_back(it == root_index.end() ? n : it->second);
    std::reverse(key.begin(), key.end());
    out.push_back({std::move(key), c});
  }
  return out;
}

// Which canvases root a tree changes only with the hierarchy, the set of canvases or whether one is
// enabled; finding them walks every canvas's ancestors, so the answer is kept. `found` counts the
// times it was worked out anew.
struct Rooted {
  uint64_t found = 0;
  std::vector<RootedCanvas> canvases;
};

const Rooted& RootedCanvases() {
  struct Kept {
    uint64_t hierarchy = 0, canvases = 0;
    std::vector<bool> enabled;
    Rooted rooted;
  };
  static Kept kept;
  const std::vector<Ref<Canvas>> all = Canvas::All();
  std::vector<bool> enabled;
  enabled.reserve(all.size());
  for (const Ref<Canvas>& c : all) enabled.push_back(c && c->enabled());
  if (kept.hierarchy != HierarchyVersion() || kept.canvases != Canvas::Generation() ||
      kept.enabled != enabled)
    kept = {HierarchyVersion(),
            Canvas::Generation(),
            std::move(enabled),
            {kept.rooted.found + 1, FindRootedCanvases(all)}};
  return kept.rooted;
}

// Where a rooted canvas goes in the drawing order, besides its place in the scene.
struct DrawRank {
  bool follow_world;
  int sort_order;
  bool operator==(const DrawRank&) const = default;
};

// The canvases that root a shown UI tree: those that follow the world first, then by sort order, then
// in the scene's depth-first order. The order stands while the rooted canvases and their ranks do.
const std::vector<Canvas*>& TopCanvases() {
  struct Kept {
    uint64_t found = 0;
    std::vector<DrawRank> ranks;
    std::vector<Canvas*> sorted;
  };
  static Kept kept;
  const Rooted& rooted = RootedCanvases();
  const std::vector<RootedCanvas>& all = rooted.canvases;
  std::vector<DrawRank> ranks;
  ranks.reserve(all.size());
  for (const RootedCanvas& r : all) ranks.push_back({r.canvas->follow_world, r.canvas->sort_order});
  if (kept.found == rooted.found && kept.ranks == ranks) return kept.sorted;
  std::vector<size_t> order(all.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // A canvas that follows the world belongs to the 3D view: every screen canvas draws over it, and it
    // takes no tap meant for a panel in front.
    if (ranks[a].follow_world != ranks[b].follow_world) return ranks[a].follow_world;
    if (ranks[a].sort_order != ranks[b].sort_order) return ranks[a].sort_order < ranks[b].sort_order;
    return all[a].order < all[b].order;
  });
  kept = {rooted.found, std::move(ranks), {}};
  for (size_t i : order) kept.sorted.push_back(all[i].canvas);
  return kept.sorted;
}

// Where a canvas that follows the world stands this frame, and how far in front of the camera; none
// while its point is behind the camera.
struct WorldPoint {
  render::PixelRect at;
  float depth;
};
std::optional<WorldPoint> WorldAnchor(const Canvas& c, const ScreenProjector& to_screen) {
  Vec3 p = to_screen(c.owner().position());
  if (!(p.z > 0)) return std::nullopt;
  // Whole pixels: a label sliding by fractions of a pixel shimmers.
  return WorldPoint{render::PixelRect{std::round(p.x), std::round(p.y), 0, 0}, p.z};
}

// The shift that brings a span [lo, hi) inside [0, size); its start wins when it is wider.
float IntoView(float lo, float hi, float size) {
  if (hi - lo >= size || lo < 0) return -lo;
  return hi > size ? size - hi : 0;
}

// A bubble over a character who stands at the screen's edge would be cut in half: while its point is on
// the screen, everything the canvas laid out (visits [from, end)) moves in by whole pixels.
void KeepOnScreen(std::vector<Visit>& visits, size_t from, const render::PixelRect& anchor, Vec2 window) {
  if (anchor.x < 0 || anchor.x > window.x || anchor.y < 0 || anchor.y > window.y) return;
  float x0 = anchor.x, y0 = anchor.y, x1 = anchor.x, y1 = anchor.y;
  for (size_t i = from; i < visits.size(); ++i) {
    const render::PixelRect& r = visits[i].rect;
    if (r.w <= 0 || r.h <= 0) continue;
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
  }
  const float dx = std::round(IntoView(x0, x1, window.x)), dy = std::round(IntoView(y0, y1, window.y));
  if (dx == 0 && dy == 0) return;
  for (size_t i = from; i < visits.size(); ++i) {
    Visit& v = visits[i];
    v.rect.x += dx, v.rect.y += dy;
    if (v.clip.w >= 0) v.clip.x += dx, v.clip.y += dy;
  }
}

// Pixels kept between two bubbles or labels that would cover each other, and how far one may be moved
// (in its own widths or heights) before it is left where it is.
constexpr float kDeclutterGapPx = 4;
constexpr float kMaxMoveBoxes = 2;

// Whether v draws: any graphic, or only a picture (a bubble's text box is far taller than its words).
bool Drawn(const Visit& v, bool pictures_only) {
  const Object* o = v.object.get_or_null();
  if (!o || v.rect.w <= 0 || v.rect.h <= 0) return false;
  const uint8_t wanted = pictures_only ? kImageRole : kGraphicRole;
  for (const auto& c : o->components())
    if ((RoleOf(*c) & wanted) && c->alive() && c->enabled()) return true;
  return false;
}

// The box around what visits [from, end) draw: their pictures, or their texts when they have none;
// none when they draw nothing.
std::optional<render::PixelRect> DrawnBox(const std::vector<Visit>& visits, size_t from) {
  for (bool pictures_only : {true, false}) {
    std::optional<render::PixelRect> box;
    for (size_t i = from; i < visits.size(); ++i) {
      if (!Drawn(visits[i], pictures_only)) continue;
      const render::PixelRect& r = visits[i].rect;
      if (!box) {
        box = r;
        continue;
      }
      const float x1 = std::max(box->x + box->w, r.x + r.w), y1 = std::max(box->y + box->h, r.y + r.h);
      box->x = std::min(box->x, r.x), box->y = std::min(box->y, r.y);
      box->w = x1 - box->x, box->h = y1 - box->y;
    }
    if (box) return box;
  }
  return std::nullopt;
}

// Moving box one way (up, left or right) until it clears every box already taken: how far, or none
// when that takes it off the window or further than kMaxMoveBoxes of its own size.
std::optional<Vec2> ClearingMove(const std::vector<render::PixelRect>& taken, render::PixelRect box, Vec2 way,
                                 Vec2 window) {
  const render::PixelRect start = box;
  for (bool moved = true; moved;) {
    moved = false;
    for (const render::PixelRect& t : taken) {
      if (!Overlaps(box, t)) continue;
      if (way.y < 0) box.y = t.y - kDeclutterGapPx - box.h;
      if (way.x < 0) box.x = t.x - kDeclutterGapPx - box.w;
      if (way.x > 0) box.x = t.x + t.w + kDeclutterGapPx;
      moved = true;
    }
    if (std::abs(box.x - start.x) > start.w * kMaxMoveBoxes ||
        std::abs(box.y - start.y) > start.h * kMaxMoveBoxes)
      return std::nullopt;
  }
  if (box.x < 0 || box.y < 0 || box.x + box.w > window.x || box.y + box.h > window.y) return std::nullopt;
  return Vec2(box.x - start.x, box.y - start.y);
}

// The shortest of the moves up, left and right that clears box of the boxes taken; none when it is
// clear already or no move keeps it on the window.
Vec2 Declutter(const std::vector<render::PixelRect>& taken, const render::PixelRect& box, Vec2 window) {
  Vec2 best{0};
  float best_length = -1;
  for (Vec2 way : {Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)})
    if (auto move = ClearingMove(taken, box, way, window)) {
      const float length = glm::length(*move);
      if (length == 0) return Vec2(0);
      if (best_length < 0 || length < best_length) best = *move, best_length = length;
    }
  return best;
}

void Shift(std::vector<Visit>& visits, size_t from, Vec2 by) {
  for (size_t i = from; i < visits.size(); ++i) {
    visits[i].rect.x += by.x, visits[i].rect.y += by.y;
    if (visits[i].clip.w >= 0) visits[i].clip.x += by.x, visits[i].clip.y += by.y;
  }
}

// Where the letters of a text laid out in rect stand, by its alignment.
render::PixelRect LettersBox(const Text& t, const render::PixelRect& rect) {
  const Vec2 size = glm::min(t.drawn_size(), Vec2(rect.w, rect.h));
  const float x = t.align == HAlign::Left    ? rect.x
                  : t.align == HAlign::Right ? rect.x + rect.w - size.x
                                             : rect.x + (rect.w - size.x) / 2;
  const float y = t.valign == VAlign::Top      ? rect.y
                  : t.valign == VAlign::Bottom ? rect.y + rect.h - size.y
                                               : rect.y + (rect.h - size.y) / 2;
  return {x, y, size.x, size.y};
}

// The letters that the texts of visits [from, end) show.
void AddLetters(const std::vector<Visit>& visits, size_t from, std::vector<render::PixelRect>& out) {
  for (size_t i = from; i < visits.size(); ++i) {
    const Object* o = visits[i].object.get_or_null();
    if (!o || visits[i].alpha <= 0) continue;
    for (const auto& c : o->components()) {
      if (!(RoleOf(*c) & kTextRole) || !c->alive() || !c->enabled()) continue;
      const auto* t = dynamic_cast<const Text*>(c.get());
      if (!t->text().empty() && t->drawn_size().x > 0) out.push_back(LettersBox(*t, visits[i].rect));
    }
  }
}

void LayOutCanvas(Canvas& c, const render::PixelRect& rect, Vec2 window) {
  Frame f;
  f.px_per_unit = Vec2(c.ScaleFactor(window));
  f.rect = rect;
  if (RectTransform* rt = Enabled<RectTransform>(c.owner()))
    rt->SetLaidOut(f.rect, f.px_per_unit.y, window / f.px_per_unit.y);
  LayOut(c.owner(), f, true);
}

// Bubbles, names and gauges over characters. Two characters side by side would put one bubble over
// the other's words: the nearer keeps its place and a farther one moves clear of it (up, or aside). The
// farthest draws first, so the nearer is on top where they still meet.
void LayOutWorldCanvases(const std::vector<Canvas*>& canvases,
                         const std::vector<render::PixelRect>& kept_clear, Vec2 window) {
  State& s = S();
  struct Placed {
    Canvas* canvas;
    WorldPoint point;
  };
  std::vector<Placed> nearest_first;
  if (Ref<Camera> cam = Camera::Main(); cam && !canvases.empty()) {
    const ScreenProjector to_screen = cam->Projector();
    for (Canvas* c : canvases)
      if (auto point = WorldAnchor(*c, to_screen)) nearest_first.push_back({c, *point});
  }
  std::stable_sort(nearest_first.begin(), nearest_first.end(),
                   [](const Placed& a, const Placed& b) { return a.point.depth < b.point.depth; });
  const size_t first = s.visits.size();
  std::vector<std::pair<size_t, size_t>> blocks;
  std::vector<render::PixelRect> taken;
  for (const Placed& p : nearest_first) {
    const size_t from = s.visits.size();
    LayOutCanvas(*p.canvas, p.point.at, window);
    KeepOnScreen(s.visits, from, p.point.at, window);
    if (auto box = DrawnBox(s.visits, from)) {
      const Vec2 by = Declutter(taken, *box, window);
      const render::PixelRect moved{box->x + by.x, box->y + by.y, box->w, box->h};
      if (std::any_of(kept_clear.begin(), kept_clear.end(),
                      [&](const render::PixelRect& r) { return Overlaps(moved, r); })) {
        s.visits.resize(from);
        continue;
      }
      Shift(s.visits, from, by);
      taken.push_back(moved);
    }
    blocks.emplace_back(from, s.visits.size());
  }
  std::vector<Visit> farthest_first;
  farthest_first.reserve(s.visits.size() - first);
  for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
    farthest_first.insert(farthest_first.end(), s.visits.begin() + long(b->first),
                          s.visits.begin() + long(b->second));
  s.visits.resize(first);
  s.visits.insert(s.visits.end(), farthest_first.begin(), farthest_first.end());
}

void LayOutAll() {
  State& s = S();
  s.visits.clear();
  s.stats = {.layouts = s.stats.layouts + 1};
  const Vec2 window = ScreenSize();
  // Those that follow the world come first (they belong to the 3D view, under every screen canvas).
  const std::vector<Canvas*>& canvases = TopCanvases();
  auto screen = std::find_if(canvases.begin(), canvases.end(), [](Canvas* c) { return !c->follow_world; });
  std::vector<Canvas*> screen_canvases(screen, canvases.end());
  PutBeneathCovers(screen_canvases);
  // The screen canvases first, for where the notices' letters fall, so that no bubble is drawn under
  // them; they are drawn after the bubbles all the same.
  std::vector<render::PixelRect> kept_clear;
  for (Canvas* c : screen_canvases) {
    const size_t from = s.visits.size();
    LayOutCanvas(*c, {0, 0, window.x, window.y}, window);
    if (c->keep_clear) AddLetters(s.visits, from, kept_clear);
  }
  std::vector<Visit> on_screen = std::move(s.visits);
  s.visits.clear();
  LayOutWorldCanvases({canvases.begin(), screen}, kept_clear, window);
  s.visits.insert(s.visits.end(), std::make_move_iterator(on_screen.begin()),
                  std::make_move_iterator(on_screen.end()));
  s.laid_out = StampNow(window);
}

bool HasRaycastTarget(const Object& o) {
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->alive() && g->enabled() && g->raycast_target)
      return true;
  return false;
}

const Visit* HitVisit(Vec2 pixel) {
  const auto& visits = S().visits;
  for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
    if (!it->hittable || !Contains(it->clip, pixel)) continue;
    const render::PixelRect& r = it->rect;
    if (!(pixel.x >= r.x && pixel.x < r.x + r.w && pixel.y >= r.y && pixel.y < r.y + r.h)) continue;
    const Object* o = it->object.get_or_null();
    if (o && o->active_in_hierarchy() && HasRaycastTarget(*o)) return &*it;
  }
  return nullptr;
}

// The element at or above the hit object that answers it: the first interactive one for presses, the
// first that takes drags (or the wheel) for those.
struct Route {
  Ref<Interactive> press, drag, wheel;
};

Route RouteFrom(const Visit* hit) {
  Route r;
  if (!hit || !hit->interactable) return r;  // a blocking, switched-off panel swallows the press
  for (Object* o = hit->object.get_or_null(); o; o = o->parent().get_or_null()) {
    for (const auto& c : o->components()) {
      auto* i = dynamic_cast<Interactive*>(c.get());
      if (!i || !i->alive() || !i->enabled()) continue;
      if (!r.press && i->interactable) r.press = Ref<Interactive>(i);
      if (!r.drag && i->takes_drag()) r.drag = Ref<Interactive>(i);
      if (!r.wheel && i->takes_wheel()) r.wheel = Ref<Interactive>(i);
    }
    if (o->Get<Canvas>() && !o->parent()) break;
  }
  return r;
}

PointerEvent EventFor(const Interactive& target, Vec2 pixel, Vec2 delta) {
  PointerEvent e;
  e.pixel = pixel;
  e.delta_pixels = delta;
  if (Ref<RectTransform> rt = target.owner().Get<RectTransform>()) {
    e.rect = rt->pixel_rect();
    e.px_per_unit = rt->px_per_unit();
    return e;
  }
  for (const Visit& v : S().visits)
    if (v.object.get_or_null() == &target.owner()) {
      e.rect = v.rect;
      e.px_per_unit = v.px_per_unit;
    }
  return e;
}

template <class F>
void Tell(const Ref<Interactive>& target, const char* what, F&& f) {
  if (Interactive* t = target.get_or_null()) Guard(what, [&] { f(*t); });
}

void UpdateHover(const Route& under) {
  Pointer& p = S().pointer;
  if (under.press == p.hover) return;
  Tell(p.hover, "ui hover", [](Interactive& i) { i.set_hovered(false); });
  p.hover = under.press;
  Tell(p.hover, "ui hover", [](Interactive& i) { i.set_hovered(true); });
}

void PointerDown(Vec2 at) {
  Pointer& p = S().pointer;
  Route r = RouteFrom(HitVisit(at));
  if (Ref<TextField> f = TextField::Focused(); f && Ref<Interactive>(f) != r.press) f->Blur();
  p = {r.press, r.drag, p.hover, false, at, at};
  Tell(p.press, "ui press", [&](Interactive& i) {
    i.set_pressed(true);
    i.OnPointerDown(EventFor(i, at, {0, 0}));
  });
}

void PointerMove(Vec2 at, Vec2 delta) {
  Pointer& p = S().pointer;
  if (p.dragging) {
    Tell(p.drag, "ui drag", [&](Interactive& i) { i.OnPointerDrag(EventFor(i, at, delta)); });
    return;
  }
  Interactive* press = p.press.get_or_null();
  if (press && press->captures_drag()) {
    press->OnPointerDrag(EventFor(*press, at, delta));
    return;
  }
  if (p.drag && glm::length(at - p.down_at) > kDragThresholdPx) {
    // The drag belongs to the scroll view now: the row under the finger is not clicked.
    p.dragging = true;
    if (p.press && p.press != p.drag)
      Tell(p.press, "ui cancel", [](Interactive& i) {
        i.set_pressed(false);
        i.OnPointerCancel();
      });
    Tell(p.drag, "ui drag", [&](Interactive& i) { i.OnPointerDrag(EventFor(i, at, at - p.down_at)); });
  }
}

void PointerUp(Vec2 at) {
  Pointer& p = S().pointer;
  Pointer was = p;
  p.press = p.drag = {};
  p.dragging = false;
  if (was.dragging) {
    Tell(was.drag, "ui release", [&](Interactive& i) {
      i.set_pressed(false);
      i.OnPointerUp(EventFor(i, at, {0, 0}), false);
    });
    return;
  }
  // A click is a release over the same element, found again through the hit test: a dialog that
  // opened on top in the meantime takes it.
  const bool over = RouteFrom(HitVisit(at)).press == was.press;
  Tell(was.press, "ui release", [&](Interactive& i) {
    i.set_pressed(false);
    i.OnPointerUp(EventFor(i, at, {0, 0}), over);
  });
}

}  // namespace

void SetScreenSize(std::optional<Vec2> pixels) { S().screen = pixels; }

Vec2 ScreenSize() {
  if (S().screen) return *S().screen;
  return render::WindowPixels();
}

const UiStats& Stats() { return S().stats; }

Ref<Object> HitTest(Vec2 pixel) {
  const Visit* v = HitVisit(pixel);
  return v ? v->object : Ref<Object>();
}

namespace {

bool InTreeOf(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->parent().get_or_null())
    if (p == &root) return true;
  return false;
}

bool DrawsOver(const Visit& v, const render::PixelRect& area) {
  const Object* o = v.object.get_or_null();
  DrawList drawn;
  DrawContext ctx{v.rect, v.px_per_unit, v.alpha, {1, 1, 1, 1}, v.clip, 0, &drawn};
  for (const auto& c : o->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->alive() && g->enabled())
      Guard("ui draw", [&] { g->Draw(ctx); });
  for (const auto& q : drawn.quads)
    if (Overlaps(area, ClipTo(q.clip, q.rect))) return true;
  return false;
}

}  // namespace

Ref<Object> DrawnOver(const Object& target) {
  const auto& visits = S().visits;
  auto self = std::find_if(visits.begin(), visits.end(),
                           [&](const Visit& v) { return v.object.get_or_null() == &target; });
  if (self == visits.end()) return {};
  const render::PixelRect area = ClipTo(self->clip, self->rect);
  Ref<Canvas> canvas = target.GetInParent<Canvas>();
  const Object& own = canvas ? canvas->owner() : target;
  for (auto it = std::next(self); it != visits.end(); ++it) {
    const Object* o = it->object.get_or_null();
    if (o && !InTreeOf(*o, own) && DrawsOver(*it, area)) return it->object;
  }
  return {};
}

bool PointerOverUi() { return bool(HitTest(input::PointerPosition())); }

namespace {

// Hover, presses, drags, the wheel and typed text, against the layout last made.
void HandlePointer() {
  State& s = S();
  const Vec2 at = input::PointerPosition();
  const Vec2 delta = at - s.pointer.last;
  s.pointer.last = at;
  UpdateHover(RouteFrom(HitVisit(at)));
  if (input::PointerPressed()) PointerDown(at);
  if (input::PointerHeld() && delta != Vec2(0)) PointerMove(at, delta);
  if (input::PointerReleased()) PointerUp(at);
  if (float wheel = input::WheelDelta(); wheel != 0)
    Tell(RouteFrom(HitVisit(at)).wheel, "ui wheel", [&](Interactive& i) { i.OnWheel(wheel); });
  if (Ref<TextField> f = TextField::Focused()) Guard("text field keys", [&] { f->TakeKeyboard(); });
}

}  // namespace

void UpdateUi() {
  LayOutAll();
  HandlePointer();
}

void UpdateUiOnLastLayout() {
  State& s = S();
  const bool stands = s.laid_out && *s.laid_out == StampNow(ScreenSize());
  if (!stands) LayOutAll();
  // The next input phase needs a layout made after this one.
  s.laid_out.reset();
  HandlePointer();
}

DrawList BuildDrawList() {
  LayOutAll();
  BeginFreshWorkFrame();
  DrawList out;
  State& s = S();
  for (const Visit& v : s.visits) {
    Object* o = v.object.get_or_null();
    if (!o) continue;
    Color tint{1, 1, 1, 1};
    if (Button* b = Enabled<Button>(*o)) tint = b->StateColor();
    DrawContext ctx{v.rect, v.px_per_unit, v.alpha, {1, 1, 1, 1}, v.clip, 0, &out};
    for (const auto& c : o->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->alive() || !g->enabled()) continue;
      // Only a button's own picture takes its state colour, not its caption.
      ctx.tint = dynamic_cast<Image*>(g) ? tint : Color{1, 1, 1, 1};
      ctx.rotation = -o->local_euler().z;
      Guard("ui draw", [&] { g->Draw(ctx); });
    }
  }
  s.stats.quads = out.quads.size();
  return out;
}

namespace {

// A minimised window still lays out, for the taps and the bubbles' places, but builds no quads:
// building them (and the labels' textures) for a picture nobody sees cost a crowded frame nearly
// as much as the layout itself.
// Without a window the quads are built as ever, since tests read them.
void LayOutAndSubmit() {
  if (render::HasContext() && !render::WillDraw()) return LayOutAll();
  render::SubmitUi(BuildDrawList().quads);
}

}  // namespace

void RegisterUiComponents() {
  RegisterComponentType<Canvas>("Canvas");
  RegisterComponentType<Cover>("Cover");
  RegisterComponentType<Aside>("Aside");
  RegisterComponentType<RectTransform>("RectTransform");
  RegisterComponentType<Image>("Image");
  RegisterComponentType<PlainText>("PlainText");
  RegisterComponentType<Label>("Label");
  RegisterComponentType<Button>("Button");
  RegisterComponentType<Slider>("Slider");
  RegisterComponentType<FadeGroup>("FadeGroup");
  RegisterComponentType<ScrollView>("ScrollView");
  RegisterComponentType<TextField>("TextField");
  RegisterComponentType<Joystick>("Joystick");
  RegisterComponentType<DragArea>("DragArea");
  RegisterComponentType<WebView>("WebView");
}

void InstallUi() {
  RegisterUiComponents();
  InstallDrawnWebView();
  WarmUpText();
  AddPhaseHook(Phase::Input, "ui.pointer", [] { Guard("ui.pointer", UpdateUiOnLastLayout); });
  AddPhaseHook(Phase::Visibility, "ui.draw", [] { Guard("ui.draw", LayOutAndSubmit); });
}

}  // namespace engine::ui
