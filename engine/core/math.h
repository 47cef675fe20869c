// Vocabulary types for space and colour. glm is used as our value-type vocabulary throughout the engine
// and the game; it is header-only and carries no state, so it is the one library allowed in headers.
#pragma once

#include <cstdint>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

// Linear RGBA; components above 1 are allowed (materials multiply) and are clamped late.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static Color Hex(unsigned rgb, float a = 1);  // 0xRRGGBB
  static Color Bytes(int r, int g, int b, int a = 255);
  Vec4 vec() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Space: metres, degrees, left-handed, y up. Yaw 0 faces +z and 90 faces +x; positive pitch looks down.
// Euler angles apply z, then x, then y; read back each in 0..360.
Quat EulerToQuat(Vec3 euler_degrees);
Vec3 QuatToEuler(Quat q);
// Normalises safely: a zero quaternion gives identity, a zero vector gives zero (never NaN).
Quat SafeNormalize(Quat q);
Vec3 SafeNormalize(Vec3 v);
// The shorter way between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

inline Vec3 Forward() { return {0, 0, 1}; }
inline Vec3 Up() { return {0, 1, 0}; }
inline Vec3 Right() { return {1, 0, 0}; }

// Half to even, as numbers are stored and shown.
double RoundHalfEven(double v, int decimals = 0);

// a + b held at the ends of int32's range: stored counts (coins, seconds played) that a damaged store
// set near the limit must not wrap round.
int32_t SaturatingAdd(int32_t a, int32_t b);

}  // namespace engine
