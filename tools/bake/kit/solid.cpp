/*
 * Appends flat-shaded quads, boxes and convex prisms to a mesh. Box faces and prism sides all go
 * through AddQuad, while prism caps are built as triangle fans. Faces share no vertices, so each
 * keeps its own normal and the edges stay hard. Normals follow from the corner order, so the
 * winding passed in decides which way a face looks.
 */
#include "tools/bake/kit/solid.h"

namespace bake {

void AddQuad(Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d, vec3 bottom, vec3 top, Tone tone) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  // For a front face, b - a along +x and d - a along +y give +z. Corners a, b and d must not lie
  // on one line, or there is no normal.
  const vec3 n = glm::normalize(glm::cross(b - a, d - a));
  int k = 0;
  for (vec3 p : {a, b, c, d}) {
    Vertex v;
    v.position = p;
    v.normal = n;
    v.outline = n;
    v.outline_width = 0;
    v.albedo = k++ < 2 ? bottom : top;
    v.shade = ShadeOf(v.albedo, tone);
    mesh.vertices.push_back(v);
  }
  mesh.Triangle(base, base + 1, base + 2);
  mesh.Triangle(base, base + 2, base + 3);
}

// l must be the lower corner on every axis; swapping one axis turns the faces inwards.
void AddBox(Mesh& m, vec3 l, vec3 h, const Finish& f) {
  const vec3 top = Hex(f.colour), foot = top * f.bottom;
  AddQuad(m, {l.x, l.y, h.z}, {h.x, l.y, h.z}, h, {l.x, h.y, h.z}, foot, top, f.tone);   // +z
  AddQuad(m, {h.x, l.y, l.z}, l, {l.x, h.y, l.z}, {h.x, h.y, l.z}, foot, top, f.tone);   // -z
  AddQuad(m, {h.x, l.y, h.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, h, foot, top, f.tone);   // +x
  AddQuad(m, l, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, foot, top, f.tone);   // -x
  AddQuad(m, {l.x, h.y, h.z}, h, {h.x, h.y, l.z}, {l.x, h.y, l.z}, top, top, f.tone);    // top
  AddQuad(m, l, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}, foot, foot, f.tone);  // bottom
}

void AddPrism(Mesh& m, const std::vector<vec2>& outline, vec3 origin, vec3 u, vec3 v, float depth,
              const Finish& f) {
  if (outline.size() < 3) return;
  const vec3 top = Hex(f.colour);
  // The outline lies on the front cap and the body extends from it against cross(u, v). The
  // lengths of u and v scale the outline but not the depth.
  const vec3 w = glm::normalize(glm::cross(u, v)) * depth;
  auto at = [&](vec2 p, bool back) { return origin + u * p.x + v * p.y + (back ? -w : vec3(0)); };
  // Two caps, then one side quad per edge; a prism's sides have no foot to darken.
  for (bool back : {false, true}) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const vec3 n = glm::normalize(back ? -w : w);
    for (vec2 p : outline) {
      Vertex x;
      x.position = at(p, back);
      x.normal = x.outline = n;
      x.outline_width = 0;
      x.albedo = top;
      x.shade = ShadeOf(top, f.tone);
      m.vertices.push_back(x);
    }
    for (uint32_t k = 1; k + 1 < outline.size(); k++)
      back ? m.Triangle(base, base + k + 1, base + k) : m.Triangle(base, base + k, base + k + 1);
  }
  for (size_t k = 0; k < outline.size(); k++) {
    const vec2 p = outline[k], q = outline[(k + 1) % outline.size()];
    AddQuad(m, at(p, true), at(q, true), at(q, false), at(p, false), top, top, f.tone);
  }
}

}  // namespace bake
