// Thin things built along curves: hair clumps, collars, skirts, piping. A loft is regenerated per LOD
// with fewer segments rather than simplified.
#pragma once

#include <functional>
#include <vector>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/mesh.h"

namespace bake {

// Catmull-Rom spline through the points, t in 0..1 over the whole curve (ends extrapolated).
vec3 Spline(const std::vector<vec3>& points, float t);

// A (nu x nv) sheet of quads from a function of (u, v) in 0..1; with wrap the u direction closes.
// Normals come from the triangles unless the function set them and keep_normals is on.
Mesh Sheet(int nu, int nv, bool wrap, const std::function<Vertex(float u, float v)>& at,
           bool keep_normals = false);

struct Loft {
  std::vector<vec3> path;  // the spline the section follows
  // Sections face away from this point: a hair clump lies flat on the head around it.
  vec3 centre{0};
  // Half-width and half-thickness at t along the path.
  std::function<vec2(float t)> size = [](float) { return vec2(0.01f); };
  int sides = 4;  // 4 gives the diamond section of a hair clump
  int segments = 10;
  uint32_t colour = 0xffffff;
  Tone tone = Tone::kAuto;
  float outline_width = 1;
};

Mesh MakeLoft(const Loft& loft);

// Width profile of a hair clump: grows to full width at `belly` (0..1) and narrows to a point.
vec2 ClumpSize(float t, float half_width, float half_thickness, float belly = 0.5f);

}  // namespace bake
