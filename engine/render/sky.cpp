// The sky: a gradient dome with flat disc clouds, all in vertex colours, drawn around the camera.
#include <algorithm>
#include <cmath>

#include "engine/render/gpu.h"

namespace engine::render {

namespace {

constexpr float kDomeRadius = 260;  // metres; the sky pass draws it behind everything anyway
constexpr float kCloudDistance = 170;
constexpr int kDomeSegments = 24, kDomeRings = 8, kDiscSides = 20;

Vec4 Hex(unsigned rgb) { return Color::Hex(rgb).vec(); }
float Smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

struct Rng {
  uint32_t s;
  float operator()(float lo, float hi) {
    s = s * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(s >> 8) / float(1u << 24);
  }
};

void Vertex(Mesh& m, Vec3 p, Vec4 c) {
  m.positions.push_back(p);
  m.normals.push_back(Vec3(0, 1, 0));
  m.albedo.push_back(c);
  m.shade.push_back(c);
}

void Dome(Mesh& m) {
  // The first ring hangs far below the horizon, so no clear colour shows under a short floor.
  constexpr int kRows = kDomeRings + 2;
  for (int r = 0; r < kRows; r++)
    for (int s = 0; s <= kDomeSegments; s++) {
      float u = float(s) / kDomeSegments, v = float(r - 1) / kDomeRings;
      float e = r == 0 ? -1.5f : -0.05f + v * v * 1.6f;  // elevation in radians, dense near the horizon
      float az = u * 2 * float(M_PI);
      Vec3 p = Vec3(std::sin(az) * std::cos(e), std::sin(e), std::cos(az) * std::cos(e));
      Vec4 c = glm::mix(glm::mix(Hex(0xeaf6fa), Hex(0x94d2fa), Smooth(0, 0.2f, e)), Hex(0x4c9cf0),
                        Smooth(0.12f, 0.55f, e));
      Vertex(m, p * kDomeRadius, c);
    }
  for (int r = 0; r + 1 < kRows; r++)
    for (int s = 0; s < kDomeSegments; s++) {
      uint32_t a = r * (kDomeSegments + 1) + s, b = a + kDomeSegments + 1;
      m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

void Disc(Mesh& m, Vec3 centre, Vec3 right, Vec3 up, float radius, Vec4 c) {
  uint32_t first = uint32_t(m.positions.size());
  Vertex(m, centre, c);
  for (int k = 0; k < kDiscSides; k++) {
    float a = 2 * float(M_PI) * k / kDiscSides;
    Vertex(m, centre + (right * std::cos(a) + up * std::sin(a)) * radius, c);
  }
  for (int k = 0; k < kDiscSides; k++)
    m.indices.insert(m.indices.end(), {first, first + 1 + k, first + 1 + (k + 1) % kDiscSides});
}

// A cloud is a row of overlapping discs, big in the middle; a bluish copy under it gives it a belly.
void Cloud(Mesh& m, float azimuth, float height, float size, uint32_t seed) {
  Vec3 toward(std::sin(azimuth), 0, std::cos(azimuth));
  Vec3 right(toward.z, 0, -toward.x), up(0, 1, 0);
  for (int layer = 0; layer < 2; layer++) {
    Rng rng{seed};
    bool belly = layer == 0;
    for (int k = 0; k < 13; k++) {
      float u = (k - 6) / 6.f;
      float r = size * rng(4, 7.5f) * (1.15f - std::abs(u) * 0.7f);
      Vec3 p = toward * kCloudDistance + right * (u * 22 * size) +
               up * (height + r * 0.75f + rng(0, 4) * size * (1 - std::abs(u)));
      if (belly)
        p += up * -1.f + toward * 1.f + right * 0.3f;
      else
        p += up * 0.3f;
      Disc(m, p, right, up, r * (belly ? 1.f : 0.95f), belly ? Hex(0xd6e6fa) : Vec4(1));
    }
  }
}

}  // namespace

MeshPtr BuildSkyMesh() {
  auto m = std::make_shared<Mesh>();
  m->name = "sky";
  Dome(*m);
  // Clusters all round the horizon, at the study's heights and sizes.
  const struct {
    float azimuth_deg, height, size;
  } kClouds[] = {{-24, 52, 1},    {20, 50, 1.25f}, {36, 30, 1},    {-8, 50, .6f},
                 {10, 64, .5f},   {-40, 30, 1.1f}, {70, 44, 1},    {110, 36, .9f},
                 {150, 54, 1.2f}, {200, 40, 1},    {250, 58, .8f}, {300, 34, 1.1f}};
  uint32_t seed = 999;
  for (auto& c : kClouds) Cloud(*m, c.azimuth_deg * kDegToRad, c.height, c.size, seed++ * 7919);
  m->Changed();
  return m;
}

}  // namespace engine::render
