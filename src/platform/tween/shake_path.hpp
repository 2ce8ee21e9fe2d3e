#pragma once
// The path of a shake: an offset from the rest value as a function of eased progress.
//
// A shake of `duration` seconds with vibrato v visits n = max(1, round(v * duration))
// points, evenly spaced in progress, and returns to the rest value at the end: progress
// 0 and 1 give offset 0 exactly. Point i (1..n) lies at strength * (1 - (i - 1) / n) from
// the rest value, so the shake dies down; its direction turns by 180 degrees from one
// point to the next (a back-and-forth along one line) and then by a random angle within
// +-randomness degrees. Between points the offset runs in a straight line. Offsets lie in
// the x-y plane; z is never shaken.
//
// The random values come from the shake's seed alone (a hash per point), never from the
// game's Random, so evaluating the path is pure and costs the same at every progress.
#include <algorithm>
#include <cstdint>

#include "platform/core/math.hpp"

namespace fb {

struct ShakeParams {
  Vec3 strength{0, 0, 0};  // largest offset along x and y (world units, or scale units)
  int vibrato = 10;        // points per second of shake
  float randomness = 90;   // degrees
  float duration = 0;      // seconds, fixes the number of points
  uint64_t seed = 0;
};

/// The unit vector at `degrees` from the x axis (cosine, sine), within 3e-7 of the exact
/// values for |degrees| up to about 1e5; cheaper than libm's, since a shake works out one
/// for every point as it begins.
Vec2 shakeDirection(float degrees);

/// Number of points the shake visits (0 when it cannot move at all).
int shakePointCount(const ShakeParams& p);

/// Offset from the rest value at eased progress e (clamped to [0, 1]).
Vec3 shakeOffset(const ShakeParams& p, float e);

/// The points of one shake, worked out in order as far as a step first needs them and kept,
/// so that beginning a shake costs no point at all and a step only runs along the straight
/// segment it is on. Shakes with more points than kMax are worked out point by point at
/// every step instead.
struct ShakePoints {
  static constexpr int kMax = 24;
  int count = -1;     // points of the shake; -1: none kept, work them out at every step
  int known = 0;      // points 1..known are worked out
  float base = 0;     // the direction every point turns from, in degrees
  Vec2 at[kMax + 2];  // point i (1..known) at at[i]; at[0] and at[count + 1] are the rest
                      // value itself, so every segment reads its two ends alike
};

/// Readies `points` for the shake p (after its seed is set); no point is worked out yet.
void cacheShakePoints(const ShakeParams& p, ShakePoints& points);

/// Works out the kept points after those known, up to point last.
[[gnu::noinline]] void learnShakePoints(const ShakeParams& p, ShakePoints& points, int last);

/// shakeOffset(p, e), read from the kept points (working out those it needs first): the
/// same values. Inline: a running shake comes here every frame.
inline Vec3 shakeOffset(const ShakeParams& p, ShakePoints& points, float e) {
  const int n = points.count;
  if (n < 0) return shakeOffset(p, e);
  if (n == 0 || !(e > 0.0f && e < 1.0f)) return {0, 0, 0};
  // n points split the path into n + 1 straight segments, from rest and back to rest.
  const float s = e * static_cast<float>(n + 1);
  const int j = std::min(static_cast<int>(s), n);
  const float f = s - static_cast<float>(j);
  const int last = std::min(j + 1, n);  // the far end of segment j
  if (last > points.known) learnShakePoints(p, points, last);
  const Vec2 a = points.at[j];
  const Vec2 b = points.at[j + 1];
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0.0f};
}

/// A small, fast generator for shake seeds; deterministic for a given start seed.
class ShakeRandom {
 public:
  explicit ShakeRandom(uint64_t seed = 0x5eedf00dULL) : state_(seed) {}
  void reseed(uint64_t seed) { state_ = seed; }
  uint64_t next();

 private:
  uint64_t state_;
};

}  // namespace fb
