#pragma once
// Where a looping tween stands after some running time. Shared by both tween systems so
// their loops agree to the frame. Inline: it runs once per tween per frame.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/time.hpp"
#include "platform/tween/tween_types.hpp"

namespace fb {

struct LoopPhase {
  int loop = 0;           // index of the current loop, from 0
  float progress = 0;     // progress within the loop in [0, 1], before easing; a backward
                          // yoyo loop runs it from 1 to 0
  bool finished = false;  // the last loop of a finite tween is over
};

/// loopPhase of a tween with a duration above 0 that has not reached the end of its last
/// loop: the part of it that runs every frame.
inline LoopPhase runningPhase(double seconds, double perSecond, LoopType type) {
  const double x = seconds > 0.0 ? seconds * perSecond : 0.0;
  const double eps = Time::kEpsilon * perSecond;
  // Loop k covers (k, k + 1] in units of loops; x = 0 is the start of loop 0.
  const double whole = std::min(x, 2.0e9);
  int k = static_cast<int>(whole);
  double f = x - k;
  if (f <= eps && k > 0) {
    --k;
    f = 1.0;
  }
  LoopPhase phase;
  phase.loop = k;
  phase.progress = static_cast<float>(std::min(f, 1.0));
  if (type == LoopType::Yoyo && (k & 1) != 0) phase.progress = 1.0f - phase.progress;
  return phase;
}

/// The running time at which the last of `loops` loops of `duration` seconds is over, less
/// the microsecond a boundary may be missed by (see loopPhase); infinite when endless.
inline double lastLoopEnd(float duration, int loops) {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return std::max(loops, 1) * static_cast<double>(duration) - Time::kEpsilon;
}

/// Phase after `seconds` of running time (delay excluded) for loops of `duration` seconds.
/// loops < 0 means endless; 0 counts as 1. A loop boundary reached within 1e-6 s belongs
/// to the loop that ends there, so the frame that reaches it shows that loop's end value
/// and the next loop's motion starts in the frame after. A duration of 0 finishes at once
/// (an endless one holds its end).
/// perSecond is 1 / duration, kept by the caller so no frame divides.
inline LoopPhase loopPhase(double seconds, float duration, double perSecond, int loops, LoopType type) {
  const bool endless = loops < 0;
  const int count = loops < 1 ? 1 : loops;
  if (duration > 0.0f && (endless || seconds < lastLoopEnd(duration, loops)))
    return runningPhase(seconds, perSecond, type);
  LoopPhase phase;
  phase.loop = duration <= 0.0f && endless ? 0 : count - 1;
  phase.progress = 1.0f;
  phase.finished = !endless;
  if (type == LoopType::Yoyo && (phase.loop & 1) != 0) phase.progress = 0.0f;
  return phase;
}

inline LoopPhase loopPhase(double seconds, float duration, int loops, LoopType type) {
  return loopPhase(seconds, duration, duration > 0.0f ? 1.0 / static_cast<double>(duration) : 0.0, loops, type);
}

}  // namespace fb
