#pragma once
// The game's one random generator. Only game decisions draw from it (the draws scene
// scripts make); visual noise such as particles and shake jitter has generators of its
// own, so a forced draw always reaches the decision it was meant for.
#include <cstdint>
#include <deque>
#include <random>

namespace fb {

class Random {
 public:
  static void seed(uint64_t seed);
  /// The seed of the current run (the default one until seed() is called).
  static uint64_t seedUsed();
  /// Queues a raw uniform draw u in [0, 1) for the next call of Range or value.
  static void force(double u);
  static void clearForced();
  /// Uniform in [0, 1).
  static double value();
  /// Float in [a, b], both ends included: a + u * (b - a).
  static float Range(float a, float b);
  /// Integer in [a, b), upper bound excluded: a + floor(u * (b - a)); a when b <= a.
  static int Range(int a, int b);
};

}  // namespace fb
