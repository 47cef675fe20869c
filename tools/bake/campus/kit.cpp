#include "tools/bake/campus/kit.h"

#include <algorithm>
#include <cmath>

namespace bake::campus {

namespace {

constexpr float kFrameWidth = 0.06f;
constexpr float kFrameProud = 0.03f;  // frames stand out of the wall face
constexpr float kRiser = 0.155f;      // target step height, metres (the walker climbs 0.3)
constexpr float kStepDepth = 0.28f;   // each step is a slab this thick, so the underside stays open
constexpr float kProud = 0.002f;      // how far trim stands out of the face it lies on
constexpr float kRailHeight = 0.95f;
constexpr float kSpine = 0.16f;  // the wall between the two flights of a switchback
// The spine starts above the floor, so the small room under the upper flight stays open.
constexpr float kSpineFoot = 1.3f;

// Half the depth of a window pane's collider, metres; the player's box is swept, so thin is enough.
constexpr float kGlassHalfThickness = 0.03f;

// A box in wall coordinates: along the axis a0..a1, across the centre line t0..t1.

Box WallBox(Axis axis, float across, float a0, float a1, float y0, float y1, float t0, float t1) {
  if (axis == Axis::kX) return {{a0, y0, across + t0}, {a1, y1, across + t1}};
  return {{across + t0, y0, a0}, {across + t1, y1, a1}};
}

vec3 AcrossNormal(Axis axis, float sign) { return axis == Axis::kX ? vec3(0, 0, sign) : vec3(sign, 0, 0); }

// A point in wall coordinates.
vec3 WallPoint(Axis axis, float across, float a, float y, float t) {
  return axis == Axis::kX ? vec3(a, y, across + t) : vec3(across + t, y, a);
}

void Window(World& w, Axis axis, float across, const Opening& o, float foot, const WallStyle& s) {
  const float y0 = foot + o.sill, y1 = foot + o.head, half = s.thickness / 2;
  // The frame, its mullions and transom are painted on both faces: boxes would cost five times as
  // many triangles for a few millimetres of relief.
  const vec3 fc = Hex(colours::kFrame);
  const int panes = std::max(1, static_cast<int>(std::round((o.to - o.from) / 0.9f)));
  const float fw = kFrameWidth;
  const float transom = y0 + (y1 - y0) * 0.62f;
  for (float side : {-1.f, 1.f}) {
    const float t = side * (half + 0.004f);
    const vec3 n = AcrossNormal(axis, side);
    auto strip = [&](float a0, float a1, float b0, float b1, Detail detail) {
      w.Quad(WallPoint(axis, across, a0, b0, t), WallPoint(axis, across, a1, b0, t),
             WallPoint(axis, across, a1, b1, t), WallPoint(axis, across, a0, b1, t), n, fc, fc, detail);
    };
    // Glass sits in the wall's middle; the frame's inner strips lie on the glass plane.
    auto inner = [&](float a0, float a1, float b0, float b1) {
      const float ti = side * 0.012f;
      w.Quad(WallPoint(axis, across, a0, b0, ti), WallPoint(axis, across, a1, b0, ti),
             WallPoint(axis, across, a1, b1, ti), WallPoint(axis, across, a0, b1, ti), n, fc, fc, kSmall);
    };
    strip(o.from - fw, o.to + fw, y0 - fw, y0, kTrim);
    strip(o.from - fw, o.to + fw, y1, y1 + fw, kTrim);
    strip(o.from - fw, o.from, y0, y1, kTrim);
    strip(o.to, o.to + fw, y0, y1, kTrim);
    for (int k = 1; k < panes; k++) {
      const float a = o.from + (o.to - o.from) * k / panes;
      inner(a - fw / 2, a + fw / 2, y0, y1);
    }
    inner(o.from, o.to, transom, transom + fw * 0.7f);
  }
  // The glass stops what meets it: bodies, and the camera that would look in through it from outside.
  const Box pane = WallBox(axis, across, o.from, o.to, y0, y1, -kGlassHalfThickness, kGlassHalfThickness);
  w.Blocker(pane.lo, pane.hi);
  // A sill that catches light under the window, outside and in.
  const Box sill =
      WallBox(axis, across, o.from - 0.05f, o.to + 0.05f, y0 - 0.06f, y0, -half - 0.1f, half + 0.1f);
  w.Visual(sill.lo, sill.hi, {.colour = palette::kWhite, .bottom = 0.9f}, kTrim);
  // Gradient glass on both faces, a diagonal glint on each pane.
  const vec3 low = Hex(colours::kGlassLow), high = Hex(colours::kGlassHigh), glint = Hex(0xeef8ff);
  for (float side : {-1.f, 1.f}) {
    const float t = side * 0.01f;
    const vec3 n = AcrossNormal(axis, side);
    w.Quad(WallPoint(axis, across, o.from, y0, t), WallPoint(axis, across, o.to, y0, t),
           WallPoint(axis, across, o.to, y1, t), WallPoint(axis, across, o.from, y1, t), n, low, high,
           kStructure, Tone::kCool);
    const float tg = side * 0.018f;
    for (int k = 0; k < panes; k++) {
      const float a0 = o.from + (o.to - o.from) * k / panes, span = (o.to - o.from) / panes;
      const float g0 = a0 + span * 0.18f, g1 = a0 + span * 0.3f, lean = span * 0.3f;
      const float gy0 = y0 + (y1 - y0) * 0.15f, gy1 = y0 + (y1 - y0) * 0.55f;
      w.Quad(WallPoint(axis, across, g0, gy0, tg), WallPoint(axis, across, g1, gy0, tg),
             WallPoint(axis, across, g1 + lean, gy1, tg), WallPoint(axis, across, g0 + lean, gy1, tg), n,
             glint, glint, kSmall, Tone::kCool);
    }
  }
}

void DoorFrame(World& w, Axis axis, float across, const Opening& o, float foot, const WallStyle& s) {
  const float y1 = foot + o.head, out = s.thickness / 2 + kFrameProud;
  const Finish frame{.colour = colours::kFrame, .bottom = 0.95f};
  // The jambs stand a centimetre into the opening, so their faces never share a plane with the wall's.
  for (auto [a0, a1] :
       {std::pair{o.from - kFrameWidth, o.from + 0.01f}, std::pair{o.to - 0.01f, o.to + kFrameWidth}}) {
    const Box b = WallBox(axis, across, a0, a1, foot, y1 + kFrameWidth, -out, out);
    w.Visual(b.lo, b.hi, frame, kTrim);
  }
  const Box head = WallBox(axis, across, o.from - kFrameWidth, o.to + kFrameWidth, y1 - 0.01f,
                           y1 + kFrameWidth, -out, out);
  w.Visual(head.lo, head.hi, frame, kTrim);
}

}  // namespace

float Hash01(int i, int j) {
  uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffff) / 65535.f;
}

