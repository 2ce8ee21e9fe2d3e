/*
 * Serves every draw from one shared state. Both Range overloads go through value(), which uses up
 * queued forced draws first, in order, and turns to the engine only when none are left.
 */
#include "platform/core/random.hpp"

#include <cmath>

namespace fb {
namespace {

constexpr uint64_t kDefaultSeed = 20261223;

struct RandomState {
  uint64_t seed = kDefaultSeed;
  std::mt19937_64 engine{kDefaultSeed};
  std::deque<double> forced;
};

RandomState& state() {
  static RandomState s;
  return s;
}

}  // namespace

void Random::seed(uint64_t s) {
  state().seed = s;
  state().engine.seed(s);
  // Leftover forced draws would otherwise shift the results of the newly seeded run.
  state().forced.clear();
}

uint64_t Random::seedUsed() { return state().seed; }

void Random::force(double u) { state().forced.push_back(u); }
void Random::clearForced() { state().forced.clear(); }

double Random::value() {
  auto& s = state();
  if (!s.forced.empty()) {
    double u = s.forced.front();
    s.forced.pop_front();
    return u;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}

float Random::Range(float a, float b) {
  return a + static_cast<float>(value()) * (b - a);
}

int Random::Range(int a, int b) {
  // Returns before drawing, so an empty range uses up no forced value.
  if (b <= a) return a;
  // Range(2, 5) with u = 0.7 gives 2 + floor(2.1) = 4.
  int r = a + static_cast<int>(std::floor(value() * (b - a)));
  return r >= b ? b - 1 : r;  // a forced u of 1 still stays below the bound
}

}  // namespace fb
