/*
 * Converts points between a pose's local and outer space, scaling first, then turning about z,
 * then translating; child poses are built through the same mapping.
 */
#include "platform/core/transform.hpp"

#include <cmath>

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;  // most objects never turn; the same result without the trig
  float c = std::cos(degrees * kDegToRad);
  float s = std::sin(degrees * kDegToRad);
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

float safeInverse(float v) {
  return v == 0.0f ? 0.0f : 1.0f / v;
}

}  // namespace

Vec3 Pose::apply(Vec3 local) const {
  // Position (10,0), rotation 90, scale 2: local (1,0) becomes (2,0), then (0,2), then (10,2).
  return position + rotateZ(local * scale, rotation);
}

Vec3 Pose::unapply(Vec3 outer) const {
  Vec3 unrotated = rotateZ(outer - position, -rotation);
  // An axis scaled to zero yields 0 instead of infinity.
  return {unrotated.x * safeInverse(scale.x), unrotated.y * safeInverse(scale.y), unrotated.z * safeInverse(scale.z)};
}

Pose Pose::compose(const Transform& t) const {
  return Pose{apply(t.position), rotation + t.rotation, scale * t.scale};
}

}  // namespace fb