void Wall(World& w, Axis axis, float across, float start, float end, float foot, float height,
          std::vector<Opening> openings, const WallStyle& s) {
  std::sort(openings.begin(), openings.end(),
            [](const Opening& a, const Opening& b) { return a.from < b.from; });
  const float half = s.thickness / 2, top = foot + height;
  const Finish finish{.colour = s.colour, .bottom = 0.92f};
  // A segment standing on the floor hides its bottom; one reaching the slab above hides its top.
  auto solid = [&](float a0, float a1, float y0, float y1) {
    if (a1 - a0 < 1e-3f || y1 - y0 < 1e-3f) return;
    const Box b = WallBox(axis, across, a0, a1, y0, y1, -half, half);
    w.Solid(b.lo, b.hi, finish, kStructure,
            (y0 <= foot ? unsigned{kNoBottom} : 0u) | (y1 >= top && s.under_slab ? unsigned{kNoTop} : 0u));
  };
  auto plinth = [&](float a0, float a1) {
    if (a1 - a0 < 1e-3f || s.plinth_height <= 0) return;
    const Box b = WallBox(axis, across, a0, a1, foot, foot + s.plinth_height, -half - 0.015f, half + 0.015f);
    w.Visual(b.lo, b.hi, {.colour = s.plinth, .bottom = 0.9f}, kTrim);
  };
  float cursor = start;
  for (const Opening& o : openings) {
    solid(cursor, o.from, foot, top);
    plinth(cursor, o.from);
    if (o.kind == Opening::kWindow) {
      solid(o.from, o.to, foot, foot + o.sill);
      plinth(o.from, o.to);
      Window(w, axis, across, o, foot, s);
    } else if (o.kind == Opening::kDoor) {
      DoorFrame(w, axis, across, o, foot, s);
    }
    solid(o.from, o.to, foot + o.head, top);
    cursor = std::max(cursor, o.to);
  }
  solid(cursor, end, foot, top);
  plinth(cursor, end);
}

