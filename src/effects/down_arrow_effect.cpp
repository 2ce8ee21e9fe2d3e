/*
 * Starts one looping tween whose end is computed once from the position at Start: an object at y 1
 * bobs between 1 and 0.8.
 */
#include "effects/down_arrow_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void DownArrowEffect::Start() {
  const Vec3 p = object().position();
  argtweens::moveTo(object(), {{"position", Vec3{p.x, p.y - 0.2f, 0}},
                               {"easeType", ArgEase::easeOutSine},
                               {"time", 0.5f},
                               {"loopType", ArgLoop::pingPong}});
}

FB_REGISTER_COMPONENT(DownArrowEffect)

}  // namespace fb
