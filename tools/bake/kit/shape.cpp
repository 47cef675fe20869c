/*
 * Turns a shape, described as a signed distance that is negative inside, into a coloured triangle
 * mesh. Distance blends the primitives in the order they were added, then applies the cuts and
 * last the adjust hook. SurfaceNet samples that field on a grid, NetFromField places and joins one
 * vertex per crossed cell, and BorderSplitter drops hidden triangles, cuts the others along colour
 * borders and builds the final vertices. Colours travel in an array beside the dense mesh, and
 * both must grow together because they share indices.
 */
#include "tools/bake/kit/shape.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/skeleton.h"

namespace bake {

namespace {

constexpr float kHiddenDepth = 0.012f;  // metres inside another shell before a triangle is dropped
constexpr int kBlock = 4;               // cells per side of a block that may be skipped whole
constexpr float kFarCells = 4.6f;       // a block whose centre is this far from the surface is skipped
constexpr float kProjectLimit = 0.3f;   // the projection step moves a vertex at most this many cells
// Six halvings narrow the edge to 1/64, and taking the middle puts the border within 1/128 of its
// length.
constexpr int kBorderBisections = 6;

// The transpose of a rotation is its inverse, so this takes world directions into the primitive's
// own axes.
mat3 WorldToLocal(vec3 euler_degrees) { return glm::transpose(glm::mat3_cast(Euler(euler_degrees))); }

}  // namespace

float SmoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  const float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float Primitive::Distance(vec3 p) const {
  switch (kind) {
    case Kind::kCone: {
      const vec3 e = b - a;
      const float len2 = glm::dot(e, e);
      // Position of the nearest point along the axis. A sphere is stored as a cone with both ends
      // equal, so zero length must not be divided by.
      const float h = len2 > 0 ? std::clamp(glm::dot(p - a, e) / len2, 0.f, 1.f) : 0.f;
      // Exact for equal radii; with different ones it ignores the slope of the side and is an
      // approximation.
      return glm::length(p - a - e * h) - glm::mix(ra, rb, h);
    }
    case Kind::kEllipsoid: {
      // A cheap bound that is exact on the surface, good enough for blending and meshing.
      const vec3 q = rotation * (p - a);
      const float k0 = glm::length(q / b), k1 = glm::length(q / (b * b));
      // At the centre both lengths vanish, so the depth is given directly as the smallest radius.
      // For a sphere of radius 0.1 and a point 0.2 away, k0 = 2 and k1 = 20 give 2 * 1 / 20 = 0.1,
      // the true distance.
      return k1 < 1e-9f ? -std::min(b.x, std::min(b.y, b.z)) : k0 * (k0 - 1) / k1;
    }
    case Kind::kRoundedBox: {
      // The box is shrunk by the corner radius and the radius taken off again at the end, so b
      // stays the full half size with the rounding included.
      const vec3 q = glm::abs(rotation * (p - a)) - (b - vec3(ra));
      return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.f) - ra;
    }
  }
  return 1e9f;
}

Bounds Primitive::ComputeBounds() const {
  Bounds box;
  // One blend moves the surface out by at most a quarter of its width, so half leaves room.
  const float margin = part.blend * 0.5f;
  if (kind == Kind::kCone) {
    const float r = std::max(ra, rb) + margin;
    box.Add(glm::min(a, b) - r);
    box.Add(glm::max(a, b) + r);
  } else {
    // Rotated boxes and ellipsoids fit in the sphere around their largest extent.
    const float r = glm::length(b) + margin;
    box.Add(a - r);
    box.Add(a + r);
  }
  return box;
}

Primitive& Shape::Push(Primitive p) {
  primitives_.push_back(p);
  return primitives_.back();
}

Primitive& Shape::Sphere(vec3 centre, float radius, const Part& part) {
  return Cone(centre, centre, radius, radius, part);
}

Primitive& Shape::Capsule(vec3 a, vec3 b, float radius, const Part& part) {
  return Cone(a, b, radius, radius, part);
}

Primitive& Shape::Cone(vec3 a, vec3 b, float radius_a, float radius_b, const Part& part) {
  Primitive p;
  p.kind = Primitive::Kind::kCone;
  p.a = a;
  p.b = b;
  p.ra = radius_a;
  p.rb = radius_b;
  p.part = part;
  return Push(p);
}

Primitive& Shape::Ellipsoid(vec3 centre, vec3 radii, const Part& part, vec3 euler_degrees) {
  Primitive p;
  p.kind = Primitive::Kind::kEllipsoid;
  p.a = centre;
  p.b = radii;
  p.rotation = WorldToLocal(euler_degrees);
  p.part = part;
  return Push(p);
}