void Slab(World& w, float x0, float x1, float z0, float z1, float top, uint32_t colour, float depth) {
  w.Solid({x0, top - depth, z0}, {x1, top, z1}, {.colour = colour, .bottom = kSlabUnderside});
}

void Flight(World& w, float x0, float x1, float z0, float z1, float bottom, float top, Dir dir,
            uint32_t colour, bool rails) {
  const bool along_x = dir == kUpEast || dir == kUpWest;
  const float length = along_x ? x1 - x0 : z1 - z0;
  const int n = std::max(1, static_cast<int>(std::round((top - bottom) / kRiser)));
  const float rise = (top - bottom) / n, run = length / n;
  for (int k = 1; k <= n; k++) {
    // Distance of the step's low edge from the flight's low end.
    const float d0 = (k - 1) * run, d1 = k * run, y = bottom + k * rise;
    float a0, a1;
    if (dir == kUpEast || dir == kUpNorth) {
      a0 = (along_x ? x0 : z0) + d0;
      a1 = (along_x ? x0 : z0) + d1;
    } else {
      a1 = (along_x ? x1 : z1) - d0;
      a0 = (along_x ? x1 : z1) - d1;
    }
    const vec3 lo = along_x ? vec3(a0, y - kStepDepth, z0) : vec3(x0, y - kStepDepth, a0);
    const vec3 hi = along_x ? vec3(a1, y, z1) : vec3(x1, y, a1);
    w.Solid(lo, hi, {.colour = k % 2 ? colour : Scaled(colour, 0.96f), .bottom = 0.85f});
    // A darker nosing on the edge one climbs onto, standing a hair proud of the riser and the sides:
    // faces in one plane would show whichever is drawn last, in stripes.
    const bool up = dir == kUpEast || dir == kUpNorth;
    const float edge0 = up ? a0 - kProud : a1 - 0.05f, edge1 = up ? a0 + 0.05f : a1 + kProud;
    const vec3 nlo = along_x ? vec3(edge0, y - 0.01f, z0 - kProud) : vec3(x0 - kProud, y - 0.01f, edge0);
    const vec3 nhi = along_x ? vec3(edge1, y + 0.005f, z1 + kProud) : vec3(x1 + kProud, y + 0.005f, edge1);
    w.Visual(nlo, nhi, {.colour = colours::kNosing, .bottom = 1}, kSmall);
  }
  if (!rails) return;
  const Finish rail{.colour = colours::kRail, .bottom = 1};
  for (float side : {0.f, 1.f}) {
    const float c = along_x ? (side ? z1 - 0.04f : z0) : (side ? x1 - 0.04f : x0);
    const int posts = std::max(2, static_cast<int>(length / 0.9f));
    for (int p = 0; p <= posts; p++) {
      const float d = length * p / posts;
      const float a = (along_x ? x0 : z0) + d;
      const float f = (dir == kUpEast || dir == kUpNorth) ? d / length : 1 - d / length;
      const float y = bottom + (top - bottom) * f;
      const vec3 lo = along_x ? vec3(a - 0.02f, y, c) : vec3(c, y, a - 0.02f);
      const vec3 hi =
          along_x ? vec3(a + 0.02f, y + kRailHeight, c + 0.04f) : vec3(c + 0.04f, y + kRailHeight, a + 0.02f);
      w.Visual(lo, hi, rail, kSmall);
    }
  }
}

