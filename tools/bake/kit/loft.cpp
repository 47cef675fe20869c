/*
 * Builds thin meshes by sampling a function over a grid. MakeLoft hands Sheet a function that
 * takes a point and direction from Spline and places one corner of the cross-section there; Sheet
 * calls it for each grid point and joins the results into triangles. ClumpSize is a ready profile
 * of the kind a loft's size function returns.
 */
#include "tools/bake/kit/loft.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace bake {

vec3 Spline(const std::vector<vec3>& p, float t) {
  if (p.size() < 2) return p.empty() ? vec3(0) : p[0];
  const int n = static_cast<int>(p.size()) - 1;
  float f = std::clamp(t, 0.f, 1.f) * n;
  // At t = 1 the limit keeps the last segment with f = 1, which yields the last point. With four
  // points, t = 0.5 gives 1.5: segment 1, halfway.
  const int i = std::min(static_cast<int>(f), n - 1);
  f -= i;
  const vec3 b = p[i], c = p[i + 1];
  // Mirroring the neighbour makes a path of two points a straight line.
  const vec3 a = i > 0 ? p[i - 1] : 2.f * b - c;
  const vec3 d = i + 2 <= n ? p[i + 2] : 2.f * c - b;
  return 0.5f * (2.f * b + (c - a) * f + (2.f * a - 5.f * b + 4.f * c - d) * f * f +
                 (3.f * b - a - 3.f * c + d) * f * f * f);
}

Mesh Sheet(int nu, int nv, bool wrap, const std::function<Vertex(float u, float v)>& at, bool keep_normals) {
  Mesh m;
  const int row = wrap ? nu : nu + 1;
  for (int j = 0; j <= nv; j++)
    for (int i = 0; i < row; i++)
      m.vertices.push_back(at(static_cast<float>(i) / nu, static_cast<float>(j) / nv));
  for (int j = 0; j < nv; j++)
    for (int i = 0; i < nu; i++) {
      // When wrapped, nu = 4 stores columns 0 to 3, and the modulo joins column 3 back to 0.
      // Unwrapped, there is a fifth column and the modulo changes nothing.
      const auto a = static_cast<uint32_t>(j * row + i), b = static_cast<uint32_t>(j * row + (i + 1) % row);
      const auto w = static_cast<uint32_t>(row);
      m.Triangle(a, b, b + w);
      m.Triangle(a, b + w, a + w);
    }
  if (!keep_normals) {
    std::vector<float> widths;
    for (const auto& v : m.vertices) widths.push_back(v.outline_width);
    m.ComputeNormals();
    for (size_t k = 0; k < widths.size(); k++) m.vertices[k].outline_width = widths[k];
  }
  return m;
}

vec2 ClumpSize(float t, float half_width, float half_thickness, float belly) {
  // Starts at 0.3 and reaches 1 at belly. With belly 0.5, t = 0.75 gives about 0.78; the floor of
  // 0.015 keeps the tip's ring from collapsing.
  const float k = t < belly ? glm::mix(0.3f, 1.f, std::sin(t / belly * glm::half_pi<float>()))
                            : std::max(0.015f, 1 - std::pow((t - belly) / (1 - belly), 2.2f));
  return vec2(half_width, half_thickness) * k;
}

Mesh MakeLoft(const Loft& loft) {
  const vec3 albedo = Hex(loft.colour), shade = ShadeOf(albedo, loft.tone);
  // The tube runs around u (closed) and along v; the last section closes to a point-like tip.
  return Sheet(loft.sides, loft.segments, true, [&](float u, float t) {
    const vec3 c = Spline(loft.path, t);
    // Spline clamps t, so at the ends this becomes a one-sided difference.
    const vec3 tangent = glm::normalize(Spline(loft.path, t + 0.01f) - Spline(loft.path, t - 0.01f));
    vec3 out = c - loft.centre;
    // Where the path runs straight away from the centre the product vanishes, and the z axis
    // stands in for the outward direction.
    vec3 side = glm::cross(tangent, out);
    side =
        glm::length(side) > 1e-6f ? glm::normalize(side) : glm::normalize(glm::cross(tangent, vec3(0, 0, 1)));
    // Outward again, but now square to the path.
    out = glm::cross(side, tangent);
    const vec2 s = loft.size(t);
    // Around the section the other way from u, so that the sheet's triangles face outwards.
    const float a = -u * glm::two_pi<float>();
    Vertex v;
    v.position = c + side * (s.x * std::cos(a)) + out * (s.y * std::sin(a));
    v.albedo = albedo;
    v.shade = shade;
    v.outline_width = loft.outline_width;
    return v;
  });
}

}  // namespace bake
