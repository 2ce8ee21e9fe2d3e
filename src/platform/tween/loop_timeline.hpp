#pragma once
// Where a looping tween stands after some running time. Shared by both tween systems so
// their loops agree to the frame.
#include "platform/tween/tween_types.hpp"

namespace fb {

struct LoopPhase {
  int loop = 0;         // index of the current loop, from 0
  float progress = 0;   // progress within the loop in [0, 1], before easing; a backward
                        // yoyo loop runs it from 1 to 0
  bool finished = false;  // the last loop of a finite tween is over
};

/// Phase after `seconds` of running time (delay excluded) for loops of `duration` seconds.
/// loops < 0 means endless; 0 counts as 1. A loop boundary reached within 1e-6 s belongs
/// to the loop that ends there, so the frame that reaches it shows that loop's end value
/// and the next loop's motion starts in the frame after. A duration of 0 finishes at once
/// (an endless one holds its end).
LoopPhase loopPhase(double seconds, float duration, int loops, LoopType type);

}  // namespace fb
