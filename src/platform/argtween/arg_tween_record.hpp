#pragma once
// Storage of one argument-table tween inside ArgTweenSystem (not part of the game API).
#include <cstdint>

#include "platform/argtween/arg_plan.hpp"
#include "platform/core/handle.hpp"

namespace fb {

enum ArgTweenFlag : uint8_t {
  kArgAlive = 1 << 0,
  kArgBegun = 1 << 1,  // start value read, duration known
  kArgPaused = 1 << 2,
  kArgFresh = 1 << 3,  // created outside a pass and not stepped yet
  kArgDying = 1 << 4,  // ended; freed after the current pass
};

struct ArgTweenRecord {
  HandleId object;
  double clock = 0;    // seconds since it began; negative during the delay
  Vec3 from{0, 0, 0};  // value when it began (rotations: angles, z is the one driven)
  Vec3 to{0, 0, 0};    // from, with the given axes replaced by the end value
  ArgPlan plan;
  float duration = 0;         // seconds of one run; for a speed it is set when the tween begins
  double perSecond = 0;       // 1 / duration, set when the tween begins
  uint64_t createdFrame = 0;  // Time::frame() at creation
  uint32_t generation = 1;
  Ease curve = Ease::OutQuad;
  uint8_t flags = 0;
};

}  // namespace fb