Primitive& Shape::RoundedBox(vec3 centre, vec3 half_size, float corner, const Part& part,
                             vec3 euler_degrees) {
  Primitive p;
  p.kind = Primitive::Kind::kRoundedBox;
  p.a = centre;
  p.b = half_size;
  // A corner larger than the smallest half size would make the shrunken box in Distance negative.
  p.ra = std::min(corner, std::min(half_size.x, std::min(half_size.y, half_size.z)));
  p.rotation = WorldToLocal(euler_degrees);
  p.part = part;
  return Push(p);
}

// Removes the side the normal points to: a normal of (0, 1, 0) takes away what lies above the
// point. The normal must not be zero.
void Shape::Cut(vec3 point, vec3 normal, float k) { cuts_.push_back({point, glm::normalize(normal), k}); }

// Paint changes colour only, never the surface. Where paints overlap, the one added last wins.
void Shape::PaintEllipsoid(vec3 centre, vec3 radii, uint32_t colour) {
  paints_.push_back({false, centre, radii, colour});
}

void Shape::PaintBelow(float y, uint32_t colour) {
  paints_.push_back({true, vec3(0, y, 0), vec3(0), colour});
}

float Shape::Distance(vec3 p) const {
  // Far larger than any sensible blend width, so the first primitive comes through unblended.
  float d = 1e9f;
  // Negating around SmoothMin gives a smooth maximum, which removes. A carve therefore acts on
  // what was added before it, and later primitives can fill the hollow again.
  for (const auto& q : primitives_)
    d = q.part.carve ? -SmoothMin(-d, q.Distance(p), q.part.blend)
                     : SmoothMin(d, q.Distance(p), q.part.blend);
  for (const auto& c : cuts_) d = -SmoothMin(-d, -glm::dot(p - c.point, c.normal), c.k);
  return adjust ? adjust(p, d) : d;
}

vec3 Shape::Gradient(vec3 p, float e) const {
  // Tetrahedral differences: four evaluations instead of six.
  const vec3 a(1, -1, -1), b(-1, -1, 1), c(-1, 1, -1), d(1, 1, 1);
  const vec3 g =
      a * Distance(p + a * e) + b * Distance(p + b * e) + c * Distance(p + c * e) + d * Distance(p + d * e);
  const float len = glm::length(g);
  // Where the field is flat there is no direction, so up is returned to keep the result a unit
  // vector.
  return len > 1e-12f ? g / len : vec3(0, 1, 0);
}

uint32_t Shape::ColourAt(vec3 p) const {
  float nearest = 1e9f;
  uint32_t colour = 0xffffff;
  for (const auto& q : primitives_) {
    // A carved hollow shows its own colour on the skin it leaves.
    const float d = q.part.carve ? std::abs(q.Distance(p)) - 0.002f : q.Distance(p);
    if (d < nearest) {
      nearest = d;
      colour = q.part.colour;
    }
  }
  for (const auto& v : paints_) {
    const bool inside = v.below ? p.y < v.centre.y : glm::length((p - v.centre) / v.radii) < 1;
    if (inside) colour = v.colour;
  }
  return paint ? paint(p, colour) : colour;
}

void Shape::Skin(Vertex& vertex, int joint_count) const {
  // Each joint gets the distance to its nearest solid primitive. Joints without one keep 1000, far
  // from everything, and primitives of joints beyond the count are passed over.
  std::vector<float> distance(joint_count, 1e3f);
  for (const auto& q : primitives_)
    if (!q.part.carve && q.part.joint < joint_count)
      distance[q.part.joint] = std::min(distance[q.part.joint], q.Distance(vertex.position));
  SetSkinWeights(vertex, distance, skin_sigma);
}

Bounds Shape::ComputeBounds() const {
  Bounds box;
  for (const auto& q : primitives_) {
    // Carving only takes away, so it cannot widen the bounds.
    if (q.part.carve) continue;
    const Bounds b = q.ComputeBounds();
    box.Add(b.lo);
    box.Add(b.hi);
  }
  return box;
}

