#pragma once
// EaseTable: the property tweens' eases, sampled once at even steps of progress. A frame
// reads two neighbouring samples and interpolates between them instead of dispatching on
// the ease and, for the sine, expo and elastic curves, calling libm, so ten thousand tweens
// of mixed eases cost about what as many of one ease cost.
//
// Each curve has as many steps as it needs to stay within kEaseTableError of evaluate()
// everywhere inside (0, 1): from 128 (sine, quad) to 1024 (elastic); a power of two, so
// progress times steps is exact and Linear is exact. The circ curves (a vertical tangent at
// their ends) and the bounce curves (corners where they touch 1) would need tens of
// thousands, so they are worked out by formula. Progress 0 and 1 give 0 and 1 exactly, as
// evaluate() does. All tables together take about 34 KB.
#include <cstdint>
#include <vector>

#include "platform/tween/ease.hpp"

namespace fb {

/// Largest difference between a table's eased progress and evaluate()'s.
inline constexpr float kEaseTableError = 5e-5f;

class EaseTable {
 public:
  EaseTable();
  static const EaseTable& get();

  /// Eased progress at t, 0 at and below 0, 1 at and above 1 (as evaluate()).
  float at(Ease ease, float t) const {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return inside(ease, t);
  }

  /// The same for t strictly between 0 and 1, which the caller has made sure of.
  float inside(Ease ease, float t) const {
    const Curve& c = curves_[static_cast<uint8_t>(ease)];
    if (c.samples == nullptr) return formulas_[static_cast<uint8_t>(ease)](t);
    const float s = t * c.steps;  // exact: steps is a power of two
    const int i = static_cast<int>(s);
    const float* v = c.samples + i;
    return v[0] + (v[1] - v[0]) * (s - static_cast<float>(i));
  }

  /// Steps of the curve's table; 0 for a curve worked out by formula.
  int steps(Ease ease) const { return static_cast<int>(curves_[static_cast<uint8_t>(ease)].steps); }

 private:
  struct Curve {
    const float* samples = nullptr;  // steps + 1 samples, at 0, 1 / steps, ..., 1
    float steps = 0;
  };
  Curve curves_[kEaseCount];
  EaseCurve formulas_[kEaseCount] = {};  // the curves without samples, worked out
  std::vector<float> samples_;
};

}  // namespace fb