void Stairs(World& w, const Switchback& s) {
  const float mid = (s.bottom + s.top) / 2;
  if (s.along_x) {
    const float f0 = s.x0 + s.entry, f1 = s.x1 - s.landing, zm = (s.z0 + s.z1) / 2;
    const float lo0 = s.first_in_high ? zm + kSpine / 2 : s.z0,
                lo1 = s.first_in_high ? s.z1 : zm - kSpine / 2;
    const float hi0 = s.first_in_high ? s.z0 : zm + kSpine / 2,
                hi1 = s.first_in_high ? zm - kSpine / 2 : s.z1;
    Flight(w, f0, f1, lo0, lo1, s.bottom, mid, kUpEast, colours::kStep, false);
    Flight(w, f0, f1, hi0, hi1, mid, s.top, kUpWest, colours::kStep, false);
    Slab(w, f1, s.x1, s.z0, s.z1, mid, colours::kStep, 0.25f);
    w.Solid({f0, s.bottom + kSpineFoot, zm - kSpine / 2}, {f1, s.top + kRailHeight, zm + kSpine / 2},
            {.colour = palette::kWall, .bottom = 0.9f});
  } else {
    const float f0 = s.z0 + s.entry, f1 = s.z1 - s.landing, xm = (s.x0 + s.x1) / 2;
    const float lo0 = s.first_in_high ? xm + kSpine / 2 : s.x0,
                lo1 = s.first_in_high ? s.x1 : xm - kSpine / 2;
    const float hi0 = s.first_in_high ? s.x0 : xm + kSpine / 2,
                hi1 = s.first_in_high ? xm - kSpine / 2 : s.x1;
    Flight(w, lo0, lo1, f0, f1, s.bottom, mid, kUpNorth, colours::kStep, false);
    Flight(w, hi0, hi1, f0, f1, mid, s.top, kUpSouth, colours::kStep, false);
    Slab(w, s.x0, s.x1, f1, s.z1, mid, colours::kStep, 0.25f);
    w.Solid({xm - kSpine / 2, s.bottom + kSpineFoot, f0}, {xm + kSpine / 2, s.top + kRailHeight, f1},
            {.colour = palette::kWall, .bottom = 0.9f});
  }
}

void FlatRoof(World& w, float x0, float x1, float z0, float z1, float top, bool parapet, bool slab) {
  if (slab) Slab(w, x0, x1, z0, z1, top, 0xd8d8dc, 0.35f);
  const Finish cornice{.colour = palette::kRoof, .bottom = 0.85f, .tone = Tone::kCool};
  const float o = 0.18f;
  w.Visual({x0 - o, top - 0.4f, z0 - o}, {x1 + o, top - 0.15f, z0}, cornice, kTrim);
  w.Visual({x0 - o, top - 0.4f, z1}, {x1 + o, top - 0.15f, z1 + o}, cornice, kTrim);
  w.Visual({x0 - o, top - 0.4f, z0}, {x0, top - 0.15f, z1}, cornice, kTrim);
  w.Visual({x1, top - 0.4f, z0}, {x1 + o, top - 0.15f, z1}, cornice, kTrim);
  if (!parapet) return;
  const Finish wall{.colour = palette::kWall, .bottom = 0.95f};
  const float h = 1.0f, t = 0.2f;
  w.Solid({x0, top, z0}, {x1, top + h, z0 + t}, wall);
  w.Solid({x0, top, z1 - t}, {x1, top + h, z1}, wall);
  w.Solid({x0, top, z0 + t}, {x0 + t, top + h, z1 - t}, wall);
  w.Solid({x1 - t, top, z0 + t}, {x1, top + h, z1 - t}, wall);
  const Finish cap{.colour = palette::kRoof, .bottom = 1, .tone = Tone::kCool};
  w.Visual({x0 - 0.03f, top + h, z0 - 0.03f}, {x1 + 0.03f, top + h + 0.06f, z0 + t + 0.03f}, cap, kTrim);
  w.Visual({x0 - 0.03f, top + h, z1 - t - 0.03f}, {x1 + 0.03f, top + h + 0.06f, z1 + 0.03f}, cap, kTrim);
  w.Visual({x0 - 0.03f, top + h, z0}, {x0 + t + 0.03f, top + h + 0.06f, z1}, cap, kTrim);
  w.Visual({x1 - t - 0.03f, top + h, z0}, {x1 + 0.03f, top + h + 0.06f, z1}, cap, kTrim);
}

