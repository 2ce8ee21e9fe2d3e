#include "platform/tween/ease_table.hpp"

namespace fb {
namespace {

// Steps per curve, the fewest powers of two that keep within kEaseTableError (checked by
// the ease table tests); 0: by formula.
// clang-format off
constexpr int kSteps[kEaseCount] = {
    64,                 // Linear
    128, 128, 128,      // Sine
    128, 128, 128,      // Quad
    128, 128, 256,      // Cubic
    256, 256, 256,      // Quart
    256, 256, 512,      // Quint
    512, 512, 512,      // Expo
    0, 0, 0,            // Circ
    256, 256, 512,      // Back
    1024, 1024, 1024,   // Elastic
    0, 0, 0,            // Bounce
};
// clang-format on

}  // namespace

EaseTable::EaseTable() {
  size_t total = 0;
  for (int steps : kSteps) total += steps > 0 ? static_cast<size_t>(steps) + 1 : 0;
  samples_.reserve(total);
  for (int e = 0; e < kEaseCount; ++e) {
    const int steps = kSteps[e];
    if (steps == 0) {
      formulas_[e] = easeCurve(static_cast<Ease>(e));
      continue;
    }
    const size_t first = samples_.size();
    // The formula's own ends, not evaluate()'s pinned 0 and 1: the first and last steps then
    // follow the curve (at() still gives exactly 0 and 1 there).
    for (int i = 0; i <= steps; ++i) {
      samples_.push_back(easeFormula(static_cast<Ease>(e), static_cast<float>(i) / static_cast<float>(steps)));
    }
    curves_[e] = Curve{samples_.data() + first, static_cast<float>(steps)};
  }
}

const EaseTable& EaseTable::get() {
  static const EaseTable table;
  return table;
}

}  // namespace fb
