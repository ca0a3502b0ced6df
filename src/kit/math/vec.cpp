/*
 * Converts between Euler angles in degrees and quaternions, and composes and applies rotations.
 */
#include "kit/math/vec.h"

namespace kit {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Quat Quat::FromEuler(Vec3 d) {
  auto axis = [](Vec3 a, float deg) {
    // A quaternion holds half the angle: 90 degrees about Y gives h of 45 degrees, so y and w are
    // both about 0.707.
    float h = deg * kDegToRad * 0.5f;
    float s = std::sin(h);
    return Quat{a.x * s, a.y * s, a.z * s, std::cos(h)};
  };
  return axis({0, 1, 0}, d.y) * axis({1, 0, 0}, d.x) * axis({0, 0, 1}, d.z);
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler (Y * X * Z order).
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push this just past 1, where asin would return NaN.
  sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
  float ex = std::asin(sinx);
  float ey = std::atan2(2.0f * (w * y + x * z), 1 - 2.0f * (x * x + y * y));
  float ez = std::atan2(2.0f * (w * z + x * y), 1 - 2.0f * (x * x + z * z));
  return {ex / kDegToRad, ey / kDegToRad, ez / kDegToRad};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * conjugate(q) without the two full products, but only for a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = u.Cross(v) * 2.0f;
  return v + t * w + u.Cross(t);
}

}  // namespace kit
