/*
 * Checks the meshes made by the geometry kit: surfaces drawn from a Shape, boxes and prisms,
 * lofts, and the LODs a Model derives. Closedness is tested by counting the triangles on each edge
 * in OpenEdges. Winding is tested by comparing the cross product of a triangle's sides with a
 * direction away from a known inner point or spine. Size checks go with these, because an empty
 * mesh would pass the loops and have no open edges.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "tools/bake/kit/loft.h"
#include "tools/bake/kit/model.h"
#include "tools/bake/kit/shape.h"
#include "tools/bake/kit/solid.h"

namespace bake {
namespace {

// Every edge of a closed surface is shared by exactly two triangles. Colour borders duplicate
// vertices with the very same position, so edges are compared by exact position.
int OpenEdges(const Mesh& m) {
  // Positions are compared bit for bit with no tolerance, so vertices that merely lie close
  // together leave their edges open.
  auto key = [&](uint32_t i) {
    const vec3 p = m.vertices[i].position;
    return std::tuple(p.x, p.y, p.z);
  };
  std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
  for (size_t k = 0; k < m.indices.size(); k += 3)
    for (int e = 0; e < 3; e++) {
      // The remainder wraps the last corner to the first, giving edges 0-1, 1-2 and 2-0.
      auto a = key(m.indices[k + e]), b = key(m.indices[k + (e + 1) % 3]);
      // Two corners at one position make an edge of no length, which borders nothing and is not
      // counted.
      if (a == b) continue;
      // The ends are put in order first, because neighbouring triangles run along their shared
      // edge in opposite directions and must count towards the same entry.
      edges[a < b ? std::pair(a, b) : std::pair(b, a)]++;
    }
  int open = 0;
  // A count of 1 is the rim of a hole, and 3 or more means that sheets meet there; either makes
  // the edge open.
  for (const auto& [edge, count] : edges) open += count != 2;
  return open;
}

TEST(SurfaceNet, SphereIsClosedWithTheRightRadius) {
  constexpr float kRadius = 0.1f, kCell = 0.005f;
  Shape s;
  s.Sphere({0.3f, 1, -0.2f}, kRadius, {.colour = 0xff0000});
  const Mesh m = SurfaceNet(s, {.cell = kCell});
  ASSERT_GT(m.Triangles(), 1000u);
  EXPECT_EQ(OpenEdges(m), 0);
  // The renderer culls by the winding: (b - a) x (c - a) must point outwards.
  for (size_t k = 0; k < m.indices.size(); k += 3) {
    const vec3 a = m.vertices[m.indices[k]].position, b = m.vertices[m.indices[k + 1]].position,
               c = m.vertices[m.indices[k + 2]].position;
    // Corner a can stand for the whole triangle, since the product with the face normal is the
    // same for each point in its plane.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a - vec3(0.3f, 1, -0.2f)), 0);
  }
  for (const auto& v : m.vertices) {
    const vec3 d = v.position - vec3(0.3f, 1, -0.2f);
    // The tolerance is a tenth of a cell, 0.0005 on a radius of 0.1, so vertices must sit on the
    // sphere itself and not just in a cell it crosses.
    EXPECT_NEAR(glm::length(d), kRadius, kCell * 0.1f);
    EXPECT_GT(glm::dot(v.normal, glm::normalize(d)), 0.99f);  // outward, from the gradient
  }
}

// Blends, carving, cuts and colour borders must all leave a closed surface.
TEST(SurfaceNet, ShapesStayClosed) {
  struct Case {
    const char* name;
    std::function<void(Shape&)> build;
  };
  const Case cases[] = {
      {"blended capsule and box",
       [](Shape& s) {
         s.Capsule({0, 0, 0}, {0.2f, 0.1f, 0}, 0.05f, {.colour = 0x00ff00});
         s.RoundedBox({0.1f, 0, 0}, {0.08f, 0.04f, 0.06f}, 0.01f, {.colour = 0x0000ff, .blend = 0.03f},
                      {0, 30, 10});
       }},
      {"carved ellipsoid",
       [](Shape& s) {
         s.Ellipsoid({0, 0, 0}, {0.12f, 0.08f, 0.1f}, {.colour = 0xffffff});
         s.Sphere({0, 0, 0.1f}, 0.04f, {.colour = 0xff00ff, .blend = 0.01f, .carve = true});
       }},
      {"cone cut by a plane, painted below",
       [](Shape& s) {
         s.Cone({0, 0, 0}, {0, 0.3f, 0}, 0.08f, 0.02f, {.colour = 0x804020});
         s.Cut({0, 0.05f, 0}, {0, -1, 0}, 0.006f);
         s.PaintBelow(0.1f, 0x202020);
       }},
  };
  for (const auto& c : cases) {
    Shape s;
    c.build(s);
    const Mesh m = SurfaceNet(s, {.cell = 0.004f});
    EXPECT_GT(m.Triangles(), 100u) << c.name;
    EXPECT_EQ(OpenEdges(m), 0) << c.name;
  }
}

TEST(SurfaceNet, ColourBordersAreSplitNotBlended) {
  Shape s;
  s.Sphere({0, 0, 0}, 0.1f, {.colour = 0xff0000});
  s.PaintBelow(0.0f, 0x0000ff);
  const Mesh m = SurfaceNet(s, {.cell = 0.005f});
  for (size_t k = 0; k < m.indices.size(); k += 3) {
    const vec3 a = m.vertices[m.indices[k]].albedo;
    // Exact equality is intended: a corner with a mixed colour would mean the border had been
    // interpolated.
    for (int j = 1; j < 3; j++) EXPECT_EQ(m.vertices[m.indices[k + j]].albedo, a);
    // Each triangle lies on its colour's side of the border, give or take the bisection's step.
    constexpr float kBisectionStep = 0.0005f;
    for (int j = 0; j < 3; j++) {
      const float y = m.vertices[m.indices[k + j]].position.y;
      if (a == Hex(0xff0000))
        EXPECT_GT(y, -kBisectionStep);
      else
        EXPECT_LT(y, kBisectionStep);
    }
  }
  // The shade is tinted, never a grey copy of the albedo.
  const vec3 shade = m.vertices[0].shade, albedo = m.vertices[0].albedo;
  EXPECT_NE(shade.r / albedo.r, shade.b / std::max(albedo.b, 1e-3f));
}

// Boxes and prisms are closed and wound outwards, whatever way their profile runs.
TEST(Solids, ClosedAndWoundOutwards) {
  struct Case {
    const char* name;
    std::function<void(Mesh&)> build;
    // A point within the solid. These solids are convex, so it lies behind each face and one point
    // serves for the whole winding check.
    vec3 inside;
  };
  const Case cases[] = {
      {"box",
       [](Mesh& m) {
         // The two triples are opposite corners, so the inside point is their midpoint: x = (-1 +
         // 0.5) / 2 = -0.25.
         AddBox(m, {-1, 0, 2}, {0.5f, 0.3f, 2.4f}, {});
       },
       {-0.25f, 0.15f, 2.2f}},
      {"wedge along x",
       [](Mesh& m) {
         // The profile's first axis is z and its second is y, and it is extruded by 0.4 towards
         // +x; the inside point sits halfway, at x = 0.2.
         AddPrism(m, {{0, 0}, {1, 0}, {0, 0.5f}}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.4f, {});
       },
       {0.2f, 0.1f, 0.3f}},
      {"hexagon standing up",
       [](Mesh& m) {
         std::vector<vec2> hexagon;
         for (int k = 0; k < 6; k++) hexagon.emplace_back(std::cos(k * 1.047f), std::sin(k * 1.047f));
         // With x and y as the profile axes the depth runs towards -z, so the middle of the 0.2
         // thickness is at z = -0.1.
         AddPrism(m, hexagon, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, 0.2f, {});
       },
       {0, 1, -0.1f}},
  };
  for (const auto& c : cases) {
    Mesh m;
    c.build(m);
    EXPECT_EQ(OpenEdges(m), 0) << c.name;
    for (size_t k = 0; k < m.indices.size(); k += 3) {
      const Vertex &a = m.vertices[m.indices[k]], &b = m.vertices[m.indices[k + 1]],
                   &d = m.vertices[m.indices[k + 2]];
      const vec3 n = glm::cross(b.position - a.position, d.position - a.position);
      EXPECT_GT(glm::dot(n, a.position - c.inside), 0) << c.name;
      // The stored normal must agree with the winding, or a face would be lit from the wrong side.
      EXPECT_GT(glm::dot(n, a.normal), 0) << c.name;
    }
  }
}

// A loft is a tube wound outwards from its spine, whatever its number of sides.
TEST(Loft, TubeFacesOutwards) {
  Loft loft;
  loft.path = {{0, 0, 0}, {0, 0.1f, 0}, {0, 0.2f, 0}};
  loft.centre = {0, 0.1f, -0.5f};
  loft.size = [](float) { return vec2(0.02f, 0.01f); };
  for (int sides : {3, 4, 8}) {
    loft.sides = sides;
    const Mesh m = MakeLoft(loft);
    // One ring of vertices stands at each end of each segment, so there is one more ring than
    // segments, with no extra vertices for a seam or caps.
    ASSERT_EQ(m.vertices.size(), size_t(sides * (loft.segments + 1)));
    for (size_t k = 0; k < m.indices.size(); k += 3) {
      const vec3 a = m.vertices[m.indices[k]].position, b = m.vertices[m.indices[k + 1]].position,
                 c = m.vertices[m.indices[k + 2]].position;
      const vec3 centroid = (a + b + c) / 3.f;
      // The path runs straight up the y axis, so the spine point level with the centroid has x and
      // z of zero.
      const vec3 spine(0, centroid.y, 0);
      EXPECT_GT(glm::dot(glm::cross(b - a, c - a), centroid - spine), 0) << sides;
    }
  }
}

TEST(Lods, TriangleCountsFallAndStayNearTheSurface) {
  Shape s;
  s.Ellipsoid({0, 0, 0}, {0.2f, 0.12f, 0.15f}, {.colour = 0xffe6d2});
  s.Capsule({0, 0, 0}, {0.3f, 0.2f, 0}, 0.05f, {.colour = 0x3e4c8a, .blend = 0.03f});
  Model model;
  model.AddDense(SurfaceNet(s, {.cell = 0.005f}));
  // Each LOD must drop more than 30 percent of the one before: from 10000 triangles, fewer than
  // 7000 may remain.
  for (int l = 1; l < kLodCount; l++)
    EXPECT_LT(model.lods[l].Triangles(), model.lods[l - 1].Triangles() * 0.7);
  EXPECT_GT(model.lods[kLodCount - 1].Triangles(), 50u);
  // Distance is asked of the shape itself and not of LOD 0, so the error of meshing counts too;
  // 0.01 is two cells.
  for (const auto& v : model.lods[kLodCount - 1].vertices) EXPECT_LT(std::abs(s.Distance(v.position)), 0.01f);
}

}  // namespace
}  // namespace bake
