#include "platform/core/math.hpp"

#include <cmath>

namespace fb {

float wrapDegrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  // fmod of a value just below 0 can round up to exactly 360.
  return w >= 360.0f ? 0.0f : w;
}

float shortestDegrees(float a, float b) {
  float d = wrapDegrees(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace fb
