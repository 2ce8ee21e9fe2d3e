/*
 * Builds an endless scale tween from an object's current scale and keeps the handle of the one
 * started for its own object.
 */
#include "effects/scale_btn_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

ArgTween ScaleBtnEffect::startPulse(Object& o) {
  // The end is relative to the scale now: 1 gives 1.1, while a call made mid-pulse at 1.05 would
  // aim for 1.15.
  const Vec3 s = o.localScale();
  return argtweens::scaleTo(o, {{"x", s.x + 0.1f},
                                {"y", s.y + 0.1f},
                                {"time", 0.5f},
                                {"easetype", ArgEase::easeOutElastic},
                                {"looptype", ArgLoop::pingPong}});
}

void ScaleBtnEffect::Start() {
  pulse_ = startPulse(object());
}

FB_REGISTER_COMPONENT(ScaleBtnEffect)

}  // namespace fb
