/*
 * Starts one endless ping-pong scale tween on its own object; nothing here keeps a handle to stop
 * it.
 */
#include "effects/arrow_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void ArrowEffect::Start() {
  argtweens::scaleTo(object(),
                     {{"x", 0.98f}, {"loopType", ArgLoop::pingPong}, {"speed", 0.1f}, {"easeType", ArgEase::linear}});
}

FB_REGISTER_COMPONENT(ArrowEffect)

}  // namespace fb
