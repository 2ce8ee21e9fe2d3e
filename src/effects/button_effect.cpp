/*
 * Tilts the object, then leaves it to an endless rotation tween; the tilt comes first because it
 * sets one end of the swing.
 */
#include "effects/button_effect.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void ButtonEffect::Start() {
  object().setLocalRotation(object().localRotation() + 5);
  argtweens::rotateTo(object(),
                      {{"z", -5}, {"loopType", ArgLoop::pingPong}, {"speed", 15}, {"easeType", ArgEase::linear}});
}

FB_REGISTER_COMPONENT(ButtonEffect)

}  // namespace fb
