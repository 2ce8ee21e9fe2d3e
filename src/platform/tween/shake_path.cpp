#include "platform/tween/shake_path.hpp"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Uniform in [0, 1) from the seed and a stream index.
float unit(uint64_t seed, uint64_t index) {
  return static_cast<float>(mix(seed + 0x9e3779b97f4a7c15ULL * (index + 1)) >> 40) / 16777216.0f;
}

// The direction every point of a shake turns from, in degrees.
float baseDegrees(const ShakeParams& p) {
  return unit(p.seed, 0) * 360.0f;
}

Vec3 point(const ShakeParams& p, float base, int i, int n) {
  if (i <= 0 || i > n) return {0, 0, 0};
  float jitter = (unit(p.seed, static_cast<uint64_t>(i)) * 2.0f - 1.0f) * p.randomness;
  const Vec2 d = shakeDirection(base + 180.0f * static_cast<float>(i) + jitter);
  float amplitude = 1.0f - static_cast<float>(i - 1) / static_cast<float>(n);
  return {d.x * p.strength.x * amplitude, d.y * p.strength.y * amplitude, 0.0f};
}

}  // namespace

Vec2 shakeDirection(float degrees) {
  // The nearest quarter turn, rounded half away from zero without a libm call.
  const float turns = degrees * (1.0f / 90.0f);
  const float quarter = static_cast<float>(static_cast<int>(turns + (turns >= 0.0f ? 0.5f : -0.5f)));
  const float r = (degrees - quarter * 90.0f) * kDegToRad;
  const float r2 = r * r;
  const float s = r * (1.0f + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040))));
  const float c = 1.0f + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320))));
  switch (static_cast<int>(quarter) & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}

int shakePointCount(const ShakeParams& p) {
  if (p.duration <= 0.0f || (p.strength.x == 0.0f && p.strength.y == 0.0f)) return 0;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(p.vibrato, 0)) * p.duration)));
}

Vec3 shakeOffset(const ShakeParams& p, float e) {
  int n = shakePointCount(p);
  if (n == 0 || e <= 0.0f || e >= 1.0f) return {0, 0, 0};
  // n points split the path into n + 1 straight segments, from rest and back to rest.
  float s = e * static_cast<float>(n + 1);
  int j = std::min(static_cast<int>(s), n);
  float f = s - static_cast<float>(j);
  const float base = baseDegrees(p);
  Vec3 a = point(p, base, j, n);
  Vec3 b = point(p, base, j + 1, n);
  return a + (b - a) * f;
}

void cacheShakePoints(const ShakeParams& p, ShakePoints& points) {
  const int n = shakePointCount(p);
  points.count = n > ShakePoints::kMax ? -1 : n;
  points.known = 0;
  points.base = baseDegrees(p);
  if (points.count < 0) return;
  points.at[0] = {0, 0};
  points.at[n + 1] = {0, 0};
}

// Out of line: once a step has reached a segment, no later step up to it comes here.
void learnShakePoints(const ShakeParams& p, ShakePoints& points, int last) {
  for (int i = points.known + 1; i <= last; ++i) {
    const Vec3 v = point(p, points.base, i, points.count);
    points.at[i] = {v.x, v.y};
  }
  points.known = last;
}

uint64_t ShakeRandom::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return mix(state_);
}

}  // namespace fb
