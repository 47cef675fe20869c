// Round masses as blended distance shapes, turned into meshes by surface nets. One shape is one shell
// (a garment, the head, the shoes): its primitives blend by a quadratic smooth minimum, its colour at a
// point is that of the nearest primitive unless a paint volume says otherwise, and each primitive
// belongs to a joint, which gives the skin weights.
#pragma once

#include <functional>
#include <vector>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/mesh.h"

namespace bake {

// What a primitive adds to its shape.
struct Part {
  uint32_t colour = 0xffffff;
  int joint = 0;
  float blend = 0;     // k of the smooth minimum with what came before, metres
  bool carve = false;  // subtracts instead (smoothly, by the same k)
};

struct Primitive {
  enum class Kind { kCone, kEllipsoid, kRoundedBox };
  Kind kind = Kind::kCone;
  vec3 a{0}, b{0};       // cone: the two ends; ellipsoid and box: centre and radii / half size
  float ra = 0, rb = 0;  // cone: radius at each end; box: corner radius
  mat3 rotation{1};      // world to local for ellipsoids and boxes
  Part part;
  float Distance(vec3 p) const;
  Bounds ComputeBounds() const;
};

float SmoothMin(float a, float b, float k);

class Shape {
 public:
  Primitive& Sphere(vec3 centre, float radius, const Part& part);
  Primitive& Capsule(vec3 a, vec3 b, float radius, const Part& part);
  // A capsule whose radius runs from radius_a to radius_b (a cone with rounded ends).
  Primitive& Cone(vec3 a, vec3 b, float radius_a, float radius_b, const Part& part);
  Primitive& Ellipsoid(vec3 centre, vec3 radii, const Part& part, vec3 euler_degrees = vec3(0));
  Primitive& RoundedBox(vec3 centre, vec3 half_size, float corner, const Part& part,
                        vec3 euler_degrees = vec3(0));

  // Removes what lies on the side the normal points to, with a smooth crease of width k (hems, soles).
  void Cut(vec3 point, vec3 normal, float k);
  // Paint volumes override the nearest primitive's colour; the last one that holds the point wins.
  void PaintEllipsoid(vec3 centre, vec3 radii, uint32_t colour);
  void PaintBelow(float y, uint32_t colour);
  // For patterns no volume describes (spots, stripes): gets the point and the colour so far.
  std::function<uint32_t(vec3, uint32_t)> paint;
  // For trims no plane describes (a hair cap open at the face): gets the point and the distance so far.
  std::function<float(vec3, float)> adjust;

  Tone tone = Tone::kAuto;
  float skin_sigma = 0.012f;  // metres: small for limbs (crisp bends), large for animal bodies

  float Distance(vec3 p) const;
  vec3 Gradient(vec3 p, float step) const;
  uint32_t ColourAt(vec3 p) const;
  // Weights from the distance to each joint's primitives.
  void Skin(Vertex& vertex, int joint_count) const;
  Bounds ComputeBounds() const;
  const std::vector<Primitive>& Primitives() const { return primitives_; }

 private:
  struct Plane {
    vec3 point, normal;
    float k;
  };
  struct PaintVolume {
    bool below;
    vec3 centre, radii;
    uint32_t colour;
  };
  Primitive& Push(Primitive p);
  std::vector<Primitive> primitives_;
  std::vector<Plane> cuts_;
  std::vector<PaintVolume> paints_;
};

struct NetOptions {
  float cell = 0.005f;      // metres; the look uses 4-8 mm for people
  float outline_width = 1;  // 0..1 for every vertex of this shell
  int joints = 0;           // joints to weigh; 0 leaves the mesh unskinned
  // Triangles deeper than kHiddenDepth inside any of these shells are dropped (legs inside a coat).
  std::vector<const Shape*> hide;
};

// Surface nets on a grid: 4x4x4 blocks far from the surface are skipped, each vertex takes one
// projection step onto the surface and its normal from the gradient. Triangles are split where the
// colour changes (six bisections), so borders stay crisp without textures.
Mesh SurfaceNet(const Shape& shape, const NetOptions& options);

}  // namespace bake