void GableRoof(World& w, float x0, float x1, float z0, float z1, float eaves_y, float rise, Axis ridge,
               uint32_t colour, float o) {
  const vec3 centre{(x0 + x1) / 2, eaves_y, (z0 + z1) / 2};
  const Finish finish{.colour = colour, .bottom = 1, .tone = Tone::kCool};
  Mesh m;
  // Built around the roof's centre.
  if (ridge == Axis::kX) {
    const float hz = (z1 - z0) / 2 + o, len = (x1 - x0) + 2 * o;
    AddPrism(m, {{-hz, 0}, {hz, 0}, {0, rise}}, {-len / 2, 0, 0}, {0, 0, 1}, {0, 1, 0}, len, finish);
    // The underside of the eaves, in wall colour, so the roof does not float.
    AddBox(m, {-len / 2 + o, -0.12f, -hz + o}, {len / 2 - o, 0.001f, hz - o}, {.colour = palette::kWall});
  } else {
    const float hx = (x1 - x0) / 2 + o, len = (z1 - z0) + 2 * o;
    AddPrism(m, {{-hx, 0}, {hx, 0}, {0, rise}}, {0, 0, len / 2}, {1, 0, 0}, {0, 1, 0}, len, finish);
    AddBox(m, {-hx + o, -0.12f, -len / 2 + o}, {hx - o, 0.001f, len / 2 - o}, {.colour = palette::kWall});
  }
  w.Place(m, centre, 0, kStructure);
  w.Blocker({x0, eaves_y, z0}, {x1, eaves_y + rise * 0.5f, z1});
}

