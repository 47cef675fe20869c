// Hard-edged scenery: boxes and prisms with flat normals and vertex colours (walls, stairs, furniture).
// Side faces darken slightly towards the bottom, which reads as contact shadow without a texture.
#pragma once

#include <vector>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/mesh.h"

namespace bake {

struct Finish {
  uint32_t colour = 0xffffff;
  float bottom = 0.94f;  // side faces' colour at their foot, as a factor of the top
  Tone tone = Tone::kWall;
};

// A flat quad a-b-c-d (counter-clockwise seen from the front); a and b take `bottom`, c and d `top`.
void AddQuad(Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d, vec3 bottom, vec3 top, Tone tone = Tone::kWall);
// An axis-aligned box between two corners.
void AddBox(Mesh& mesh, vec3 lo, vec3 hi, const Finish& finish);
// A convex outline (counter-clockwise in the u-v plane, seen from the cap) extruded by `depth` along
// cross(u, v) from `origin`. A wedge is a triangle profile.
void AddPrism(Mesh& mesh, const std::vector<vec2>& outline, vec3 origin, vec3 u, vec3 v, float depth,
              const Finish& finish);

}  // namespace bake
