#pragma once
// Property tweens. (Placeholder: the tween system is being built.)
#include "platform/engine.hpp"

namespace fb {

class TweenSystem : public FrameSystem {
 public:
  static TweenSystem& get();
  void run(float deltaSeconds) override;
};

}  // namespace fb