std::vector<Box> Uncovered(Box area, const std::vector<Box>& covers) {
  // Cut the area at every cover edge, keep the cells no cover holds, and join them back into runs
  // along z, then runs of the same span side by side along x.
  std::vector<float> xs{area.lo.x, area.hi.x}, zs{area.lo.z, area.hi.z};
  for (const Box& c : covers) {
    for (float x : {c.lo.x, c.hi.x})
      if (x > area.lo.x && x < area.hi.x) xs.push_back(x);
    for (float z : {c.lo.z, c.hi.z})
      if (z > area.lo.z && z < area.hi.z) zs.push_back(z);
  }
  std::ranges::sort(xs);
  std::ranges::sort(zs);
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
  auto covered = [&](float x, float z) {
    return std::ranges::any_of(
        covers, [&](const Box& c) { return x > c.lo.x && x < c.hi.x && z > c.lo.z && z < c.hi.z; });
  };
  std::vector<Box> out;
  std::vector<Box> open;  // runs of the previous column, still growing along x
  for (size_t i = 0; i + 1 < xs.size(); i++) {
    std::vector<Box> column;
    for (size_t j = 0; j + 1 < zs.size(); j++) {
      if (covered((xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2)) continue;
      if (!column.empty() && column.back().hi.z == zs[j])
        column.back().hi.z = zs[j + 1];
      else
        column.push_back({{xs[i], area.lo.y, zs[j]}, {xs[i + 1], area.hi.y, zs[j + 1]}});
    }
    std::vector<Box> next;
    for (Box run : column) {
      const auto same = std::ranges::find_if(
          open, [&](const Box& o) { return o.lo.z == run.lo.z && o.hi.z == run.hi.z && o.hi.x == run.lo.x; });
      if (same != open.end()) {
        run.lo.x = same->lo.x;
        open.erase(same);
      }
      next.push_back(run);
    }
    out.insert(out.end(), open.begin(), open.end());
    open = std::move(next);
  }
  out.insert(out.end(), open.begin(), open.end());
  return out;
}

namespace {

// The near grass: a tile per 4 m, each tinted, its far edge a shade lighter; only what nothing covers
// is drawn, the tint running on across the cut as it did over the whole tile.
void GrassTiles(World& w, float x0, float x1, float z0, float z1, float top) {
  constexpr float kTile = 4;
  const vec3 dark = Hex(palette::kGrassDark), light = Hex(palette::kGrassLight);
  for (float x = x0; x < x1 - 1e-3f; x += kTile)
    for (float z = z0; z < z1 - 1e-3f; z += kTile) {
      const float xe = std::min(x + kTile, x1), ze = std::min(z + kTile, z1);
      const int i = static_cast<int>(std::floor(x / kTile)), j = static_cast<int>(std::floor(z / kTile));
      const float t = 0.35f + 0.4f * Hash01(i, j) + 0.25f * Hash01(i / 3, j / 3);
      const vec3 c = glm::mix(dark, light, std::clamp(t, 0.f, 1.f));
      const vec3 c2 = glm::mix(dark, light, std::clamp(t - 0.08f, 0.f, 1.f));
      const Box tile{{x, top, z}, {xe, top, ze}};
      const std::vector<Box> covers = w.CoversOn(tile, top);
      if (covers.empty()) {
        w.Quad({x, top, z}, {xe, top, z}, {xe, top, ze}, {x, top, ze}, {0, 1, 0}, c2, c, kTrim, Tone::kGrass);
        continue;
      }
      auto tint = [&](float at) { return glm::mix(c2, c, (at - z) / (ze - z)); };
      for (const Box& r : Uncovered(tile, covers))
        w.Quad({r.lo.x, top, r.lo.z}, {r.hi.x, top, r.lo.z}, {r.hi.x, top, r.hi.z}, {r.lo.x, top, r.hi.z},
               {0, 1, 0}, tint(r.lo.z), tint(r.hi.z), kTrim, Tone::kGrass);
    }
}

}  // namespace

void Grass(World& w, float x0, float x1, float z0, float z1, float top) {
  // The tiles wait until every building and path is down, to leave out what those cover.
  w.Later([=](World& later) { GrassTiles(later, x0, x1, z0, z1, top); });
  const vec3 dark = Hex(palette::kGrassDark), light = Hex(palette::kGrassLight);
  // Far away a chunk-sized block is one quad; one collider per block keeps the broad phase small.
  const vec3 mid = glm::mix(dark, light, 0.55f);
  // Blocks follow the chunk grid, so a chunk's far quad covers exactly its own tiles.
  for (float gx = std::floor(x0 / kChunkSize) * kChunkSize; gx < x1 - 1e-3f; gx += kChunkSize)
    for (float gz = std::floor(z0 / kChunkSize) * kChunkSize; gz < z1 - 1e-3f; gz += kChunkSize) {
      const float x = std::max(gx, x0), z = std::max(gz, z0);
      const float xe = std::min(gx + kChunkSize, x1), ze = std::min(gz + kChunkSize, z1);
      w.Quad({x, top, z}, {xe, top, z}, {xe, top, ze}, {x, top, ze}, {0, 1, 0}, mid, mid, kFar, Tone::kGrass);
      w.Blocker({x, top - 1, z}, {xe, top, ze});
    }
}

namespace {

// The grout gaps across one axis of a paved area: a gap before each stone and one after the last.
std::vector<std::pair<float, float>> GroutGaps(float a0, float a1, float stone, float grout) {
  std::vector<std::pair<float, float>> gaps;
  float from = a0;
  for (float a = a0; a < a1 - 1e-3f; a += stone) {
    gaps.emplace_back(from, a + grout);
    from = std::min(a + stone, a1) - grout;
  }
  gaps.emplace_back(from, a1);
  return gaps;
}

}  // namespace

void Paving(World& w, float x0, float x1, float z0, float z1, float top, float stone) {
  const float grout = 0.03f, y = top + 0.025f, bed_y = top + 0.02f;
  // The grout strips reach a little under the stones, so no crack opens along their shared edges.
  const float tuck = 0.03f;
  const vec3 base = Hex(palette::kPath), warm = Hex(0xeec8b0), cool = Hex(0xecdcc4), bed = Hex(0xd8c0ac);
  const auto xgaps = GroutGaps(x0, x1, stone, grout), zgaps = GroutGaps(z0, z1, stone, grout);
  auto flat = [&](float ax, float bx, float az, float bz, float h, vec3 c, Detail detail) {
    w.Quad({ax, h, az}, {bx, h, az}, {bx, h, bz}, {ax, h, bz}, {0, 1, 0}, c, c, detail);
  };
  // Each chunk's share is drawn whole by that chunk at every distance: near, the stones and the grout
  // between them; further off, one bed in the grout colour that stands for both.
  for (float gx = std::floor(x0 / kChunkSize) * kChunkSize; gx < x1 - 1e-3f; gx += kChunkSize)
    for (float gz = std::floor(z0 / kChunkSize) * kChunkSize; gz < z1 - 1e-3f; gz += kChunkSize) {
      const float cx0 = std::max(gx, x0), cz0 = std::max(gz, z0);
      const float cx1 = std::min(gx + kChunkSize, x1), cz1 = std::min(gz + kChunkSize, z1);
      if (cx1 - cx0 < 1e-3f || cz1 - cz0 < 1e-3f) continue;
      flat(cx0, cx1, cz0, cz1, bed_y, bed, kStandIn);
      for (auto [a, b] : xgaps) {
        const float ga = std::max(a - tuck, cx0), gb = std::min(b + tuck, cx1);
        if (gb > ga) flat(ga, gb, cz0, cz1, bed_y, bed, kSmall);
      }
      for (auto [a, b] : zgaps) {
        const float ga = std::max(a - tuck, cz0), gb = std::min(b + tuck, cz1);
        if (gb > ga) flat(cx0, cx1, ga, gb, bed_y, bed, kSmall);
      }
      for (float x = x0; x < x1 - 1e-3f; x += stone)
        for (float z = z0; z < z1 - 1e-3f; z += stone) {
          const float sx0 = std::max(x + grout, cx0), sz0 = std::max(z + grout, cz0);
          const float sx1 = std::min(std::min(x + stone, x1) - grout, cx1);
          const float sz1 = std::min(std::min(z + stone, z1) - grout, cz1);
          if (sx1 <= sx0 || sz1 <= sz0) continue;
          const int i = static_cast<int>(std::floor(x / stone)), j = static_cast<int>(std::floor(z / stone));
          const float t = Hash01(i + 7, j - 3);
          flat(sx0, sx1, sz0, sz1, y, t < 0.18f ? warm : glm::mix(base, cool, t), kSmall);
        }
    }
  w.Cover({x0, top, z0}, {x1, y, z1});
  for (float x = x0; x < x1 - 1e-3f; x += kChunkSize)
    for (float z = z0; z < z1 - 1e-3f; z += kChunkSize)
      w.Blocker({x, top - 1, z}, {std::min(x + kChunkSize, x1), top, std::min(z + kChunkSize, z1)});
}

void Road(World& w, float x0, float x1, float z0, float z1, Axis along, float top) {
  const float y = top + 0.02f, seg = 8;
  const vec3 asphalt = Hex(colours::kAsphalt), line = Hex(colours::kLine);
  const float a0 = along == Axis::kX ? x0 : z0, a1 = along == Axis::kX ? x1 : z1;
  const float c0 = along == Axis::kX ? z0 : x0, c1 = along == Axis::kX ? z1 : x1, cm = (c0 + c1) / 2;
  auto point = [&](float a, float c, float h) { return along == Axis::kX ? vec3(a, h, c) : vec3(c, h, a); };
  for (float a = a0; a < a1 - 1e-3f; a += seg) {
    const float ae = std::min(a + seg, a1);
    const int i = static_cast<int>(std::floor(a / seg));
    const vec3 c = asphalt * (0.96f + 0.05f * Hash01(i, 11));
    w.Quad(point(a, c0, y), point(ae, c0, y), point(ae, c1, y), point(a, c1, y), {0, 1, 0}, c, c, kStructure,
           Tone::kCool);
    // A dashed centre line and solid edge lines.
    const float dash = std::min(a + 3, ae), yy = y + 0.01f;
    w.Quad(point(a, cm - 0.08f, yy), point(dash, cm - 0.08f, yy), point(dash, cm + 0.08f, yy),
           point(a, cm + 0.08f, yy), {0, 1, 0}, line, line, kTrim);
    for (float e : {c0 + 0.3f, c1 - 0.42f})
      w.Quad(point(a, e, yy), point(ae, e, yy), point(ae, e + 0.12f, yy), point(a, e + 0.12f, yy), {0, 1, 0},
             line, line, kTrim);
  }
  w.Cover({x0, top, z0}, {x1, y, z1});
  for (float x = x0; x < x1 - 1e-3f; x += kChunkSize)
    for (float z = z0; z < z1 - 1e-3f; z += kChunkSize)
      w.Blocker({x, top - 1, z}, {std::min(x + kChunkSize, x1), top, std::min(z + kChunkSize, z1)});
}

void Fence(World& w, Axis axis, float across, float start, float end, float foot, float height,
           uint32_t colour) {
  const Finish finish{.colour = colour, .bottom = 0.9f, .tone = Tone::kCool};
  for (float a = start; a <= end + 1e-3f; a += 2.f) {
    const Box b = WallBox(axis, across, a - 0.05f, a + 0.05f, foot, foot + height, -0.05f, 0.05f);
    w.Visual(b.lo, b.hi, finish, kSmall);
  }
  for (float f : {0.35f, 0.85f}) {
    const Box b =
        WallBox(axis, across, start, end, foot + height * f, foot + height * f + 0.08f, -0.03f, 0.03f);
    w.Visual(b.lo, b.hi, finish, kTrim);
  }
  const Box c = WallBox(axis, across, start, end, foot, foot + height, -0.06f, 0.06f);
  w.Blocker(c.lo, c.hi);
}

}  // namespace bake::campus
