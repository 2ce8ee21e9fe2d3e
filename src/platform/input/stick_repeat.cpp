#include "platform/input/stick_repeat.hpp"

namespace fb {

int StickRepeat::update(float axis, float deltaSeconds) {
  const int side = axis >= kDeadZone ? 1 : axis <= -kDeadZone ? -1 : 0;
  if (side != side_) {
    side_ = side;
    untilStep_ = kFirstRepeat;
    return side;
  }
  if (side == 0) return 0;
  untilStep_ -= deltaSeconds;
  if (untilStep_ > 1e-4f) return 0;  // frames of 1/60 s add up to the delay only roughly
  untilStep_ += kRepeat;
  return side;
}

}  // namespace fb