namespace {

// The distance field sampled on a grid of cells, with blocks far from the surface filled by one value.
struct Field {
  vec3 origin;
  float cell;
  ivec3 size;
  std::vector<float> values;
  int Index(ivec3 p) const { return p.x + size.x * (p.y + size.y * p.z); }
  vec3 Point(vec3 cell_coords) const { return origin + cell_coords * cell; }
};

Field SampleField(const Shape& shape, float cell) {
  Field f;
  Bounds box = shape.ComputeBounds();
  f.cell = cell;
  // Two spare cells below, and the 3 added to the count, keep the surface off the grid's edge,
  // where it would be left open.
  f.origin = box.lo - 2 * cell;
  const ivec3 cells = ivec3((box.hi - f.origin) / cell) + 3;
  // Rounds up to whole blocks: a box 0.10 wide with cells of 0.01 needs about 15 samples and gets
  // 16.
  f.size = (cells + kBlock - 1) / kBlock * kBlock;
  f.values.assign(static_cast<size_t>(f.size.x) * f.size.y * f.size.z, 0);
  const float centre = (kBlock - 1) * 0.5f;
  for (int z = 0; z < f.size.z; z += kBlock)
    for (int y = 0; y < f.size.y; y += kBlock)
      for (int x = 0; x < f.size.x; x += kBlock) {
        const float c = shape.Distance(f.Point(vec3(x, y, z) + centre));
        const bool far = std::abs(c) > kFarCells * cell;
        for (int k = 0; k < kBlock * kBlock * kBlock; k++) {
          // Unpacks k into an offset with x running fastest: 27 becomes (3, 2, 1).
          const ivec3 p(x + k % kBlock, y + k / kBlock % kBlock, z + k / (kBlock * kBlock));
          // In a far block only the sign is used later, so the centre's value serves for all its
          // samples.
          f.values[f.Index(p)] = far ? c : shape.Distance(f.Point(vec3(p)));
        }
      }
  return f;
}

// One vertex per cell that the surface crosses, at the mean of its edge crossings, then pulled onto the
// surface; one quad per crossed grid edge.
Mesh NetFromField(const Shape& shape, const Field& f, const NetOptions& options,
                  std::vector<uint32_t>& colours) {
  Mesh m;
  std::vector<int> id(f.values.size(), -1);
  // A cell reaches from its sample to the next one on each axis, so the last sample starts no
  // cell.
  for (int z = 0; z < f.size.z - 1; z++)
    for (int y = 0; y < f.size.y - 1; y++)
      for (int x = 0; x < f.size.x - 1; x++) {
        const ivec3 p(x, y, z);
        float corner[8];
        int inside = 0;
        for (int k = 0; k < 8; k++) {
          // Bits 0, 1 and 2 of k choose the x, y and z side of the cell.
          corner[k] = f.values[f.Index(p + ivec3(k & 1, k >> 1 & 1, k >> 2))];
          inside += corner[k] < 0;
        }
        if (inside == 0 || inside == 8) continue;
        vec3 sum(0);
        int crossings = 0;
        for (int k = 0; k < 8; k++)
          for (int e = 0; e < 3; e++) {
            const int other = k | 1 << e;
            // An edge is taken only from its lower end, so each of the twelve counts once.
            if ((k >> e & 1) || (corner[k] < 0) == (corner[other] < 0)) continue;
            vec3 q(k & 1, k >> 1 & 1, k >> 2);
            // Straight-line estimate of the zero: corners of -0.01 and 0.03 cross at 0.25. The
            // signs differ, so the divisor is not zero.
            q[e] = corner[k] / (corner[k] - corner[other]);
            sum += q;
            crossings++;
          }
        Vertex v;
        v.position = f.Point(vec3(p) + sum / static_cast<float>(crossings));
        v.normal = shape.Gradient(v.position, f.cell * 0.6f);
        const float limit = f.cell * kProjectLimit;
        // Moves along the normal by the distance still left. The limit keeps the vertex near its
        // cell, so that neighbouring quads do not fold over.
        v.position -= v.normal * std::clamp(shape.Distance(v.position), -limit, limit);
        v.outline = v.normal;
        v.outline_width = options.outline_width;
        if (options.joints > 0) shape.Skin(v, options.joints);
        id[f.Index(p)] = static_cast<int>(m.vertices.size());
        m.vertices.push_back(v);
        // Sampled after the pull, at the vertex's final place.
        colours.push_back(shape.ColourAt(v.position));
        // Each cell handles the three grid edges that leave its corner 0. The four cells around
        // such an edge all contain the crossing and come no later in the loop, so their vertices
        // already exist. At index 0 there are no lower neighbours to join.
        for (int e = 0; e < 3; e++) {
          const int e1 = (e + 1) % 3, e2 = (e + 2) % 3;
          if ((corner[0] < 0) == (corner[1 << e] < 0) || p[e1] == 0 || p[e2] == 0) continue;
          ivec3 u(0), w(0);
          u[e1] = 1;
          w[e2] = 1;
          auto a = static_cast<uint32_t>(id[f.Index(p)]), b = static_cast<uint32_t>(id[f.Index(p - u)]),
               c = static_cast<uint32_t>(id[f.Index(p - u - w)]),
               d = static_cast<uint32_t>(id[f.Index(p - w)]);
          // The swap reverses the winding when the edge runs from outside to inside, so that quads
          // keep facing outward.
          if (corner[0] >= 0) std::swap(b, d);
          m.Triangle(a, b, c);
          m.Triangle(a, c, d);
        }
      }
  return m;
}

// The order of the pair matters, so callers with an unordered pair sort it first.
uint64_t PairKey(uint32_t a, uint32_t b) { return static_cast<uint64_t>(a) << 32 | b; }

// Splits every triangle whose corners differ in colour at the border, then gives each colour its own
// vertices so the colours do not bleed across.
class BorderSplitter {
 public:
  BorderSplitter(const Shape& shape, Mesh& dense, std::vector<uint32_t>& colours, const NetOptions& options)
      : shape_(shape), dense_(dense), colours_(colours), options_(options) {}

