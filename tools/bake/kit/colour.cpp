#include "tools/bake/kit/colour.h"

#include <algorithm>

namespace bake {

namespace {
// Shade tints by kind of surface: cool blue for cool colours, rose for warm ones, a peach for faces so
// skin never looks bruised, lilac on walls, blue-green on grass.
constexpr glm::vec3 kCoolTint{0.70f, 0.72f, 0.90f};
constexpr glm::vec3 kWarmTint{0.88f, 0.70f, 0.74f};
constexpr glm::vec3 kFaceTint{0.97f, 0.82f, 0.80f};
constexpr glm::vec3 kWallTint{0.80f, 0.79f, 0.91f};
constexpr glm::vec3 kGrassTint{0.58f, 0.70f, 0.88f};
}  // namespace

glm::vec3 Hex(uint32_t rgb) { return glm::vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.f; }

uint32_t ToHex(glm::vec3 c) {
  const glm::ivec3 b = glm::ivec3(glm::round(glm::clamp(c, 0.f, 1.f) * 255.f));
  return static_cast<uint32_t>(b.r << 16 | b.g << 8 | b.b);
}

uint32_t Scaled(uint32_t rgb, float factor) { return ToHex(Hex(rgb) * factor); }

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

glm::vec3 ShadeOf(glm::vec3 albedo, Tone tone) {
  switch (tone) {
    case Tone::kCool:
      return albedo * kCoolTint;
    case Tone::kWarm:
      return albedo * kWarmTint;
    case Tone::kFace:
      return albedo * kFaceTint;
    case Tone::kWall:
      return albedo * kWallTint;
    case Tone::kGrass:
      return albedo * kGrassTint;
    case Tone::kAuto:
      break;
  }
  const float warmth = SmoothStep(0, 0.15f, albedo.r - albedo.b);
  return albedo * glm::mix(kCoolTint, kWarmTint, warmth);
}

}  // namespace bake
