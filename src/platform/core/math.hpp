#pragma once
// Vector types of the game API. Positions are in world units (the camera's half-height
// is 5), angles in degrees about z.
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

/// World-space axis-aligned rectangle.
struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool contains2D(Vec3 p) const { return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y; }
};

/// n + 1, or n at the largest int: game counters stop there instead of wrapping negative.
constexpr int32_t saturatingIncrement(int32_t n) {
  return n < std::numeric_limits<int32_t>::max() ? n + 1 : n;
}

/// Wraps an angle into [0, 360) degrees.
float wrapDegrees(float degrees);

/// Signed difference b - a wrapped into (-180, 180] degrees: the shorter way round.
float shortestDegrees(float a, float b);

}  // namespace fb