  Mesh Run() {
    for (size_t k = 0; k + 2 < dense_.indices.size(); k += 3) {
      uint32_t a = dense_.indices[k], b = dense_.indices[k + 1], c = dense_.indices[k + 2];
      if (Hidden(a)) continue;
      const uint32_t ca = colours_[a], cb = colours_[b], cc = colours_[c];
      if (ca == cb && cb == cc) {
        Emit(ca, a, b, c);
      } else if (ca != cb && cb != cc && ca != cc) {
        // Three colours meet: each corner keeps a small triangle, and the middle one goes to the
        // colour of a.
        const uint32_t x = Border(a, b), y = Border(b, c), z = Border(c, a);
        Emit(ca, a, x, z);
        Emit(cb, b, y, x);
        Emit(cc, c, z, y);
        Emit(ca, x, y, z);
      } else {
        // Rotate so that a is the odd one out.
        while (colours_[b] != colours_[c]) {
          const uint32_t t = a;
          a = b;
          b = c;
          c = t;
        }
        const uint32_t x = Border(a, b), z = Border(c, a);
        Emit(colours_[a], a, x, z);
        Emit(colours_[b], x, b, c);
        Emit(colours_[b], x, c, z);
      }
    }
    // The result is moved out, so Run is meant for one call per splitter.
    return std::move(out_);
  }

 private:
  bool Hidden(uint32_t v) const {
    for (const Shape* other : options_.hide)
      if (other->Distance(dense_.vertices[v].position) < -kHiddenDepth) return true;
    return false;
  }

  // A new vertex on edge a-b where the colour changes, found by bisection.
  uint32_t Border(uint32_t a, uint32_t b) {
    // Triangles on either side walk the edge in opposite directions. Sorting lets both find the
    // same border vertex, so no crack opens between them.
    if (a > b) std::swap(a, b);
    // The index is reserved before the vertex exists, so nothing else may be added to the dense
    // mesh until the push below.
    auto [it, fresh] = border_.try_emplace(PairKey(a, b), static_cast<uint32_t>(dense_.vertices.size()));
    if (!fresh) return it->second;
    const vec3 pa = dense_.vertices[a].position, pb = dense_.vertices[b].position;
    float lo = 0, hi = 1;
    for (int k = 0; k < kBorderBisections; k++) {
      const float t = (lo + hi) / 2;
      (shape_.ColourAt(glm::mix(pa, pb, t)) == colours_[a] ? lo : hi) = t;
    }
    const float t = (lo + hi) / 2;
    Vertex v = dense_.vertices[a];
    v.position = glm::mix(pa, pb, t);
    v.normal = glm::normalize(glm::mix(dense_.vertices[a].normal, dense_.vertices[b].normal, t));
    v.outline = v.normal;
    if (options_.joints > 0) shape_.Skin(v, options_.joints);
    dense_.vertices.push_back(v);
    // Keeps the arrays in step; the colour a border vertex ends up with is the one passed to Emit.
    colours_.push_back(colours_[a]);
    return it->second;
  }

  void Emit(uint32_t colour, uint32_t a, uint32_t b, uint32_t c) {
    for (uint32_t k : {a, b, c}) {
      // A vertex used by two colours becomes two output vertices at the same position, while
      // triangles of one colour go on sharing theirs.
      auto [it, fresh] =
          emitted_.try_emplace(PairKey(colour, k), static_cast<uint32_t>(out_.vertices.size()));
      if (fresh) {
        Vertex v = dense_.vertices[k];
        v.albedo = Hex(colour);
        v.shade = ShadeOf(v.albedo, shape_.tone);
        out_.vertices.push_back(v);
      }
      out_.indices.push_back(it->second);
    }
  }

  const Shape& shape_;
  Mesh& dense_;
  std::vector<uint32_t>& colours_;
  const NetOptions& options_;
  std::unordered_map<uint64_t, uint32_t> border_, emitted_;
  Mesh out_;
};

}  // namespace

Mesh SurfaceNet(const Shape& shape, const NetOptions& options) {
  // Without primitives there are no bounds to lay a grid over.
  if (shape.Primitives().empty()) return {};
  const Field field = SampleField(shape, options.cell);
  std::vector<uint32_t> colours;
  Mesh dense = NetFromField(shape, field, options, colours);
  return BorderSplitter(shape, dense, colours, options).Run();
}

}  // namespace bake
