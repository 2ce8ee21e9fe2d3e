/*
 * Turns running time into a loop index, the progress within that loop and whether the tween is
 * over, by measuring time in units of loops.
 */
#include "platform/tween/loop_timeline.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/time.hpp"

namespace fb {

LoopPhase loopPhase(double seconds, float duration, int loops, LoopType type) {
  const bool endless = loops < 0;
  const int count = std::max(loops, 1);
  LoopPhase phase;
  if (duration <= 0.0f) {
    phase.loop = endless ? 0 : count - 1;
    phase.progress = 1.0f;
    phase.finished = !endless;
  } else {
    const double x = std::max(seconds, 0.0) / duration;
    const double eps = Time::kEpsilon / duration;
    if (!endless && x >= count - eps) {
      phase.loop = count - 1;
      phase.progress = 1.0f;
      phase.finished = true;
    } else {
      // Loop k covers (k, k + 1] in units of loops; x = 0 is the start of loop 0.
      double k = std::max(std::ceil(x - eps) - 1.0, 0.0);
      // The cap keeps the index of a long-running endless tween within an int.
      phase.loop = static_cast<int>(std::min(k, 2.0e9));
      // With a duration of 2 and three loops, 4 seconds give x = 2 and k = 1, so loop 1 shows its
      // end, progress 1.
      phase.progress = static_cast<float>(std::clamp(x - k, 0.0, 1.0));
    }
  }
  if (type == LoopType::Yoyo && phase.loop % 2 == 1) phase.progress = 1.0f - phase.progress;
  return phase;
}

}  // namespace fb
