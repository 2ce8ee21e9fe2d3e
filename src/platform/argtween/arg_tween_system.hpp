#pragma once
// Argument-table tweens. (Placeholder: the system is being built.)
#include "platform/engine.hpp"

namespace fb {

class ArgTweenSystem : public FrameSystem {
 public:
  static ArgTweenSystem& get();
  void run(float deltaSeconds) override;
};

}  // namespace fb
