// Hair: a cap over the skull and lofted clumps laid on an ellipsoid around it, in four styles. The
// hair is baked pale (the game's tint gives its colour), a little lighter towards the tips.
#include <cmath>

#include "tools/bake/kit/loft.h"
#include "tools/bake/students/cast.h"

namespace bake::students {

namespace {

constexpr uint32_t kPale = 0xdcd6d2;
constexpr uint32_t kPaleTip = 0xfaf8f6;
const vec3 kHairCentre = kHead + vec3(0, 0.006f, -0.006f);
const vec3 kHairRadii(0.133f, 0.137f, 0.138f);

constexpr int kClumpSegments[kLodCount] = {10, 6, 4};
constexpr int kClumpSides[kLodCount] = {4, 4, 3};

// A point on the hair ellipsoid by azimuth (0 at the face, +90 towards +x) and polar angle.
vec3 OnHair(float azimuth, float polar, float k = 1) {
  const float az = glm::radians(azimuth), po = glm::radians(polar);
  return kHairCentre +
         kHairRadii * k * vec3(std::sin(az) * std::sin(po), std::cos(po), std::cos(az) * std::sin(po));
}

struct ClumpSpec {
  std::vector<vec3> path;
  float half_width, half_thickness;
  float tone = 1;
  int joint = kHeadJoint;
};

Mesh Clump(const ClumpSpec& c, int lod) {
  Loft loft;
  loft.path = c.path;
  loft.centre = kHairCentre;
  loft.size = [=](float t) { return ClumpSize(t, c.half_width, c.half_thickness, 0.55f); };
  loft.sides = kClumpSides[lod];
  loft.segments = kClumpSegments[lod] + (c.path.size() > 5 ? 4 - lod : 0);
  loft.colour = kPale;
  Mesh m = MakeLoft(loft);
  const int row = loft.sides;
  for (size_t k = 0; k < m.vertices.size(); k++) {
    Vertex& v = m.vertices[k];
    const float t = static_cast<float>(k / row) / loft.segments;
    // Shading follows the skull so the clumps shade as one mass; the outline keeps the true normal
    // and fades to nothing at the roots.
    v.albedo = glm::mix(Hex(kPale), Hex(kPaleTip), 0.5f * SmoothStep(0.3f, 1.0f, t)) * c.tone;
    v.shade = ShadeOf(v.albedo, Tone::kCool);
    v.outline_width = 0.95f * SmoothStep(0.1f, 0.45f, t);
    v.normal = glm::normalize(glm::mix(v.normal, glm::normalize(v.position - kHairCentre), 0.72f));
    // Hair below the chin follows the chest, so long hair stays behind the shoulders as the head turns.
    const float chest = SmoothStep(kHead.y - 0.14f, kHead.y - 0.3f, v.position.y);
    v.joints = glm::u16vec4(c.joint, kChest, 0, 0);
    v.weights = vec4(1 - chest, chest, 0, 0);
    v.material = kHairMaterial;
  }
  return m;
}

float Jitter(int k) { return 1 + 0.035f * ((k * 7) % 3 - 1); }

// Seven uneven bangs over the brow; `length` stretches them towards the eyes.
void Bangs(std::vector<ClumpSpec>& out, float length, float width) {
  const float azimuth[] = {-50, -33, -16, 1, 18, 35, 51};
  const float end[] = {101, 93, 92, 98, 91, 94, 101};
  for (int k = 0; k < 7; k++) {
    const float a = azimuth[k];
    out.push_back(
        {{OnHair(a * 0.6f, 6, 0.97f), OnHair(a * 0.85f, 32, 1.02f), OnHair(a, 58, 1.04f + k % 2 * 0.015f),
          OnHair(a * 1.04f, 60 + (end[k] - 60) * length * 0.55f, 1.03f),
          OnHair(a * 1.02f + (a > 0 ? 2 : -3), 60 + (end[k] - 60) * length, 0.96f)},
         width,
         0.008f,
         Jitter(k)});
  }
}

// Clumps around the back from the crown down to `drop` metres below the head centre.
void BackFall(std::vector<ClumpSpec>& out, int count, float drop, float spread, float width, bool to_chest) {
  for (int k = 0; k < count; k++) {
    const float a = 70 + k * (220.f / (count - 1));
    const vec3 side = OnHair(a, 100, 1.06f);
    std::vector<vec3> path = {OnHair(a, 4, 0.98f), OnHair(a, 42, 1.04f),
                              OnHair(a, 85, 1.05f + k % 2 * 0.02f)};
    // Long hair hangs straight down behind the shoulders, flaring a little.
    const int steps = drop > 0.2f ? 3 : 1;
    for (int j = 1; j <= steps; j++) {
      const float f = float(j) / steps;
      vec3 p = side + vec3(0, -drop * f, 0);
      p.x *= 1 + spread * f;
      p.z = glm::mix(side.z, std::min(side.z, to_chest ? 0.02f : -0.06f) - 0.02f * f, f);
      path.push_back(p);
    }
    out.push_back({path, width, 0.014f, Jitter(k)});
  }
}

// A lock in front of each ear, from the crown past the cheek to `end` (x mirrored per side).
void SideLocks(std::vector<ClumpSpec>& out, float spread, vec3 cheek, vec3 end, float width) {
  for (float s : {-1.f, 1.f})
    out.push_back(
        {{OnHair(s * 60, 8), OnHair(s * (60 + spread), 45, 1.05f), OnHair(s * (60 + 2 * spread), 86, 1.035f),
          kHead + cheek * vec3(s, 1, 1), kHead + end * vec3(s, 1, 1)},
         width,
         0.01f});
}

std::vector<ClumpSpec> StyleClumps(HairStyle style) {
  std::vector<ClumpSpec> c;
  switch (style) {
    case HairStyle::kLong:
      Bangs(c, 1, 0.026f);
      SideLocks(c, 4, {0.12f, -0.13f, 0.04f}, {0.125f, -0.3f, 0.03f}, 0.028f);
      BackFall(c, 13, 0.42f, 0.25f, 0.04f, false);
      // A single sprig on the crown.
      c.push_back({{OnHair(0, 8, 0.95f), OnHair(5, 3, 1.12f), OnHair(25, 10, 1.25f)}, 0.008f, 0.005f});
      break;
    case HairStyle::kTwinTails: {
      Bangs(c, 1, 0.027f);
      BackFall(c, 11, 0.02f, 0, 0.042f, false);
      for (float s : {-1.f, 1.f}) {
        // Each tail springs from a tie high on the side of the head and falls in an S to the chest.
        const vec3 tie = kHead + vec3(s * 0.12f, 0.07f, -0.04f);
        for (int k = 0; k < 3; k++) {
          const float o = (k - 1) * 0.018f;
          c.push_back(
              {{tie, tie + vec3(s * (0.06f + o), 0.02f, -0.01f + o),
                tie + vec3(s * (0.1f + o), -0.1f, -0.02f), tie + vec3(s * (0.09f + o), -0.26f, -0.01f + o),
                tie + vec3(s * (0.06f + o), -0.42f, 0)},
               0.034f,
               0.018f,
               Jitter(k + 1)});
        }
      }
      break;
    }
    case HairStyle::kBob:
      Bangs(c, 0.95f, 0.026f);
      SideLocks(c, 2, {0.116f, -0.085f, 0.058f}, {0.092f, -0.15f, 0.072f}, 0.024f);
      for (int k = 0; k < 11; k++) {
        const float a = 82 + k * 19.6f;
        c.push_back({{OnHair(a, 4, 0.98f), OnHair(a, 42, 1.04f), OnHair(a, 85, 1.05f + k % 2 * 0.02f),
                      OnHair(a, 112, 1), OnHair(a, 138, 0.95f)},
                     0.042f,
                     0.014f,
                     Jitter(k)});
      }
      break;
    case HairStyle::kShortSpiky:
      Bangs(c, 0.55f, 0.03f);
      for (int k = 0; k < 12; k++) {
        const float a = 70 + k * 20.f;
        c.push_back({{OnHair(a, 4, 0.98f), OnHair(a, 40, 1.05f), OnHair(a, 80, 1.04f), OnHair(a, 104, 0.97f)},
                     0.04f,
                     0.013f,
                     Jitter(k)});
      }
      // Spikes standing out from the crown.
      for (int k = 0; k < 6; k++) {
        const float a = -40 + k * 45.f;
        c.push_back({{OnHair(a, 12, 0.96f), OnHair(a, 16, 1.1f), OnHair(a + 8, 24, 1.22f)},
                     0.024f,
                     0.01f,
                     Jitter(k)});
      }
      break;
  }
  return c;
}

}  // namespace

Shape HairCapShape(uint32_t colour) {
  Shape cap;
  cap.Ellipsoid(kHairCentre, kHairRadii * 0.965f, {colour, kHeadJoint, 0.01f});
  cap.adjust = [](vec3 p, float d) {
    const vec3 q = p - kHead;
    return std::max(d, std::min(q.z + 0.012f, 0.062f - q.y));
  };
  return cap;
}

void AddHair(Model& m, const Student& st) {
  Mesh cap = SurfaceNet(HairCapShape(kPale), {.cell = 0.01f, .outline_width = 1, .joints = kJointCount});
  SetMaterial(cap, kHairMaterial);
  for (auto& v : cap.vertices) {
    v.albedo *= 0.85f;
    v.shade *= 0.85f;
  }
  m.AddDense(cap, 1.6f);
  const auto clumps = StyleClumps(st.hair);
  m.AddPerLod([&](int lod) {
    Mesh hair;
    for (const auto& c : clumps) hair.Append(Clump(c, lod));
    return hair;
  });
}

}  // namespace bake::students
