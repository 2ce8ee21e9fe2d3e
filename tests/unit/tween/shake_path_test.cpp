#include "platform/tween/shake_path.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fb {
namespace {

ShakeParams params(float randomness, uint64_t seed = 3) {
  ShakeParams p;
  p.strength = {0.5f, 0.5f, 0};
  p.vibrato = 10;
  p.randomness = randomness;
  p.duration = 0.5f;  // 5 points
  p.seed = seed;
  return p;
}

// Point i of n sits at progress i / (n + 1).
Vec3 pointAt(const ShakeParams& p, int i) {
  return shakeOffset(p, static_cast<float>(i) / static_cast<float>(shakePointCount(p) + 1));
}

TEST(ShakePath, DirectionsMatchTheExactAnglesAllRoundTheCircle) {
  for (double degrees = -5000; degrees <= 5000; degrees += 0.37) {
    const float d = static_cast<float>(degrees);
    const double radians = static_cast<double>(d) * 3.14159265358979323846 / 180.0;
    const Vec2 v = shakeDirection(d);
    ASSERT_NEAR(v.x, std::cos(radians), 1e-6) << d;
    ASSERT_NEAR(v.y, std::sin(radians), 1e-6) << d;
  }
  EXPECT_EQ(shakeDirection(0), Vec2(1, 0));
  EXPECT_EQ(shakeDirection(90), Vec2(0, 1));
  EXPECT_EQ(shakeDirection(-180), Vec2(-1, 0));
}

TEST(ShakePath, StartsAndEndsAtRest) {
  const ShakeParams p = params(90);
  EXPECT_EQ(shakeOffset(p, 0), Vec3(0, 0, 0));
  EXPECT_EQ(shakeOffset(p, 1), Vec3(0, 0, 0));
  EXPECT_NE(shakeOffset(p, 0.3f), Vec3(0, 0, 0));
}

TEST(ShakePath, PointsDieDownFromFullStrength) {
  const ShakeParams p = params(90);
  const int n = shakePointCount(p);
  ASSERT_EQ(n, 5);
  for (int i = 1; i <= n; ++i) {
    const Vec3 v = pointAt(p, i);
    EXPECT_NEAR(std::hypot(v.x, v.y), 0.5f * (1.0f - static_cast<float>(i - 1) / n), 1e-4f) << i;
    EXPECT_EQ(v.z, 0.0f);
  }
}

TEST(ShakePath, WithoutRandomnessItGoesBackAndForthOnOneLine) {
  const ShakeParams p = params(0);
  for (int i = 1; i < shakePointCount(p); ++i) {
    const Vec3 a = pointAt(p, i);
    const Vec3 b = pointAt(p, i + 1);
    EXPECT_LT(a.x * b.x + a.y * b.y, 0.0f) << i;           // opposite sides
    EXPECT_NEAR(a.x * b.y - a.y * b.x, 0.0f, 1e-5f) << i;  // same line
  }
}

TEST(ShakePath, TheSeedAloneFixesThePath) {
  EXPECT_EQ(shakeOffset(params(90, 11), 0.42f), shakeOffset(params(90, 11), 0.42f));
  EXPECT_NE(shakeOffset(params(90, 11), 0.42f), shakeOffset(params(90, 12), 0.42f));
  ShakeRandom a(5), b(5);
  EXPECT_EQ(a.next(), b.next());
}

// The points worked out as they are first reached give the very values of the path worked
// out at each step, in any order of progress, for shakes with one point, a few, the most that are kept, more than that,
// and none.
TEST(ShakePath, CachedPointsGiveTheSameOffsets) {
  for (const float duration : {0.05f, 0.5f, 2.4f, 2.5f, 0.0f}) {
    ShakeParams p = params(90);
    p.duration = duration;
    const int n = shakePointCount(p);
    // Forwards, backwards and by leaps (an overshooting ease), each from no point known.
    for (const int step : {1, -7, 13}) {
      ShakePoints points;
      cacheShakePoints(p, points);
      EXPECT_EQ(points.count, n <= ShakePoints::kMax ? n : -1) << duration;
      for (int k = step > 0 ? -2 : 202; k >= -2 && k <= 202; k += step) {
        const float e = static_cast<float>(k) / 200.0f;
        const Vec3 a = shakeOffset(p, e);
        const Vec3 b = shakeOffset(p, points, e);
        EXPECT_EQ(a.x, b.x) << duration << " at " << e;
        EXPECT_EQ(a.y, b.y) << duration << " at " << e;
        EXPECT_EQ(b.z, 0.0f);
      }
    }
  }
}

TEST(ShakePath, NoDurationOrStrengthMeansNoPoints) {
  ShakeParams p = params(90);
  p.duration = 0;
  EXPECT_EQ(shakePointCount(p), 0);
  p = params(90);
  p.strength = {0, 0, 0};
  EXPECT_EQ(shakePointCount(p), 0);
  p = params(90);
  p.vibrato = 1;
  p.duration = 0.1f;  // a hit shake: one point out and back
  EXPECT_EQ(shakePointCount(p), 1);
}

}  // namespace
}  // namespace fb
