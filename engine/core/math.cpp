#include "engine/core/math.h"

#include <algorithm>

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

Color Color::Hex(unsigned rgb, float a) {
  return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, a};
}

Color Color::Bytes(int r, int g, int b, int a) {
  return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// z first, then x, then y: q = qy * qx * qz.
Quat EulerToQuat(Vec3 e) {
  Quat qx = glm::angleAxis(e.x * kDegToRad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(e.y * kDegToRad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(e.z * kDegToRad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 QuatToEuler(Quat q) {
  Mat3 m = glm::mat3_cast(SafeNormalize(q));
  // R = Ry Rx Rz; R[row][col] is m[col][row].
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat SafeNormalize(Quat q) {
  float len2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  if (!(len2 > kTiny) || !std::isfinite(len2)) return Quat(1, 0, 0, 0);
  float inv = 1.0f / std::sqrt(len2);
  return Quat(q.w * inv, q.x * inv, q.y * inv, q.z * inv);
}

Vec3 SafeNormalize(Vec3 v) {
  float len2 = glm::dot(v, v);
  if (!(len2 > kTiny) || !std::isfinite(len2)) return Vec3(0);
  return v / std::sqrt(len2);
}

float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = SafeNormalize(forward);
  if (f == Vec3(0)) return Quat(1, 0, 0, 0);
  Vec3 r = SafeNormalize(glm::cross(up, f));
  if (r == Vec3(0)) r = SafeNormalize(glm::cross(Vec3(0, 0, 1), f));
  if (r == Vec3(0)) r = Vec3(1, 0, 0);
  Vec3 u = glm::cross(f, r);
  Mat3 m(r, u, f);  // columns: local x, y, z in world space
  return SafeNormalize(glm::quat_cast(m));
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = int64_t(a) + int64_t(b);
  return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

double RoundHalfEven(double v, int decimals) {
  double scale = std::pow(10.0, decimals);
  double x = v * scale;
  double r = std::nearbyint(x);  // the default rounding mode is to nearest, ties to even
  // Guard against values like 2.675 stored as 2.67499999: snap near-ties first.
  double frac = x - std::floor(x);
  if (std::fabs(frac - 0.5) < 1e-9) {
    double f = std::floor(x);
    r = (std::fmod(f, 2.0) == 0) ? f : f + 1;
  }
  return r / scale;
}

}  // namespace engine
